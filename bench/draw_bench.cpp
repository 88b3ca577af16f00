// Speed of drawing a chart window's page: the three main pages onto an
// offscreen image at the PNG resolution (150 dpi, the page at full size), as
// the screen view and `tarkon-cli draw` do, and the Swiss Ephemeris chart
// peer in the same run for the ratio.
#include <benchmark/benchmark.h>
#include <swephexp.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <clocale>
#include <cstdlib>

#include "chart/chart_record.h"
#include "document/chart_pipeline.h"
#include "qt/page_render.h"
#include "qt/qpainter_canvas.h"
#include "swiss_ephemeris_baseline.h"

namespace tarkon {
namespace {

// Moscow, 27 November 1986, 06:42:10, zone 3: a chart with bodies in many
// signs, aspects across the wheel and a full period table.
CTKDoc SampleChart() {
  CTKDoc doc;
  doc.natalMoment = MomentRecord{1986, 11, 27, 6, 42, 10};
  doc.natalPlace.latDeg = 55;
  doc.natalPlace.latMin = 45;
  doc.natalPlace.lonDeg = 37;
  doc.natalPlace.lonMin = 35;
  doc.natalPlace.zone = 3;
  doc.transitMoment = doc.natalMoment;
  doc.transitPlace = doc.natalPlace;
  doc.transitInterval = 30;
  ComputeChart(doc);
  return doc;
}

// One page (the argument is its mode) drawn onto a white A4 image per iteration.
void BM_DrawMainPageToImage(benchmark::State& state) {
  const CTKDoc doc = SampleChart();
  const int mode = static_cast<int>(state.range(0));
  const double pixelsPerUnit = kPngDotsPerInch / 254;
  QImage image(1170, 1754, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, PageTransform(pixelsPerUnit), doc, mode, "01.01.2026 12:00");
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_DrawMainPageToImage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The speed peer (swiss_ephemeris_baseline.h): one chart's positions and houses.
void BM_SwissEphemerisChartBaseline(benchmark::State& state) {
  if (!SwissEphemerisDataFilesFound()) {
    state.SkipWithError("Swiss Ephemeris data files not found in TARKON_SWE_EPHE_DIR");
    return;
  }
  for (auto _ : state) SwissEphemerisChart(2446761.65, 55.75, 37.5833);
}
BENCHMARK(BM_SwissEphemerisChartBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarkon

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
  QGuiApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  return tarkon::RunBenchmarksBesideSwissEphemeris(argc, argv);
}
