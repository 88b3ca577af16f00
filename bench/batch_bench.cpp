// Throughput of the batch run: a CSV table of charts parsed, every chart
// computed on one thread or on all of them (one engine context each), and
// the results table formatted, in charts per second; beside it, the Swiss
// Ephemeris chart (the project's speed peer) over the same moments.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "astro/astro_context.h"
#include "astro/calendar.h"
#include "document/batch_rows.h"
#include "document/chart_pipeline.h"
#include "swiss_ephemeris_baseline.h"
#include "text/csv.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr std::size_t kChartCount = 1024;

// The benchmarks' moments (swiss_ephemeris_baseline.h), the same as the
// engine benchmark's, so the figures compare.
const std::vector<double>& Moments() {
  static const std::vector<double> moments = BenchmarkMoments(kChartCount);
  return moments;
}

// The input table: one line per moment, the civil date and time at Moscow (UT+3).
const std::string& InputTable() {
  static const std::string table = [] {
    std::string csv = "date,time,zone,lat,lon,ayanamsa,year-kind\r\n";
    for (double T : Moments()) {
      const CivilDate d = MjdToCivil(51544.5 + 36525.0 * T + 3.0 / 24.0);
      const int seconds = static_cast<int>(d.hour * 3600.0);
      csv += Format("%02d.%02d.%04d,%02d:%02d:%02d,3,55n45,37e37,1,1\r\n", d.day, d.month, d.year, seconds / 3600,
                    seconds / 60 % 60, seconds % 60);
    }
    return csv;
  }();
  return table;
}

// The entered chart of one line of the input table. The command line gives
// a line to the option parser of tarkon-cli; that parser belongs to the
// command line, so the benchmark reads its own fixed columns here.
CTKDoc ChartOfLine(const CsvRecord& record) {
  CTKDoc doc;
  MomentRecord& m = doc.natalMoment;
  std::sscanf(record.fields[0].c_str(), "%d.%d.%d", &m.day, &m.month, &m.year);
  std::sscanf(record.fields[1].c_str(), "%d:%d:%d", &m.hour, &m.minute, &m.second);
  doc.natalPlace = {0, "", 55, 45, 37, 37, 0, 0, 3.0f};
  doc.transitMoment = m;
  doc.transitPlace = doc.natalPlace;
  doc.ayanamsaKind = 1;
  doc.yearKind = 1;
  return doc;
}

// The whole batch per iteration: CSV in, every chart on `jobs` threads, CSV out.
void BM_Batch(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  const std::string& input = InputTable();
  std::size_t charts = 0;
  for (auto _ : state) {
    const std::vector<CsvRecord> records = ParseCsv(input);
    std::vector<std::string> rows(records.size());
    std::atomic<std::size_t> next{1};
    auto work = [&] {
      AstroContext ctx;
      for (std::size_t k; (k = next.fetch_add(1)) < records.size();) {
        CTKDoc doc = ChartOfLine(records[k]);
        ComputeChart(doc, ctx);
        AppendBatchRow(rows[k], records[k].line, doc);
      }
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < jobs; ++t) pool.emplace_back(work);
    for (auto& t : pool) t.join();
    std::string output = CsvLine(BatchHeader());
    for (auto& row : rows) output += row, row.clear();
    benchmark::DoNotOptimize(output.data());
    charts += records.size() - 1;
  }
  state.counters["charts/s"] = benchmark::Counter(static_cast<double>(charts), benchmark::Counter::kIsRate);
  state.counters["threads"] = jobs;
}
BENCHMARK(BM_Batch)->Arg(1)->Name("BM_Batch/1thread")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Batch)
    ->Arg(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())))
    ->Name("BM_Batch/allThreads")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The speed peer (swiss_ephemeris_baseline.h), one chart per iteration over the same moments.
void BM_SwissEphemerisChartBaseline(benchmark::State& state) { RunSwissEphemerisCharts(state, Moments()); }
BENCHMARK(BM_SwissEphemerisChartBaseline);

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) { return tarkon::RunBenchmarksBesideSwissEphemeris(argc, argv); }
