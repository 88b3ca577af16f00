// The planet table: the natal positions of the lagna and the twelve bodies.
#include <array>

#include "draw/palette.h"
#include "draw/panel_columns.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"

namespace tarkon {
namespace {

constexpr std::array<RowText, 7> kHeader = {{
    {0, "Планета"},
    {160, "Pl"},
    {240, "Долгота"},
    {560, "Hm"},
    {660, "D-9"},
    {760, "Накшатра"},
    {1000, "Пада"},
}};

}  // namespace

void DrawPlanetTable(Canvas& canvas, const CTKDoc& doc, Point origin) {
  const double x = origin.x, y = origin.y;
  DrawPanelBox(canvas, {x - 10, y + 10, x + 1140, y - 700});
  // Rules under the header, after the lagna, Sun and Moon, and after Ketu.
  for (double dy : {45, 195, 545}) DrawRule(canvas, x - 10, x + 1140, y - dy);

  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kDarkRed);
  DrawRowTexts(canvas, x, y, kHeader);

  canvas.SetTextColour(kBlack);
  for (int b = kLa; b <= kPl; ++b) {
    const double rowY = y - 50 - 50 * b;
    const BodyInfo& info = kBodyInfo[b];
    canvas.TextAt({x, rowY}, info.russianName);
    canvas.TextAt({x + 160, rowY}, info.abbreviation);
    DrawPositionColumns(canvas, ColumnsOf(doc.bodies[b]), RetrogradeMark::Shown, {x + 240, rowY});
  }
}

}  // namespace tarkon
