// The content of one sign's cell, shared by the South and the North Indian
// charts: the bodies standing in the sign, the arudha padas falling in it and
// the special lagnas and Mandi/Gulika in it.
#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "chart/chart_names.h"
#include "draw/cell_layout.h"
#include "draw/palette.h"
#include "draw/square_charts.h"

namespace tarkon {
namespace {

constexpr int kCellBodies = 10;  // the lagna and the nine grahas
// Up to this many bodies a cell names each in full on a line of its own;
// more go by their abbreviations, three to a line.
constexpr int kNamedBodies = 3;
constexpr int kAbbreviationsPerLine = 3;

// What the cell of `sign` shows in placement `placement`: every body in the
// sign by increasing longitude (its rank in the house), the special points
// in their order and the arudhas in house order.
CellContent ContentOf(const CTKDoc& doc, int placement, int sign) {
  std::array<std::pair<int, int>, kCellBodies> ranked{};  // (order, body)
  int count = 0;
  for (int b = kLa; b < kCellBodies; ++b) {
    const VargaPlacement& p = doc.bodies[b].placements[placement];
    if (p.sign == sign) ranked[count++] = {p.order, b};
  }
  std::sort(ranked.begin(), ranked.begin() + count);
  CellContent content;
  content.bodiesPerLine = count > kNamedBodies ? kAbbreviationsPerLine : 1;
  for (int i = 0; i < count; ++i) {
    const BodyInfo& info = kBodyInfo[ranked[i].second];
    content.bodies.emplace_back(count > kNamedBodies ? info.abbreviation : info.russianName);
  }
  for (int b = kBL; b <= kGk; ++b)
    if (doc.bodies[b].placements[placement].sign == sign) content.specialPoints.emplace_back(BodyAbbreviation(b));
  for (int h = 0; h < kHouseCount; ++h)
    if (doc.houses[h].stats[placement].arudha == sign) content.arudhas.emplace_back(kArudhaLabels[h]);
  return content;
}

Rgb BlockColour(CellBlock block) {
  switch (block) {
    case CellBlock::SpecialPoints: return kDarkRed;
    case CellBlock::Arudhas: return kArudhaGreen;
    case CellBlock::Bodies: break;
  }
  return kNavy;
}

}  // namespace

void DrawChartCell(Canvas& canvas, const CTKDoc& doc, int placement, Point topLeft, int size, int sign,
                   bool lagnaMark) {
  if (placement < 0 || placement >= kPlacementCount) return;
  sign = WrapIndex(sign, 12);
  const double x = topLeft.x, y = topLeft.y;
  const int rowHeight = size / 5;  // a whole number of units
  const double r = rowHeight;

  canvas.SetTextBackground(kLightYellow);
  if (lagnaMark && sign == doc.bodies[kLa].placements[placement].sign) {
    Line(canvas, {x, y - r}, {x + r, y});
    Line(canvas, {x, y - r + 10}, {x + r - 10, y});
  }

  const CellLayout layout = LayOutCell(canvas, topLeft, size, ContentOf(doc, placement, sign));
  const double previousSize = canvas.SetTextSize(layout.size);
  for (const CellText& line : layout.lines) {
    canvas.SetTextColour(BlockColour(line.block));
    canvas.TextInBox(line.box, line.text, line.layout);
  }
  canvas.SetTextSize(previousSize);
  canvas.SetTextBackground(kWhite);
}

}  // namespace tarkon
