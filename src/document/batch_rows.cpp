#include "document/batch_rows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "chart/chart_tables.h"
#include "document/chart_pipeline.h"
#include "jyotish/vimshottari.h"
#include "text/format.h"

namespace tarkon {

std::vector<std::string> BatchHeader() {
  std::vector<std::string> header = {"line"};
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const std::string ab = BodyAbbreviation(b);
    for (const char* column : {"_longitude", "_sign", "_house", "_nakshatra", "_pada"}) header.push_back(ab + column);
  }
  header.insert(header.end(), {"ayanamsa", "dashaLord", "dashaBalanceDays"});
  return header;
}

std::vector<std::string> BatchRow(int line, const CTKDoc& doc) {
  std::vector<std::string> row;
  row.reserve(1 + 5 * kBatchRowBodies + 3);
  row.push_back(std::to_string(line));
  for (int b = 0; b < kBatchRowBodies; ++b) {
    const CPlanet& body = doc.bodies[b];
    row.push_back(Format("%.6f", body.sidereal));
    row.push_back(std::to_string(body.sign + 1));
    row.push_back(std::to_string(body.house + 1));
    row.push_back(std::to_string(body.nakshatra + 1));
    row.push_back(std::to_string(body.pada + 1));
  }
  row.push_back(Format("%.6f", doc.ayanamsaValue));
  const BirthPeriod period = VimshottariBirthPeriod(doc);
  row.push_back(BodyAbbreviation(VimshottariLordBody(period.cycleIndex)));
  row.push_back(Format("%.6f", period.balanceDays));
  return row;
}

void RunBatch(std::size_t count, int jobs, const std::function<void(std::size_t, AstroContext&)>& work,
              const std::function<void(std::size_t)>& progress) {
  if (count == 0) return;
  const std::size_t threads = std::clamp<std::size_t>(jobs < 1 ? 1 : static_cast<std::size_t>(jobs), 1, count);
  std::atomic<std::size_t> next{0};
  std::atomic<std::size_t> done{0};
  std::mutex mutex;
  std::condition_variable finished;
  auto worker = [&] {
    AstroContext ctx;
    for (std::size_t k; (k = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
      work(k, ctx);
      if (done.fetch_add(1, std::memory_order_acq_rel) + 1 == count) {
        std::lock_guard lock(mutex);
        finished.notify_all();
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) pool.emplace_back(worker);
  {
    std::unique_lock lock(mutex);
    while (!finished.wait_for(lock, std::chrono::milliseconds(200),
                              [&] { return done.load(std::memory_order_acquire) == count; })) {
      if (progress) {
        lock.unlock();
        progress(done.load(std::memory_order_acquire));
        lock.lock();
      }
    }
  }
  for (auto& t : pool) t.join();
}

}  // namespace tarkon
