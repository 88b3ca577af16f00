// Speed of the astronomy engine: one benchmark per body series, and the
// Swiss Ephemeris chart that every speed target of the project is measured
// against. Each benchmark walks a fixed set of random moments of 1900–2100,
// one call per iteration, so the figures read as time per call.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "astro/astro_context.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "chart/chart_derivations.h"
#include "document/chart_pipeline.h"
#include "jyotish/panchanga.h"
#include "jyotish/yogini_dasha.h"
#include "swiss_ephemeris_baseline.h"

namespace tarkon {
namespace {

constexpr std::size_t kMomentCount = 1024;  // a power of two: the index wraps with a mask

// The benchmarks' moments (swiss_ephemeris_baseline.h).
const std::vector<double>& Moments() {
  static const std::vector<double> moments = BenchmarkMoments(kMomentCount);
  return moments;
}

// One context per moment holding the Sun of that moment, as the pipeline
// leaves it after ComputeSun, so a planet's benchmark times the planet alone.
const std::array<AstroContext, kMomentCount>& ContextsWithTheSun() {
  static const std::array<AstroContext, kMomentCount> contexts = [] {
    std::array<AstroContext, kMomentCount> c{};
    for (std::size_t k = 0; k < kMomentCount; ++k) {
      BodyPosition sun;
      ComputeSun(c[k], sun, Moments()[k], kTropical);
    }
    return c;
  }();
  return contexts;
}

// A fixed place for the ascendant and the houses (Moscow).
constexpr GeoPosition kPlace{kBenchmarkEastLongitude, kBenchmarkNorthLatitude};

void BM_ComputeSun(benchmark::State& state) {
  const auto& moments = Moments();
  AstroContext ctx;
  BodyPosition body;
  std::size_t k = 0;
  for (auto _ : state) {
    ComputeSun(ctx, body, moments[k++ & (kMomentCount - 1)], kTropical);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_ComputeSun);

template <BodyFunction Compute>
void BM_Planet(benchmark::State& state) {
  const auto& moments = Moments();
  std::array<AstroContext, kMomentCount> contexts = ContextsWithTheSun();
  BodyPosition body;
  std::size_t k = 0;
  for (auto _ : state) {
    const std::size_t m = k++ & (kMomentCount - 1);
    Compute(contexts[m], body, moments[m], kTropical);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_Planet<ComputeMercury>)->Name("BM_ComputeMercury");
BENCHMARK(BM_Planet<ComputeVenus>)->Name("BM_ComputeVenus");
BENCHMARK(BM_Planet<ComputeMars>)->Name("BM_ComputeMars");
BENCHMARK(BM_Planet<ComputeJupiter>)->Name("BM_ComputeJupiter");
BENCHMARK(BM_Planet<ComputeSaturn>)->Name("BM_ComputeSaturn");
BENCHMARK(BM_Planet<ComputeUranus>)->Name("BM_ComputeUranus");
BENCHMARK(BM_Planet<ComputeNeptune>)->Name("BM_ComputeNeptune");
BENCHMARK(BM_Planet<ComputePluto>)->Name("BM_ComputePluto");

// The geocentric bodies need no Sun.
template <BodyFunction Compute>
void BM_Geocentric(benchmark::State& state) {
  const auto& moments = Moments();
  AstroContext ctx;
  BodyPosition body;
  std::size_t k = 0;
  for (auto _ : state) {
    Compute(ctx, body, moments[k++ & (kMomentCount - 1)], kTropical);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_Geocentric<ComputeMoon>)->Name("BM_ComputeMoon");
BENCHMARK(BM_Geocentric<ComputeRahu>)->Name("BM_ComputeRahu");

void BM_ComputeLagna(benchmark::State& state) {
  const auto& moments = Moments();
  AstroContext ctx;
  BodyPosition body;
  std::size_t k = 0;
  for (auto _ : state) {
    ComputeLagna(ctx, body, moments[k++ & (kMomentCount - 1)], kPlace, kTropical);
    benchmark::DoNotOptimize(body);
  }
}
BENCHMARK(BM_ComputeLagna);

// ---- The whole chart: natal and transit moments, every body in all 25
// placements with relations, house statistics, arudha padas and karakas, and
// every analysis.

// A chart entered for moment k (natal at Moscow, UT+3) with its transit at
// moment k + 1 in Vladivostok (UT+10).
CTKDoc ChartForMoment(std::size_t k) {
  auto civil = [](double T, double zone, MomentRecord& m) {
    const CivilDate d = MjdToCivil(51544.5 + 36525.0 * T + zone / 24.0);
    const int seconds = static_cast<int>(d.hour * 3600.0);
    m = {};
    m.year = d.year;
    m.month = d.month;
    m.day = d.day;
    m.hour = seconds / 3600;
    m.minute = seconds / 60 % 60;
    m.second = seconds % 60;
  };
  CTKDoc doc;
  doc.natalPlace = {0, "", 55, 45, 37, 37, 0, 0, 3.0f};
  doc.transitPlace = {0, "", 43, 8, 131, 54, 0, 0, 10.0f};
  civil(Moments()[k & (kMomentCount - 1)], 3.0, doc.natalMoment);
  civil(Moments()[(k + 1) & (kMomentCount - 1)], 10.0, doc.transitMoment);
  doc.ayanamsaKind = 1;
  doc.yearKind = 1;
  return doc;
}

// The chart of moment k with no transit of its own: the transit is the
// natal moment and place, as in a new chart or a batch row.
CTKDoc ChartWithTransitAtBirth(std::size_t k) {
  CTKDoc doc = ChartForMoment(k);
  doc.transitMoment = doc.natalMoment;
  doc.transitPlace = doc.natalPlace;
  return doc;
}

// The entered fields of 64 charts; each is computed in one working record,
// as a program computes the chart in front of it.
void ComputeCharts(benchmark::State& state, CTKDoc (*chartFor)(std::size_t)) {
  std::vector<CTKDoc> entered;
  for (std::size_t k = 0; k < 64; ++k) entered.push_back(chartFor(k));
  CTKDoc doc;
  AstroContext ctx;
  std::size_t k = 0;
  for (auto _ : state) {
    const CTKDoc& e = entered[k++ & 63];
    doc.natalMoment = e.natalMoment;
    doc.transitMoment = e.transitMoment;
    doc.natalPlace = e.natalPlace;
    doc.transitPlace = e.transitPlace;
    doc.ayanamsaKind = e.ayanamsaKind;
    doc.yearKind = e.yearKind;
    ComputeChart(doc, ctx);
    benchmark::DoNotOptimize(doc.bodies[kMo].sidereal);
  }
}

void BM_ComputeChart(benchmark::State& state) { ComputeCharts(state, ChartForMoment); }
BENCHMARK(BM_ComputeChart);

void BM_ComputeChartTransitAtBirth(benchmark::State& state) { ComputeCharts(state, ChartWithTransitAtBirth); }
BENCHMARK(BM_ComputeChartTransitAtBirth);

// The derivations of all 25 charts from positions already computed: the
// relations, the house statistics and the arudha padas, in the one pass per
// chart the pipeline runs, over 64 computed charts.
void BM_ChartDerivations(benchmark::State& state) {
  std::vector<CTKDoc> charts;
  AstroContext ctx;
  for (std::size_t k = 0; k < 64; ++k) {
    charts.push_back(ChartForMoment(k));
    ComputeChart(charts.back(), ctx);
  }
  CTKDoc doc;
  std::size_t k = 0;
  for (auto _ : state) {
    const CTKDoc& c = charts[k++ & 63];
    for (int b = kLa; b <= kKe; ++b) doc.bodies[b].placements = c.bodies[b].placements;
    ComputeChartDerivations(doc);
    benchmark::DoNotOptimize(doc.houses[0].stats[kPlacementCount - 1].arudha);
  }
}
BENCHMARK(BM_ChartDerivations);

void BM_ComputeTransit(benchmark::State& state) {
  std::vector<CTKDoc> entered;
  for (std::size_t k = 0; k < 64; ++k) entered.push_back(ChartForMoment(k));
  CTKDoc doc = entered[0];
  AstroContext ctx;
  ComputeChart(doc, ctx);
  std::size_t k = 0;
  for (auto _ : state) {
    const CTKDoc& e = entered[k++ & 63];
    doc.transitMoment = e.transitMoment;
    ComputeTransit(doc, ctx);
    benchmark::DoNotOptimize(doc.bodies[kMo].placements[0].longitude);
  }
}
BENCHMARK(BM_ComputeTransit);

// The panchanga of the natal moment (the four limbs' start and end solved on
// the engine) and the Yogini periods, computed on request from a computed
// chart, over 64 computed charts.
void BM_PanchangaAndYogini(benchmark::State& state) {
  std::vector<CTKDoc> charts;
  AstroContext ctx;
  for (std::size_t k = 0; k < 64; ++k) {
    charts.push_back(ChartForMoment(k));
    ComputeChart(charts.back(), ctx);
  }
  std::size_t k = 0;
  for (auto _ : state) {
    const CTKDoc& c = charts[k++ & 63];
    const Panchanga p = ComputePanchanga(c);
    const std::vector<YoginiPeriod> periods = YoginiPeriods(c);
    benchmark::DoNotOptimize(p.tithi.end);
    benchmark::DoNotOptimize(periods.back().end);
  }
}
BENCHMARK(BM_PanchangaAndYogini);

// The speed peer (swiss_ephemeris_baseline.h), one chart per iteration over the same moments.
void BM_SwissEphemerisChartBaseline(benchmark::State& state) { RunSwissEphemerisCharts(state, Moments()); }
BENCHMARK(BM_SwissEphemerisChartBaseline);

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) { return tarkon::RunBenchmarksBesideSwissEphemeris(argc, argv); }
