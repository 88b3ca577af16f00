// The South Indian chart, with the signs in fixed cells around an empty
// centre, and the North Indian chart, with the houses in fixed cells counted
// from the sign of a chosen body.
#include "draw/square_charts.h"

#include <array>
#include <initializer_list>

#include "draw/palette.h"
#include "draw/south_indian_layout.h"
#include "draw/text_fit.h"
#include "text/format.h"

namespace tarkon {
namespace {

// Fills a box with a colour and no visible outline, leaving pen and brush as they were.
void FillBox(Canvas& canvas, const Box& box, Rgb colour) {
  const Pen pen = canvas.SelectPen(NoPen());
  const Brush brush = canvas.SelectBrush(SolidBrush(colour));
  canvas.Rectangle(box);
  canvas.SelectBrush(brush);
  canvas.SelectPen(pen);
}

// Draws a polyline through the points.
void Polyline(Canvas& canvas, std::initializer_list<Point> points) {
  auto it = points.begin();
  canvas.MoveTo(*it);
  for (++it; it != points.end(); ++it) canvas.LineTo(*it);
}

// --- North Indian chart --------------------------------------------------------

constexpr double kNorthUnit = 96;  // the grid unit; the chart is ten units square

// A rectangle of the North Indian grid given in grid units.
struct GridBox {
  double left, top, right, bottom;
};

// The white areas inside the light-yellow square: the centre, the four
// corners and the notches at the middle of each side.
// clang-format off
constexpr std::array<GridBox, 9> kNorthWhiteAreas = {{
    {4, 4, 6, 6}, {0, 0, 2, 2}, {8, 0, 10, 2}, {0, 8, 2, 10}, {8, 8, 10, 10},
    {0, 4, 1, 6}, {9, 4, 10, 6}, {4, 0, 6, 1}, {4, 9, 6, 10},
}};
// clang-format on

// The straight segments of the grid besides the two full-length lines each way.
// clang-format off
constexpr std::array<GridBox, 16> kNorthSegments = {{
    {2, 0, 4, 0},   {6, 0, 8, 0},   {0, 2, 2, 2},   {8, 2, 10, 2},  {4, 1, 6, 1},  {0, 8, 2, 8},
    {8, 8, 10, 8},  {2, 10, 4, 10}, {6, 10, 8, 10}, {4, 9, 6, 9},   {0, 2, 0, 4},  {0, 6, 0, 8},
    {10, 2, 10, 4}, {10, 6, 10, 8}, {1, 4, 1, 6},   {9, 4, 9, 6},
}};
// clang-format on

struct GridPoint {
  double p, q;
};

// The four stepped lines from the corners towards the centre.
// clang-format off
constexpr std::array<std::array<GridPoint, 4>, 4> kNorthSteps = {{
    {{{2, 0}, {2, 3}, {3, 3}, {3, 4}}},
    {{{3, 6}, {3, 7}, {2, 7}, {2, 10}}},
    {{{8, 0}, {8, 3}, {7, 3}, {7, 4}}},
    {{{7, 6}, {7, 7}, {8, 7}, {8, 10}}},
}};
// clang-format on

// The label of a house: its sign's number above its abbreviation, in a box
// given in page units from the chart's corner (x to the right, y downwards).
struct HouseLabel {
  double left, top, right, bottom;
  Rgb colour;
  Rgb background;
};

// By house 1..12. The angular houses stand on white, the others on the
// light-yellow ground.
// clang-format off
constexpr std::array<HouseLabel, 12> kNorthHouseLabels = {{
    {432, 0, 528, 96, kDarkRed, kWhite},           // 1
    {288, 235, 384, 331, kBlack, kLightYellow},    // 2
    {192, 293, 288, 389, kBlack, kLightYellow},    // 3
    {0, 432, 96, 528, kDarkRed, kWhite},           // 4
    {192, 581, 288, 667, kDarkRed, kLightYellow},  // 5
    {288, 629, 384, 725, kNavy, kLightYellow},     // 6
    {432, 874, 528, 950, kDarkRed, kWhite},        // 7
    {576, 629, 672, 725, kNavy, kLightYellow},     // 8
    {672, 581, 768, 667, kDarkRed, kLightYellow},  // 9
    {864, 432, 960, 528, kDarkRed, kWhite},        // 10
    {672, 293, 768, 389, kBlack, kLightYellow},    // 11
    {576, 235, 672, 331, kNavy, kLightYellow},     // 12
}};
// clang-format on

// The top-left corner of each house's cell in grid units, by house 1..12:
// the first house at the top, the fourth at the left, the seventh at the
// bottom and the tenth at the right.
constexpr std::array<GridPoint, 12> kNorthCells = {{
    {4, 1},
    {2, 0},
    {0, 2},
    {1, 4},
    {0, 6},
    {2, 8},
    {4, 7},
    {6, 8},
    {8, 6},
    {7, 4},
    {8, 2},
    {6, 0},
}};

int ReferenceBody(FirstHouseFrom firstHouse) {
  switch (firstHouse) {
    case FirstHouseFrom::Sun: return kSu;
    case FirstHouseFrom::Moon: return kMo;
    case FirstHouseFrom::Lagna: break;
  }
  return kLa;
}

}  // namespace

void DrawSouthChart(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft,
                    int cellSize) {
  const double x0 = topLeft.x, y0 = topLeft.y, b = cellSize;
  FillBox(canvas, {x0, y0, x0 + 4 * b, y0 - 4 * b}, kLightYellow);
  FillBox(canvas, {x0 + b, y0 - b, x0 + 3 * b, y0 - 3 * b}, kWhite);

  const Pen pagePen = canvas.SelectPen(SolidPen(2, kBlack));
  const Brush pageBrush = canvas.SelectBrush(HollowBrush());
  canvas.Rectangle({x0, y0, x0 + 4 * b, y0 - 4 * b});
  for (double y : {y0 - b, y0 - 3 * b}) Line(canvas, {x0, y}, {x0 + 4 * b, y});
  Line(canvas, {x0, y0 - 2 * b}, {x0 + b, y0 - 2 * b});
  Line(canvas, {x0 + 3 * b, y0 - 2 * b}, {x0 + 4 * b, y0 - 2 * b});
  for (double x : {x0 + b, x0 + 3 * b}) Line(canvas, {x, y0}, {x, y0 - 4 * b});
  Line(canvas, {x0 + 2 * b, y0}, {x0 + 2 * b, y0 - b});
  Line(canvas, {x0 + 2 * b, y0 - 3 * b}, {x0 + 2 * b, y0 - 4 * b});

  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kWhite);
  DrawWrappedText(canvas, {x0 + b + 10, y0 - b - 10, x0 + 3 * b - 10, y0 - 3 * b}, caption);

  // The lagna mark is drawn with the grid's pen.
  for (int sign = 0; sign < 12; ++sign) {
    const GridCell cell = kSouthIndianCells[sign];
    DrawChartCell(canvas, doc, placement, {x0 + cell.column * b, y0 - cell.row * b}, cellSize, sign,
                  /*lagnaMark=*/true);
  }
  canvas.SelectBrush(pageBrush);
  canvas.SelectPen(pagePen);
}

void DrawNorthChart(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft,
                    FirstHouseFrom firstHouse) {
  if (placement < 0 || placement >= kPlacementCount) return;
  const double x0 = topLeft.x, y0 = topLeft.y, u = kNorthUnit;
  const auto at = [&](double p, double q) { return Point{x0 + p * u, y0 - q * u}; };
  const auto box = [&](const GridBox& g) {
    return Box{x0 + g.left * u, y0 - g.top * u, x0 + g.right * u, y0 - g.bottom * u};
  };

  FillBox(canvas, box({0, 0, 10, 10}), kLightYellow);
  for (const GridBox& g : kNorthWhiteAreas) FillBox(canvas, box(g), kWhite);

  const Pen pagePen = canvas.SelectPen(SolidPen(2, kBlack));
  const Brush pageBrush = canvas.SelectBrush(HollowBrush());
  for (double p : {4, 6}) Line(canvas, at(p, 0), at(p, 10));
  for (double q : {4, 6}) Line(canvas, at(0, q), at(10, q));
  for (const GridBox& s : kNorthSegments) Line(canvas, at(s.left, s.top), at(s.right, s.bottom));
  for (const auto& step : kNorthSteps)
    Polyline(canvas,
             {at(step[0].p, step[0].q), at(step[1].p, step[1].q), at(step[2].p, step[2].q), at(step[3].p, step[3].q)});
  canvas.Ellipse(box({3, 3, 7, 7}));
  canvas.SelectBrush(pageBrush);
  canvas.SelectPen(pagePen);

  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kWhite);
  DrawWrappedText(canvas, {x0 + 298, y0 - 374, x0 + 662, y0 - 576}, caption);

  const int firstSign = doc.bodies[ReferenceBody(firstHouse)].placements[placement].sign % 12;
  for (int h = 0; h < 12; ++h) {
    const int sign = (firstSign + h) % 12;
    const HouseLabel& label = kNorthHouseLabels[h];
    canvas.SetTextColour(label.colour);
    canvas.SetTextBackground(label.background);
    DrawWrappedText(canvas, {x0 + label.left, y0 - label.top, x0 + label.right, y0 - label.bottom},
                    Format("%d\n%s", sign + 1, kSignInfo[sign].abbreviation));
  }
  for (int h = 0; h < 12; ++h) {
    const GridPoint cell = kNorthCells[h];
    DrawChartCell(canvas, doc, placement, at(cell.p, cell.q), static_cast<int>(2 * u), (firstSign + h) % 12,
                  /*lagnaMark=*/false);
  }
}

}  // namespace tarkon
