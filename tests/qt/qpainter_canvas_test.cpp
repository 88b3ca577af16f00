// QPainterCanvas on an image: page units with y upwards, texts upright and
// unmirrored in the page font, the four box layouts, arcs counterclockwise,
// dotted pens and filled polygons.
#include "qt/qpainter_canvas.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "support/offscreen_gui.h"

namespace {

using namespace tarkon;

constexpr Rgb kRed{255, 0, 0};

// Draws with `draw` on a white image of `width` x `height` pixels at
// `pixelsPerUnit` device pixels per page unit.
QImage Draw(int width, int height, double pixelsPerUnit, const std::function<void(Canvas&)>& draw) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    QPainterCanvas canvas(painter, PageTransform(pixelsPerUnit));
    draw(canvas);
  }
  return image;
}

bool IsInk(QRgb p) { return qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }
bool IsRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80; }

struct Extent {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
  double CentreX() const { return (left + right) / 2.0; }
};

// The device pixels of the image that pass `test`, as a bounding box.
Extent ExtentOf(const QImage& image, bool (*test)(QRgb)) {
  Extent e;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!test(image.pixel(x, y))) continue;
      e.left = std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.top = std::min(e.top, y);
      e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// Ink pixels in one image row between two columns.
int InkInRow(const QImage& image, int y, int from, int to) {
  int n = 0;
  for (int x = from; x <= to; ++x) n += IsInk(image.pixel(x, y));
  return n;
}

// "Г" has its bar at the top and its stem at the left: drawn upside down
// the bar would be at the bottom, mirrored the stem at the right.
TEST(QPainterCanvas, TextAtAPointIsUprightUnmirroredWithItsCellBelowThePoint) {
  const double k = 2;  // pixels per unit: the 40-unit cell is 80 pixels high
  const QImage image = Draw(400, 200, k, [](Canvas& c) {
    c.SetTextColour(kBlack);
    c.SetTextBackground(kRed);
    c.TextAt(Point{20, -20}, "Г");
  });
  const Extent ink = ExtentOf(image, IsInk);
  ASSERT_FALSE(ink.Empty());
  // The point is the top-left corner of the text's cell.
  EXPECT_GE(ink.left, 40);
  EXPECT_GT(ink.top, 40);
  EXPECT_LT(ink.bottom, 40 + 80);
  const int width = ink.right - ink.left + 1;
  const int height = ink.bottom - ink.top + 1;
  EXPECT_GT(InkInRow(image, ink.top + height / 10, ink.left, ink.right), width * 3 / 4) << "the bar is at the top";
  const int lowRow = ink.bottom - height / 10;
  EXPECT_LT(InkInRow(image, lowRow, ink.left, ink.right), width / 2);
  EXPECT_GT(InkInRow(image, lowRow, ink.left, ink.left + width / 2), 0) << "the stem is at the left";
  EXPECT_EQ(InkInRow(image, lowRow, ink.left + width / 2, ink.right), 0);

  // The opaque background covers the whole cell: 40 units high from the point down.
  const Extent background = ExtentOf(image, IsRed);
  EXPECT_NEAR(background.top, 40, 1);
  EXPECT_NEAR(background.bottom - background.top + 1, 40 * k, 2);
  EXPECT_NEAR(background.left, 40, 1);
}

TEST(QPainterCanvas, PageFontIsArialOrLiberationSansWithACellOf40Units) {
  const QFont font = OversampledPageFont();
  EXPECT_NEAR(PageFontHeight(font), 40, 0.1);
  const QString family = QFontInfo(font).family();
  EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << family.toStdString();
  EXPECT_FALSE(font.italic());
  EXPECT_EQ(font.weight(), QFont::Normal);
}

// Boxes 60 units high and 600 wide at one pixel a unit: each layout puts the
// one-line text where it says, its 40-unit cell centred vertically; the box
// may come with its corners in either order.
TEST(QPainterCanvas, OneLineLayoutsPlaceTheTextInTheBox) {
  struct Case {
    TextLayout layout;
    Box box;
    int expectLeft, expectRight;  // device columns the ink must lie within
  };
  // clang-format off
  const Case cases[] = {
      {TextLayout::Left, Box{100, -100, 700, -160}, 100, 140},
      {TextLayout::Right, Box{700, -160, 100, -100}, 660, 700},
      {TextLayout::Centred, Box{100, -160, 700, -100}, 380, 420},
  };
  // clang-format on
  for (const Case& c : cases) {
    const QImage image = Draw(800, 300, 1, [&](Canvas& canvas) { canvas.TextInBox(c.box, "Г", c.layout); });
    const Extent ink = ExtentOf(image, IsInk);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.left, c.expectLeft) << static_cast<int>(c.layout);
    EXPECT_LE(ink.right, c.expectRight) << static_cast<int>(c.layout);
    // The cell spans 110..150; the capital's ink lies inside it.
    EXPECT_GE(ink.top, 110);
    EXPECT_LE(ink.bottom, 150);
  }
  // A one-line text wider than its box runs past it, its background does not.
  const QImage wide = Draw(800, 300, 1, [](Canvas& canvas) {
    canvas.SetTextBackground(kRed);
    canvas.TextInBox(Box{300, -100, 360, -160}, "ГГГГГГГГ", TextLayout::Centred);
  });
  const Extent red = ExtentOf(wide, IsRed);
  EXPECT_NEAR(red.left, 300, 1);
  EXPECT_NEAR(red.right, 359, 1);
  const Extent ink = ExtentOf(wide, IsInk);
  EXPECT_LT(ink.left, 290);
  EXPECT_GT(ink.right, 370);
  EXPECT_NEAR(ink.CentreX(), 330, 3);
}

// Wrapped: centred lines from the top of the box down, one cell (40 units)
// apart; a word that does not fit starts a new line, a line break too, and
// an empty line leaves a blank line.
TEST(QPainterCanvas, WrappedLayoutBreaksLinesFromTheTopDown) {
  struct Case {
    const char* text;
    int lines;  // lines from the top, the last one inked
  };
  const Case cases[] = {{"ГГГ ГГГ ГГГ", 3}, {"Г\n\nГ", 3}, {"ГГ", 1}};
  for (const Case& c : cases) {
    // 120 units wide: one "ГГГ" (about 66 units) fits, two do not.
    const QImage image = Draw(400, 400, 1, [&](Canvas& canvas) {
      canvas.TextInBox(Box{100, -100, 220, -150}, c.text, TextLayout::Wrapped);
    });
    const Extent ink = ExtentOf(image, IsInk);
    ASSERT_FALSE(ink.Empty());
    EXPECT_LT(ink.top, 100 + 20) << c.text;
    EXPECT_GT(ink.bottom, 100 + 40 * (c.lines - 1)) << c.text;
    EXPECT_LT(ink.bottom, 100 + 40 * c.lines) << c.text;
    EXPECT_NEAR(ink.CentreX(), 160, 3) << c.text;
  }
}

// Page point (x, y) lies at device pixel (x, -y): a filled rectangle shows
// below the origin, whatever order its corners come in.
TEST(QPainterCanvas, PageUnitsRunRightAndUpFromTheTopLeftCorner) {
  for (const Box& box : {Box{100, -200, 300, -400}, Box{300, -400, 100, -200}}) {
    const QImage image = Draw(500, 500, 1, [&](Canvas& c) {
      c.SelectPen(NoPen());
      c.SelectBrush(SolidBrush(kRed));
      c.Rectangle(box);
    });
    const Extent red = ExtentOf(image, IsRed);
    EXPECT_NEAR(red.left, 100, 1);
    EXPECT_NEAR(red.right, 299, 1);
    EXPECT_NEAR(red.top, 200, 1);
    EXPECT_NEAR(red.bottom, 399, 1);
  }
}

// Angles count counterclockwise from the positive x axis with y upwards, so
// an arc from 0 through 90 degrees is the upper right quarter.
TEST(QPainterCanvas, ArcsRunCounterclockwiseInThePageSystem) {
  struct Case {
    double start, sweep;
    int inkedQuadrant;  // 0 upper right, 1 upper left, 2 lower left, 3 lower right (on the page)
  };
  const Case cases[] = {{0, 90, 0}, {90, 90, 1}, {180, -90, 1}, {270, 90, 3}, {-90, -90, 2}};
  for (const Case& c : cases) {
    const QImage image = Draw(600, 600, 1, [&](Canvas& canvas) {
      canvas.SelectPen(SolidPen(5, kBlack));
      canvas.Arc(Point{300, -300}, 200, c.start, c.sweep);
    });
    for (int q = 0; q < 4; ++q) {
      // The middle of each quarter circle: 45, 135, 225, 315 degrees.
      const int dx = (q == 0 || q == 3) ? 141 : -141;
      const int dy = (q == 0 || q == 1) ? -141 : 141;  // device y grows downwards
      EXPECT_EQ(IsInk(image.pixel(300 + dx, 300 + dy)), q == c.inkedQuadrant)
          << "start " << c.start << " sweep " << c.sweep << " quadrant " << q;
    }
  }
}

// A dotted line has gaps, a solid one none; a polygon is filled inside its outline.
TEST(QPainterCanvas, DottedPensAndFilledPolygons) {
  for (const bool dotted : {false, true}) {
    const QImage image = Draw(400, 100, 4, [&](Canvas& c) {
      c.SelectPen(dotted ? DottedPen(kBlack) : SolidPen(1, kBlack));
      Line(c, Point{5, -10}, Point{95, -10});
    });
    int gaps = 0;
    for (int x = 40; x < 360; ++x) gaps += !IsInk(image.pixel(x, 40));
    if (dotted)
      EXPECT_GT(gaps, 40);
    else
      EXPECT_EQ(gaps, 0);
  }
  const QImage triangle = Draw(300, 300, 1, [](Canvas& c) {
    c.SelectPen(SolidPen(3, kBlack));
    c.SelectBrush(SolidBrush(kRed));
    c.Polygon({{50, -250}, {250, -250}, {150, -50}});
  });
  EXPECT_TRUE(IsRed(triangle.pixel(150, 180)));
  EXPECT_FALSE(IsRed(triangle.pixel(60, 60)));
}

}  // namespace

int main(int argc, char** argv) { return tarkon::RunTestsWithOffscreenGui(argc, argv); }
