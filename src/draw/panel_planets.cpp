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

constexpr double kPositionColumn = 240;
constexpr double kRight = 1140;  // the box's right edge from the origin

}  // namespace

void DrawPlanetTable(Canvas& canvas, const CTKDoc& doc, Point origin) {
  const double x = origin.x, y = origin.y;
  DrawPanelBox(canvas, {x - 10, y + 10, x + kRight, y - 700});
  // Rules under the header, after the lagna, Sun and Moon, and after Ketu.
  for (double dy : {45, 195, 545}) DrawRule(canvas, x - 10, x + kRight, y - dy);

  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kDarkRed);
  DrawRowTexts(canvas, x, y, kHeader, x + kRight);

  canvas.SetTextColour(kBlack);
  for (int b = kLa; b <= kPl; ++b) {
    const double rowY = y - 50 - 50 * b;
    const BodyInfo& info = kBodyInfo[b];
    const RowText names[] = {{0, info.russianName}, {160, info.abbreviation}};
    DrawRowTexts(canvas, x, rowY, names, x + kPositionColumn);
    DrawPositionColumns(canvas, ColumnsOf(doc.bodies[b]), RetrogradeMark::Shown, {x + kPositionColumn, rowY},
                        x + kRight);
  }
}

}  // namespace tarkon
