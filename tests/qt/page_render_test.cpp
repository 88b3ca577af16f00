// A page drawn offscreen into PNG, SVG and PDF files: each holds the page at
// 198 x 297 mm at scale 1 and in proportion at other scales.
#include "qt/page_render.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QXmlStreamReader>
#include <cstdio>
#include <string>

#include "support/offscreen_gui.h"
#include "support/reference_charts.h"

namespace {

using namespace tarkon;

constexpr double kPointsPerMillimetre = 72 / 25.4;

CTKDoc ReferenceChart() { return ComputedReferenceChart(LoadReferenceCharts()[0]); }

// The width and height of the first page of a PDF in points, from its MediaBox.
bool PdfPageSize(const QByteArray& pdf, double& width, double& height) {
  const qsizetype at = pdf.indexOf("/MediaBox");
  if (at < 0) return false;
  double x0 = 0, y0 = 0;
  if (std::sscanf(pdf.constData() + at, "/MediaBox [%lf %lf %lf %lf]", &x0, &y0, &width, &height) != 4) return false;
  width -= x0;
  height -= y0;
  return true;
}

TEST(PageRender, PdfHoldsThePageAt198By297Millimetres) {
  const CTKDoc doc = ReferenceChart();
  for (const double scale : {1.0, 0.5}) {
    const QByteArray pdf = RenderPageFile(doc, 0, "", PageFileFormat::Pdf, scale);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    double width = 0, height = 0;
    ASSERT_TRUE(PdfPageSize(pdf, width, height));
    EXPECT_NEAR(width, 198 * scale * kPointsPerMillimetre, 0.5) << scale;
    EXPECT_NEAR(height, 297 * scale * kPointsPerMillimetre, 0.5) << scale;
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1) << "one page";
  }
}

TEST(PageRender, PngIsThePageAt150DotsPerInchTimesTheScale) {
  const CTKDoc doc = ReferenceChart();
  struct Case {
    double scale;
    int width, height;
  };
  for (const Case& c : {Case{1, 1170, 1754}, Case{2, 2339, 3508}}) {
    const QByteArray png = RenderPageFile(doc, 1, "", PageFileFormat::Png, c.scale);
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.width(), c.width);
    EXPECT_EQ(image.height(), c.height);
    // 150 dpi recorded in the file, so viewers show the page at its size.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, 150, 0.5);
    // Drawn on white paper, with something drawn on it.
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 255));
    EXPECT_NE(image.pixel(static_cast<int>(60 * c.scale * 150 / 254), static_cast<int>(60 * c.scale * 150 / 254)),
              qRgb(255, 255, 255));
  }
}

TEST(PageRender, SvgMeasures198By297MillimetresInUnitsOfATenthOfAMillimetre) {
  const QByteArray svg = RenderPageFile(ReferenceChart(), 2, "", PageFileFormat::Svg, 1);
  ASSERT_TRUE(svg.contains("<svg"));
  EXPECT_TRUE(svg.contains("width=\"198mm\"")) << svg.left(600).toStdString();
  EXPECT_TRUE(svg.contains("height=\"297mm\""));
  EXPECT_TRUE(svg.contains("viewBox=\"0 0 1980 2970\""));
  // Texts are kept as text, in the page font.
  EXPECT_TRUE(svg.contains("<text"));
}

// Control characters of chart data never reach a page: a name holding NUL,
// ^A and an ESC sequence still gives well-formed SVG on every page style.
TEST(PageRender, ControlCharactersOfChartDataStayOutOfTheSvg) {
  CTKDoc doc = ReferenceChart();
  doc.surname = std::string("A\0B\x01C\x1b]0;title\x07\x1b[2J", 18);
  doc.placeName = "Place\x7f\x98";
  for (int mode : {0, 1, 2, 3}) {
    SCOPED_TRACE(mode);
    const QByteArray svg = RenderPageFile(doc, mode, "", PageFileFormat::Svg, 1);
    ASSERT_FALSE(svg.isEmpty());
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_FALSE(svg.contains('\x1b'));
  }
}

}  // namespace

int main(int argc, char** argv) { return tarkon::RunTestsWithOffscreenGui(argc, argv); }
