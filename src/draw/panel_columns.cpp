/*
 * Prints the position of a body or a special point as one table row. Both record types are first
 * reduced to the same PositionColumns, so one routine draws either. It formats the fields into
 * strings and hands them to DrawRowTexts, which fits each into its column.
 */
#include "draw/panel_columns.h"

#include <string>

#include "chart/chart_names.h"
#include "draw/panel_frame.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {

PositionColumns ColumnsOf(const CPlanet& body) {
  return {body.sign,        body.degree,    body.minute, body.seconds,        body.house,
          body.navamsaSign, body.nakshatra, body.pada,   body.retrograde != 0};
}

PositionColumns ColumnsOf(const SpecialPoint& point) {
  return {point.sign,        point.degrees,   point.minutes, point.seconds, point.house,
          point.navamsaSign, point.nakshatra, point.pada,    false};
}

void DrawPositionColumns(Canvas& canvas, const PositionColumns& c, RetrogradeMark mark, Point position, double right) {
  std::string text = FormatNatalPositionTenths(c.sign, c.degree, c.minute, c.seconds);
  if (mark == RetrogradeMark::Shown) text += c.retrograde ? "R" : " ";
  const int navamsaSign = WrapIndex(c.navamsaSign, 12);
  const std::string house = Format("H%02d", WrapIndex(c.house, 12) + 1);
  const std::string nakshatra = FormatNakshatraCode(c.nakshatra);
  // The stored pada counts from 0, so 2 prints as P3.
  const std::string pada = Format("P%d(%s)", WrapIndex(c.pada, 4) + 1, BodyAbbreviation(kSignInfo[navamsaSign].lord));
  // RowText only views its text, so the formatted strings stay in named locals that outlive the
  // drawing call.
  const RowText columns[] = {
      {0, text},
      {320, house},
      {420, kSignInfo[navamsaSign].abbreviation},
      {520, kNakshatraInfo[WrapIndex(c.nakshatra, 27)].code},
      {610, nakshatra},
      {760, pada},
  };
  DrawRowTexts(canvas, position.x, position.y, columns, right);
}

}  // namespace tarkon
