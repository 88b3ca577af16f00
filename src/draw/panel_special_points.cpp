// The tables of the computed points: the special lagnas with Mandi and
// Gulika and fourteen sahamas (South Indian page), and the upagrahas
// (circular page).
#include "draw/palette.h"
#include "draw/panel_columns.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "draw/text_fit.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

// The sahamas shown, Punya .. Vivaha: the first fourteen of the table.
constexpr int kShownSahamas = 14;
// The upagrahas: the five of the Sun (Dhuma .. Upaketu) and the four of the
// day parts (Kala .. Yamaghantaka), which follow them in the table.
constexpr int kUpagrahaCount = 9;

// One row of the special-points table: name, label and the position columns.
void DrawPointRow(Canvas& canvas, int record, const PositionColumns& columns, RetrogradeMark mark, double y) {
  const SpecialPointInfo& info = kSpecialPointInfo[record];
  const RowText names[] = {{60, info.russianName}, {220, info.abbreviation}};
  DrawRowTexts(canvas, 0, y, names, 300);
  DrawPositionColumns(canvas, columns, mark, {300, y}, 1200);
}

}  // namespace

void DrawSpecialPointsTable(Canvas& canvas, const CTKDoc& doc) {
  DrawPanelBox(canvas, {50, -1740, 1200, -2757});
  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kBlack);
  // The special lagnas are bodies 13..18, drawn from their body records as
  // the planets are (never retrograde, so the mark is a blank).
  for (int b = kBL; b <= kGk; ++b)
    DrawPointRow(canvas, b - kBL, ColumnsOf(doc.bodies[b]), RetrogradeMark::Shown, -1750 - 50.0 * (b - kBL));
  DrawRule(canvas, 50, 1200, -2045);
  for (int i = 0; i < kShownSahamas; ++i) {
    const int record = kFirstSahamaRecord + i;
    DrawPointRow(canvas, record, ColumnsOf(doc.specialPoints[record]), RetrogradeMark::Omitted, -2050 - 50.0 * i);
  }
}

void DrawUpagrahaTable(Canvas& canvas, const CTKDoc& doc) {
  DrawPanelBox(canvas, {40, -2330, 1190, -2820});
  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kBlack);
  for (int i = 0; i < kUpagrahaCount; ++i) {
    const int record = kFirstSunUpagrahaRecord + i;
    const double y = -2340 - 50.0 * i;
    FittedTextAt(canvas, {50, y}, kSpecialPointInfo[record].russianName, 290);
    DrawPositionColumns(canvas, ColumnsOf(doc.specialPoints[record]), RetrogradeMark::Omitted, {290, y}, 1190);
  }
}

}  // namespace tarkon
