// Work read as a stream, done on several threads and handed on in the order
// it was read: the batch run reads its input, computes and writes its
// output at once, holding only the pieces in flight, however long the input.
#pragma once

#include <cstddef>
#include <functional>

#include "astro/astro_context.h"

namespace tarkon {

// The pieces live in the caller's `window` slots; each callback names the
// slot it works on. A slot is read, then computed, then delivered, and only
// then read again, so no two callbacks ever touch one slot at once.
struct OrderedBatch {
  int jobs = 1;            // worker threads, at least one
  std::size_t window = 4;  // pieces read but not yet delivered, at most
  // With `weight`, what the pieces read but not yet delivered may weigh
  // together before reading waits (one piece is always let through): the
  // bytes held stay bounded even when pieces are large.
  std::function<std::size_t(std::size_t slot)> weight;
  std::size_t budget = 0;
  // On the calling thread: fills the slot with the next piece of input;
  // false when the input is done (the slot is then unused).
  std::function<bool(std::size_t slot)> read;
  // On a worker thread, with an engine context of that thread's own.
  std::function<void(std::size_t slot, AstroContext& ctx)> compute;
  // In input order, one piece at a time, on whichever thread finished it;
  // false stops the run: nothing more is read, computed or delivered.
  std::function<bool(std::size_t slot)> deliver;
  // On the calling thread, about five times a second while the run lasts,
  // with the number of pieces delivered; may be empty.
  std::function<void(std::size_t delivered)> progress;
};

// Runs the batch to its end, or until a delivery says stop. An exception
// thrown by a callback (an allocation that fails) stops the run too and is
// rethrown here once every thread has finished. Returns the number of
// pieces delivered.
std::size_t RunOrderedBatch(const OrderedBatch& batch);

}  // namespace tarkon
