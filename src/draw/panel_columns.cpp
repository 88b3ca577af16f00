/*
 * Reduces a body record or a special-point record to the same set of columns, so that one routine
 * can print the rows of both.
 */
#include "draw/panel_columns.h"

#include <string>

#include "chart/chart_names.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {

PositionColumns ColumnsOf(const CPlanet& body) {
  return {body.sign,        body.degree,    body.minute, body.seconds,        body.house,
          body.navamsaSign, body.nakshatra, body.pada,   body.retrograde != 0};
}

PositionColumns ColumnsOf(const SpecialPoint& point) {
  // The retrograde flag is fixed at false, so a row drawn with the mark shown gets the blank.
  return {point.sign,        point.degrees,   point.minutes, point.seconds, point.house,
          point.navamsaSign, point.nakshatra, point.pada,    false};
}

void DrawPositionColumns(Canvas& canvas, const PositionColumns& c, RetrogradeMark mark, Point position) {
  std::string text = FormatNatalPositionTenths(c.sign, c.degree, c.minute, c.seconds);
  if (mark == RetrogradeMark::Shown) text += c.retrograde ? "R" : " ";
  const double x = position.x, y = position.y;
  canvas.TextAt({x, y}, text);
  // Stored from 0 and printed from 1: house 0 gives H01, house 11 gives H12.
  canvas.TextAt({x + 320, y}, Format("H%02d", WrapIndex(c.house, 12) + 1));
  // Wrapped once for two table lookups: the abbreviation here and the pada's lord below.
  const int navamsaSign = WrapIndex(c.navamsaSign, 12);
  canvas.TextAt({x + 420, y}, kSignInfo[navamsaSign].abbreviation);
  canvas.TextAt({x + 520, y}, kNakshatraInfo[WrapIndex(c.nakshatra, 27)].code);
  canvas.TextAt({x + 610, y}, FormatNakshatraCode(c.nakshatra));
  canvas.TextAt({x + 760, y},
                Format("P%d(%s)", WrapIndex(c.pada, 4) + 1, BodyAbbreviation(kSignInfo[navamsaSign].lord)));
}

}  // namespace tarkon
