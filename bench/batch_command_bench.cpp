// tarkon-cli batch end to end, as a user runs it on a generated table: the
// process started, the CSV read and parsed, every chart computed, the rows
// written (to /dev/null). Beside it in the same run the Swiss Ephemeris
// chart, the project's speed peer, per chart.
//
//   BM_BatchCommand/jobs:1        one worker; charts/s and the time per chart
//   BM_BatchScaling               --jobs N on the whole table against N
//                                 processes of --jobs 1 on 1/N of it each, at
//                                 once: the share of the independent
//                                 processes' throughput that one run reaches
//   BM_BatchPeakMemory            the peak resident memory of a run over
//                                 400,000 lines
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "astro/calendar.h"
#include "swiss_ephemeris_baseline.h"

extern char** environ;

namespace tarkon {
namespace {

namespace fs = std::filesystem;

const fs::path& WorkDirectory() {
  static const fs::path dir = [] {
    const fs::path d = fs::temp_directory_path() / ("tarkon-batch-bench-" + std::to_string(::getpid()));
    fs::create_directories(d / "config");
    // The child processes read a settings store of their own.
    ::setenv("XDG_CONFIG_HOME", (d / "config").c_str(), 1);
    return d;
  }();
  return dir;
}

// A table of the moments `first`.. of a set of `total`, one line each, the
// civil date and time at Moscow (UT+3).
std::string Table(std::size_t total, std::size_t first, std::size_t count) {
  const std::string path = (WorkDirectory() / ("table-" + std::to_string(total) + "-" + std::to_string(first) + "-" +
                                               std::to_string(count) + ".csv"))
                               .string();
  if (fs::exists(path)) return path;
  const std::vector<double> moments = BenchmarkMoments(total);
  std::ofstream out(path, std::ios::binary);
  out << "date,time,zone,lat,lon,ayanamsa,year-kind\r\n";
  char line[96];
  for (std::size_t k = first; k < first + count; ++k) {
    const CivilDate d = MjdToCivil(51544.5 + 36525.0 * moments[k] + 3.0 / 24.0);
    const int seconds = static_cast<int>(d.hour * 3600.0);
    std::snprintf(line, sizeof line, "%02d.%02d.%04d,%02d:%02d:%02d,3,55n45,37e37,1,1\r\n", d.day, d.month, d.year,
                  seconds / 3600, seconds / 60 % 60, seconds % 60);
    out << line;
  }
  return path;
}

pid_t StartBatch(const std::string& table, int jobs) {
  const std::string jobsText = std::to_string(jobs);
  const char* argv[] = {TARKON_CLI_PATH,  "batch", table.c_str(), "--jobs",
                        jobsText.c_str(), "--out", "/dev/null",   nullptr};
  pid_t pid = -1;
  if (::posix_spawn(&pid, TARKON_CLI_PATH, nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
  return pid;
}

// Waits for the run; false unless it succeeded. `peakKib` gets its peak
// resident memory.
bool Finished(pid_t pid, long* peakKib = nullptr) {
  int status = 0;
  rusage usage{};
  if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) return false;
  if (peakKib) *peakKib = usage.ru_maxrss;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

int AllThreads() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

constexpr std::size_t kTableLines = 20000;

void BM_BatchCommand(benchmark::State& state) {
  const int jobs = static_cast<int>(state.range(0));
  const std::string table = Table(kTableLines, 0, kTableLines);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!Finished(StartBatch(table, jobs))) {
      state.SkipWithError("tarkon-cli batch failed");
      return;
    }
    state.SetIterationTime(Seconds(start));
  }
  const double charts = static_cast<double>(kTableLines * state.iterations());
  state.counters["charts/s"] = benchmark::Counter(charts, benchmark::Counter::kIsRate);
  state.counters["us/chart"] =
      benchmark::Counter(charts * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BatchCommand)->ArgName("jobs")->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// One run with N workers against N independent one-worker runs on a share
// each, started together: the second is the machine's own ceiling for N
// charts at a time (its cores, caches and memory under that load), so
// `efficiency` is what the one run's threading costs beside it.
void BM_BatchScaling(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::size_t share = 20000;
  const std::size_t total = share * static_cast<std::size_t>(n);
  const std::string whole = Table(total, 0, total);
  std::vector<std::string> parts;
  for (int k = 0; k < n; ++k) parts.push_back(Table(total, share * static_cast<std::size_t>(k), share));
  double together = 0, apart = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    if (!Finished(StartBatch(whole, n))) {
      state.SkipWithError("tarkon-cli batch --jobs N failed");
      return;
    }
    together += Seconds(start);
    start = std::chrono::steady_clock::now();
    std::vector<pid_t> runs;
    for (const std::string& part : parts) runs.push_back(StartBatch(part, 1));
    bool ok = true;
    for (pid_t pid : runs) ok = Finished(pid) && ok;
    if (!ok) {
      state.SkipWithError("tarkon-cli batch --jobs 1 failed");
      return;
    }
    apart += Seconds(start);
    state.SetIterationTime(Seconds(start));
  }
  const double charts = static_cast<double>(total * state.iterations());
  state.counters["oneRun_charts/s"] = charts / together;
  state.counters["independent_charts/s"] = charts / apart;
  state.counters["efficiency"] = apart / together;
}
BENCHMARK(BM_BatchScaling)->ArgName("N")->Arg(AllThreads())->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BatchPeakMemory(benchmark::State& state) {
  const std::size_t lines = static_cast<std::size_t>(state.range(0));
  const std::string table = Table(lines, 0, lines);
  long peak = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!Finished(StartBatch(table, AllThreads()), &peak)) {
      state.SkipWithError("tarkon-cli batch failed");
      return;
    }
    state.SetIterationTime(Seconds(start));
  }
  state.counters["peakRSS_MiB"] = static_cast<double>(peak) / 1024.0;
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_BatchPeakMemory)
    ->ArgName("lines")
    ->Arg(20000)
    ->Arg(400000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The speed peer (swiss_ephemeris_baseline.h), one chart per iteration over the same moments.
void BM_SwissEphemerisChartBaseline(benchmark::State& state) {
  RunSwissEphemerisCharts(state, BenchmarkMoments(kTableLines));
}
BENCHMARK(BM_SwissEphemerisChartBaseline);

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) {
  const int status = tarkon::RunBenchmarksBesideSwissEphemeris(argc, argv);
  std::error_code ec;
  std::filesystem::remove_all(tarkon::WorkDirectory(), ec);
  return status;
}
