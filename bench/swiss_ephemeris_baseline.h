// The speed baseline of the project: what an astrology program built on the
// Swiss Ephemeris spends on the positions of one chart. Its data files are
// used (swe_set_ephe_path in main), not its slower analytic fallback: the
// sidereal mode once per chart, then every body the chart shows with its
// speed, sidereal (Lahiri), and the houses once.
#pragma once

#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <cstddef>
#include <random>
#include <vector>

namespace tarkon {

inline constexpr int kSwissChartBodies[] = {SE_SUN,    SE_MOON,      SE_MARS,   SE_MERCURY, SE_JUPITER, SE_VENUS,
                                            SE_SATURN, SE_MEAN_NODE, SE_URANUS, SE_NEPTUNE, SE_PLUTO};
inline constexpr int32 kSwissChartFlags = SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_SIDEREAL;

// True when the data files are found; otherwise the figure would be of the fallback.
inline bool SwissEphemerisDataFilesFound() {
  double x[6];
  char error[AS_MAXCH] = {};
  swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
  const int32 flags = swe_calc_ut(2451545.0, SE_MOON, kSwissChartFlags, x, error);
  return flags >= 0 && (flags & SEFLG_SWIEPH) != 0;
}

// One chart's positions and houses at a UT Julian date.
inline void SwissEphemerisChart(double jdUt, double northLatitude, double eastLongitude) {
  double x[6];
  char error[AS_MAXCH];
  swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
  for (int body : kSwissChartBodies) {
    swe_calc_ut(jdUt, body, kSwissChartFlags, x, error);
    benchmark::DoNotOptimize(x);
  }
  double cusps[13], ascmc[10];
  swe_houses_ex(jdUt, SEFLG_SIDEREAL, northLatitude, eastLongitude, 'W', cusps, ascmc);
  benchmark::DoNotOptimize(cusps);
  benchmark::DoNotOptimize(ascmc);
}

// Moments of 1900–2100 as T (Julian centuries from J2000.0), from a fixed
// seed and the generator's raw output, so every benchmark and every run
// times the same moments: the first `count` of them.
inline std::vector<double> BenchmarkMoments(std::size_t count) {
  std::vector<double> m(count);
  std::mt19937_64 rng(0x5eed1900210ull);
  for (double& T : m) T = -1.0 + 2.0 * (static_cast<double>(rng() >> 11) * 0x1.0p-53);
  return m;
}

// Moscow, the place of every benchmark chart.
inline constexpr double kBenchmarkEastLongitude = 37.6167;
inline constexpr double kBenchmarkNorthLatitude = 55.75;

// The speed peer: one chart per iteration over `moments` at the benchmark
// place, in charts per second too.
inline void RunSwissEphemerisCharts(benchmark::State& state, const std::vector<double>& moments) {
  if (!SwissEphemerisDataFilesFound()) {
    state.SkipWithError("Swiss Ephemeris data files not found in TARKON_SWE_EPHE_DIR");
    return;
  }
  std::size_t k = 0;
  for (auto _ : state) {
    SwissEphemerisChart(2451545.0 + 36525.0 * moments[k++ % moments.size()], kBenchmarkNorthLatitude,
                        kBenchmarkEastLongitude);
  }
  state.counters["charts/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The main of every benchmark program: the Swiss Ephemeris opened on its
// data files for the baseline, the benchmarks run, the ephemeris closed.
inline int RunBenchmarksBesideSwissEphemeris(int argc, char** argv) {
  swe_set_ephe_path(const_cast<char*>(TARKON_SWE_EPHE_DIR));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  swe_close();
  return 0;
}

}  // namespace tarkon
