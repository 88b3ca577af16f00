// The speed baseline of the project: what an astrology program built on the
// Swiss Ephemeris spends on the positions of one chart. Its data files are
// used (swe_set_ephe_path in main), not its slower analytic fallback: the
// sidereal mode once per chart, then every body the chart shows with its
// speed, sidereal (Lahiri), and the houses once.
#pragma once

#include <benchmark/benchmark.h>
#include <swephexp.h>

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
