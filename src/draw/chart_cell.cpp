// The content of one sign's cell, shared by the South and the North Indian
// charts: the bodies standing in the sign, the arudha padas falling in it and
// the special lagnas and Mandi/Gulika in it.
#include <array>
#include <string>

#include "chart/chart_names.h"
#include "draw/palette.h"
#include "draw/square_charts.h"

namespace tarkon {
namespace {

constexpr int kCellBodies = 10;  // the lagna and the nine grahas

// Up to three lines of body text, filled by the bodies' rank in the house.
using CellLines = std::array<std::string, 3>;

// With more than three bodies their abbreviations go three to a line, in
// order of longitude; with up to three each body has a line of its own and
// its full Russian name.
CellLines BodyLines(const CTKDoc& doc, int placement, int sign, int occupants) {
  std::array<std::string, kCellBodies> byOrder{};
  for (int b = kLa; b < kCellBodies; ++b) {
    const VargaPlacement& p = doc.bodies[b].placements[placement];
    if (p.sign != sign || p.order >= kCellBodies) continue;
    byOrder[p.order] = occupants > 3 ? kBodyInfo[b].abbreviation : kBodyInfo[b].russianName;
  }
  CellLines lines{};
  if (occupants <= 3) {
    for (int i = 0; i < 3; ++i) lines[i] = byOrder[i];
    return lines;
  }
  for (int i = 0; i < kCellBodies; ++i) {
    if (byOrder[i].empty() || i / 3 >= 3) continue;
    std::string& line = lines[i / 3];
    if (!line.empty()) line += ' ';
    line += byOrder[i];
  }
  return lines;
}

// Labels joined by single blanks.
void AppendLabel(std::string& joined, const char* label) {
  if (!joined.empty()) joined += ' ';
  joined += label;
}

}  // namespace

void DrawChartCell(Canvas& canvas, const CTKDoc& doc, int placement, Point topLeft, int size, int sign,
                   bool lagnaMark) {
  if (placement < 0 || placement >= kPlacementCount) return;
  sign = WrapIndex(sign, 12);
  const double x = topLeft.x, y = topLeft.y, d = size;
  const int rowHeight = size / 5;  // a whole number of units
  const double r = rowHeight;

  // The occupants are counted by the house the sign forms from the lagna of
  // the chart shown, whatever sign heads a North Indian chart.
  const int lagnaSign = doc.bodies[kLa].placements[placement].sign;
  const int house = (sign - lagnaSign + 24) % 12;
  const int n = doc.houses[house].stats[placement].occupants;

  canvas.SetTextBackground(kLightYellow);
  if (lagnaMark && sign == lagnaSign) {
    Line(canvas, {x, y - r}, {x + r, y});
    Line(canvas, {x, y - r + 10}, {x + r - 10, y});
  }

  // Rows of the body text, as (top, bottom) in rows below the cell's top.
  struct Rows {
    double top, bottom;
  };
  std::array<Rows, 3> rows{};
  int lineCount = 0;
  if (n == 1) {
    rows[0] = {2, 3};
    lineCount = 1;
  } else if (n == 2 || (n >= 4 && n <= 6)) {
    rows[0] = {1.5, 2.5};
    rows[1] = {2.5, 3.5};
    lineCount = 2;
  } else if (n == 3 || (n >= 7 && n <= 9)) {
    rows = {{{1, 2}, {2, 3}, {3, 4}}};
    lineCount = 3;
  }
  // Ten bodies in one sign leave no room for names: the cell shows only its labels.
  if (lineCount > 0) {
    const CellLines lines = BodyLines(doc, placement, sign, n);
    canvas.SetTextColour(kNavy);
    for (int i = 0; i < lineCount; ++i) {
      if (lines[i].empty()) continue;
      canvas.TextInBox({x, y - rows[i].top * r, x + d, y - rows[i].bottom * r}, lines[i], TextLayout::Centred);
    }
  }

  std::string arudhas;
  for (int h = 0; h < kHouseCount; ++h)
    if (doc.houses[h].stats[placement].arudha == sign) AppendLabel(arudhas, kArudhaLabels[h]);
  if (!arudhas.empty()) {
    canvas.SetTextColour(kArudhaGreen);
    canvas.TextInBox({x + 10, y - 4 * r, x + d - 10, y - 5 * r}, arudhas, TextLayout::Left);
  }

  std::string points;
  for (int b = kBL; b <= kGk; ++b)
    if (doc.bodies[b].placements[placement].sign == sign) AppendLabel(points, BodyAbbreviation(b));
  if (!points.empty()) {
    canvas.SetTextColour(kDarkRed);
    canvas.TextInBox({x + 10, y - 3, x + d - 10, y - r - 3}, points, TextLayout::Right);
  }

  canvas.SetTextBackground(kWhite);
}

}  // namespace tarkon
