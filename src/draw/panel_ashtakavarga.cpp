// The ashtakavarga panel: the natal D-1 bindus before reduction, as nine
// small charts in the South Indian arrangement — the sarvashtakavarga (held
// by the lagna's record) and the bhinnashtakavargas of Sun .. Rahu.
#include <array>

#include "draw/palette.h"
#include "draw/panels.h"
#include "draw/south_indian_layout.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr double kBinduChartSize = 250;
// Cell edges of a bindu chart, from its top-left corner: four columns and
// rows of a quarter each, on whole units.
constexpr std::array<double, 5> kBinduEdges = {0, 62, 125, 188, 250};

// clang-format off
constexpr std::array<Point, 9> kBinduCharts = {{
    {1210, -1085}, {1470, -1085}, {1730, -1085},
    {1210, -1345}, {1470, -1345}, {1730, -1345},
    {1210, -1605}, {1470, -1605}, {1730, -1605},
}};
// clang-format on

// One bindu chart of `record` (kLa the sarvashtakavarga, Sun .. Rahu their
// own) at its top-left corner. In a body's chart the count of the sign the
// body stands in at birth is red.
void DrawBinduChart(Canvas& canvas, const CTKDoc& doc, int record, Point topLeft) {
  const double x = topLeft.x, y = topLeft.y, s = kBinduChartSize;
  const double q1 = kBinduEdges[1], q2 = kBinduEdges[2], q3 = kBinduEdges[3];
  const Brush brush = canvas.SelectBrush(SolidBrush(kLightYellow));
  canvas.Rectangle({x, y, x + s, y - s});
  canvas.SelectBrush(brush);
  for (double dy : {q1, q3}) Line(canvas, {x, y - dy}, {x + s, y - dy});
  Line(canvas, {x, y - q2}, {x + q1, y - q2});
  Line(canvas, {x + q3, y - q2}, {x + s, y - q2});
  for (double dx : {q1, q3}) Line(canvas, {x + dx, y}, {x + dx, y - s});
  Line(canvas, {x + q2, y}, {x + q2, y - q1});
  Line(canvas, {x + q2, y - q3}, {x + q2, y - s});

  const CPlanet& body = doc.bodies[record];
  const auto& bindus = body.placements[1].bindus;
  for (int sign = 0; sign < 12; ++sign) {
    const GridCell cell = kSouthIndianCells[sign];
    const bool ownPlace = record != kLa && body.sign == sign;
    canvas.SetTextColour(ownPlace ? kRed : kNavy);
    canvas.TextInBox({x + kBinduEdges[cell.column], y - kBinduEdges[cell.row], x + kBinduEdges[cell.column + 1],
                      y - kBinduEdges[cell.row + 1]},
                     Format("%d", bindus[sign]), TextLayout::Centred);
  }
}

}  // namespace

void DrawAshtakavargaPanel(Canvas& canvas, const CTKDoc& doc) {
  const Box header{1210, -1020, 1980, -1075};
  const Pen pagePen = canvas.SelectPen(NoPen());
  const Brush pageBrush = canvas.SelectBrush(SolidBrush(kLightYellow));
  canvas.Rectangle(header);
  canvas.SelectPen(SolidPen(1, kBlack));
  canvas.SelectBrush(HollowBrush());
  canvas.Rectangle(header);
  canvas.SelectBrush(pageBrush);

  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kDarkRed);
  canvas.TextAt({1220, -1030}, "Аштакаварга для D - 1");

  for (int record = kLa; record <= kRa; ++record) DrawBinduChart(canvas, doc, record, kBinduCharts[record]);
  canvas.SelectPen(pagePen);
}

}  // namespace tarkon
