// Pieces read on one thread, computed on many and delivered in the order they
// were read: every piece once, no more in flight than the window and the
// budget allow, a stop or a failure ending the run cleanly.
#include "document/ordered_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <random>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tarkon {
namespace {

// A run over `count` numbered pieces; each records its number in its slot.
struct Numbered {
  explicit Numbered(std::size_t window, int count) : slots(window), total(count) {}
  OrderedBatch Batch(int jobs) {
    OrderedBatch b;
    b.jobs = jobs;
    b.window = slots.size();
    b.read = [this](std::size_t slot) {
      if (next == total) return false;
      slots[slot] = next++;
      const int flying = ++inFlight;
      std::lock_guard lock(mutex);
      mostInFlight = std::max(mostInFlight, flying);
      return true;
    };
    b.compute = [this](std::size_t slot, AstroContext&) {
      // Uneven work, so later pieces often finish first.
      std::this_thread::sleep_for(std::chrono::microseconds((slots[slot] * 7919) % 300));
    };
    b.deliver = [this](std::size_t slot) {
      delivered.push_back(slots[slot]);
      --inFlight;
      return true;
    };
    return b;
  }
  std::vector<int> slots;
  int total, next = 0;
  std::atomic<int> inFlight{0};
  std::mutex mutex;
  int mostInFlight = 0;
  std::vector<int> delivered;  // by the one delivering at a time
};

TEST(OrderedBatch, DeliversEveryPieceOnceInInputOrder) {
  for (int jobs : {1, 3, 8}) {
    for (int count : {0, 1, 5, 200}) {
      Numbered run(4, count);
      EXPECT_EQ(RunOrderedBatch(run.Batch(jobs)), static_cast<std::size_t>(count));
      std::vector<int> expected(static_cast<std::size_t>(count));
      for (int k = 0; k < count; ++k) expected[static_cast<std::size_t>(k)] = k;
      EXPECT_EQ(run.delivered, expected) << jobs << " jobs, " << count << " pieces";
      EXPECT_LE(run.mostInFlight, 4);
    }
  }
}

// With a budget, the weight in flight stays under it but for one piece,
// which always gets through however heavy.
TEST(OrderedBatch, ABudgetBoundsTheWeightInFlight) {
  Numbered run(16, 100);
  OrderedBatch batch = run.Batch(4);
  std::atomic<std::size_t> weight{0}, heaviest{0};
  batch.weight = [&](std::size_t slot) {
    const std::size_t w = run.slots[slot] % 10 == 0 ? 500 : 10;  // now and then one heavier than the budget
    heaviest = std::max(heaviest.load(), weight += w);
    return w;
  };
  const auto deliver = batch.deliver;
  batch.deliver = [&](std::size_t slot) {
    weight -= run.slots[slot] % 10 == 0 ? 500 : 10;
    return deliver(slot);
  };
  batch.budget = 100;
  EXPECT_EQ(RunOrderedBatch(batch), 100u);
  EXPECT_LE(heaviest.load(), 100u + 500u);
  EXPECT_EQ(run.delivered.size(), 100u);
  EXPECT_TRUE(std::is_sorted(run.delivered.begin(), run.delivered.end()));
}

TEST(OrderedBatch, ADeliveryThatFailsStopsTheRun) {
  Numbered run(4, 1000);
  OrderedBatch batch = run.Batch(4);
  const auto deliver = batch.deliver;
  batch.deliver = [&](std::size_t slot) { return deliver(slot) && run.delivered.size() < 10; };
  EXPECT_EQ(RunOrderedBatch(batch), 10u);
  EXPECT_EQ(run.delivered.size(), 10u);
  EXPECT_LT(run.next, 20) << "reading goes on no further than the window";
}

// A failed allocation on a worker ends the run, every thread joined, and
// reaches the caller as itself.
TEST(OrderedBatch, AFailureOnAWorkerReachesTheCaller) {
  Numbered run(4, 1000);
  OrderedBatch batch = run.Batch(4);
  batch.compute = [&](std::size_t slot, AstroContext&) {
    if (run.slots[slot] == 20) throw std::bad_alloc();
  };
  EXPECT_THROW(RunOrderedBatch(batch), std::bad_alloc);
  EXPECT_LE(run.delivered.size(), 20u) << "nothing after the piece that failed";
  batch = run.Batch(2);
  batch.read = [](std::size_t) -> bool { throw std::runtime_error("the input failed"); };
  EXPECT_THROW(RunOrderedBatch(batch), std::runtime_error);
}

}  // namespace
}  // namespace tarkon
