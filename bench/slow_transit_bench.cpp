// Speed of the slow-transit tables: the sign changes of Saturn and Jupiter
// over twenty years and the Sun's round of one year, searched in the engine's
// positions for every report that shows them; the Swiss Ephemeris chart
// peer in the same run for the ratio.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include "chart/chart_record.h"
#include "reports/slow_transit_rows.h"
#include "swiss_ephemeris_baseline.h"

namespace tarkon {
namespace {

// A transit moment in 2031 (MJD 62873.5, noon on the clock of Moscow), Lahiri.
CTKDoc TransitChart() {
  CTKDoc doc;
  doc.ayanamsaKind = 1;
  doc.transitMoment.zoneHours = 3;
  doc.transitMoment.mjd = 62873.5;
  return doc;
}

void BM_SlowTransitRows(benchmark::State& state) {
  const CTKDoc doc = TransitChart();
  for (auto _ : state) {
    SlowTransitRows rows = ComputeSlowTransitRows(doc, /*withSun=*/true);
    benchmark::DoNotOptimize(rows);
  }
}
BENCHMARK(BM_SlowTransitRows)->Unit(benchmark::kMicrosecond);

// The speed peer (swiss_ephemeris_baseline.h): one chart's positions and houses.
void BM_SwissEphemerisChartBaseline(benchmark::State& state) {
  if (!SwissEphemerisDataFilesFound()) {
    state.SkipWithError("Swiss Ephemeris data files not found in TARKON_SWE_EPHE_DIR");
    return;
  }
  for (auto _ : state) SwissEphemerisChart(2462873.0, 55.75, 37.58);
}
BENCHMARK(BM_SwissEphemerisChartBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) { return tarkon::RunBenchmarksBesideSwissEphemeris(argc, argv); }
