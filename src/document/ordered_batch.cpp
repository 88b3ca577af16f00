#include "document/ordered_batch.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tarkon {
namespace {

// The shared state of one run, guarded by `mutex`. Piece n lives in slot
// n % window; pieces [delivered, read) are in flight, [computing, read)
// waiting for a worker.
class Run {
 public:
  explicit Run(const OrderedBatch& batch)
      : batch_(batch), window_(std::max<std::size_t>(batch.window, 1)), done_(window_, false), weights_(window_, 0) {}

  std::size_t Go() {
    std::vector<std::thread> workers;
    const int jobs = std::max(batch_.jobs, 1);
    try {
      workers.reserve(static_cast<std::size_t>(jobs));
      for (int t = 0; t < jobs; ++t) workers.emplace_back([this] { Work(); });
    } catch (...) {
      // A thread the system would not start: the ones running are stopped
      // and joined before the failure is passed on.
      {
        std::lock_guard lock(mutex_);
        Stop(std::current_exception());
      }
      for (std::thread& w : workers) w.join();
      std::rethrow_exception(error_);
    }
    ReadAll();
    WaitForDeliveries();
    for (std::thread& w : workers) w.join();
    if (error_) std::rethrow_exception(error_);
    return delivered_;
  }

 private:
  void Stop(const std::exception_ptr& error) {
    if (error && !error_) error_ = error;
    stopped_ = true;
    changed_.notify_all();
  }

  // The calling thread: reads pieces into free slots until the input ends.
  void ReadAll() {
    for (;;) {
      std::size_t slot;
      {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] {
          return stopped_ ||
                 (read_ - delivered_ < window_ && (!batch_.weight || weight_ < batch_.budget || read_ == delivered_));
        });
        if (stopped_) break;
        slot = read_ % window_;
      }
      bool more = false;
      try {
        more = batch_.read(slot);
      } catch (...) {
        std::lock_guard lock(mutex_);
        Stop(std::current_exception());
        break;
      }
      const std::size_t weight = more && batch_.weight ? batch_.weight(slot) : 0;
      std::lock_guard lock(mutex_);
      if (!more) break;
      weights_[slot] = weight;
      weight_ += weight;
      ++read_;
      changed_.notify_all();
    }
    std::lock_guard lock(mutex_);
    inputDone_ = true;
    changed_.notify_all();
  }

  // The calling thread: reports progress until every piece read is delivered.
  void WaitForDeliveries() {
    std::unique_lock lock(mutex_);
    while (
        !changed_.wait_for(lock, std::chrono::milliseconds(200), [this] { return stopped_ || delivered_ == read_; })) {
      if (batch_.progress) {
        const std::size_t delivered = delivered_;
        lock.unlock();
        batch_.progress(delivered);
        lock.lock();
      }
    }
    stopped_ = true;  // the workers waiting for input end
    changed_.notify_all();
  }

  void Work() {
    AstroContext ctx;
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [this] { return stopped_ || computing_ < read_ || inputDone_; });
      if (stopped_ || computing_ == read_) return;
      const std::size_t piece = computing_++;
      lock.unlock();
      try {
        batch_.compute(piece % window_, ctx);
      } catch (...) {
        lock.lock();
        Stop(std::current_exception());
        return;
      }
      lock.lock();
      done_[piece % window_] = true;
      DeliverInOrder(lock);
    }
  }

  // Hands on the finished pieces that are next in order; one thread at a
  // time does, so they go out in order, each outside the lock.
  void DeliverInOrder(std::unique_lock<std::mutex>& lock) {
    if (delivering_) return;
    delivering_ = true;
    while (!stopped_ && delivered_ < read_ && done_[delivered_ % window_]) {
      const std::size_t slot = delivered_ % window_;
      lock.unlock();
      bool go = false;
      std::exception_ptr error;
      try {
        go = batch_.deliver(slot);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      done_[slot] = false;
      weight_ -= weights_[slot];
      ++delivered_;
      if (!go) Stop(error);
      changed_.notify_all();
    }
    delivering_ = false;
  }

  const OrderedBatch& batch_;
  const std::size_t window_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<bool> done_;            // by slot: computed, not yet delivered
  std::vector<std::size_t> weights_;  // by slot
  std::size_t weight_ = 0;            // of the pieces in flight
  std::size_t read_ = 0, computing_ = 0, delivered_ = 0;
  bool inputDone_ = false, stopped_ = false, delivering_ = false;
  std::exception_ptr error_;
};

}  // namespace

std::size_t RunOrderedBatch(const OrderedBatch& batch) { return Run(batch).Go(); }

}  // namespace tarkon
