// The drawing canvas measures texts as it draws them, and as the recording
// canvas of the drawing tests does: the page layouts those tests check are
// the layouts the screen, the printer and the files get.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <string>

#include "qt/qpainter_canvas.h"
#include "support/offscreen_gui.h"
#include "support/page_font_metrics.h"

namespace {

using namespace tarkon;

// The bounding box of the ink (dark pixels) of an image.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST(TextMeasure, TheDrawingCanvasMeasuresAsTheRecordingCanvasTable) {
  QImage image(10, 10, QImage::Format_RGB32);
  QPainter painter(&image);
  const QPainterCanvas canvas(painter, PageTransform(1));
  // Latin, digits and signs of the tables, Cyrillic of both cases, the
  // degree sign and the ellipsis.
  const std::string texts[] = {
      "Lib 21°53'40.3\" R", "Z16(Ju) P1(Ma)", "Меркурий", "ДЖАЛАПАТХА", "День недели:", "Ёлка ёж …", "A5 A6 A7 A11",
  };
  for (const std::string& text : texts) {
    for (const double size : {40.0, 28.0}) {
      const double expected = tarkon::testing::PageFontTextWidth(text, size);
      EXPECT_NEAR(canvas.TextWidth(text, size), expected, expected * 2e-3) << text << " at " << size;
    }
  }
}

// Drawn at half the page font's size, a text is half as wide and half as
// high, and as wide as it measures.
TEST(TextMeasure, ASmallerTextIsDrawnInProportionAndAsWideAsMeasured) {
  const std::string text = "Джалапатха";
  double measured[2] = {};
  int wide[2] = {}, high[2] = {};
  const double sizes[2] = {40, 20};
  for (int i = 0; i < 2; ++i) {
    QImage image(700, 120, QImage::Format_RGB32);  // 2 pixels a unit
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      QPainterCanvas canvas(painter, PageTransform(2));
      canvas.SetTextSize(sizes[i]);
      canvas.TextAt({10, -5}, text);
      measured[i] = canvas.TextWidth(text, sizes[i]);
      EXPECT_EQ(canvas.SetTextSize(kPageFontSize), sizes[i]);
    }
    const QRect ink = InkBox(image);
    const int first = ink.left(), last = ink.right();
    wide[i] = ink.width();
    high[i] = ink.height();
    EXPECT_GE(first, 20) << "the text starts at its point";
    // The ink lies within the advance width, short of it by the side bearings only.
    EXPECT_LE(last, 20 + measured[i] * 2 + 1);
    EXPECT_GE(last, 20 + measured[i] * 2 * 0.95);
  }
  EXPECT_NEAR(measured[1], measured[0] / 2, 1e-9);
  EXPECT_NEAR(wide[1], wide[0] / 2.0, 3);
  EXPECT_NEAR(high[1], high[0] / 2.0, 3);
}

}  // namespace

int main(int argc, char** argv) { return tarkon::RunTestsWithOffscreenGui(argc, argv); }
