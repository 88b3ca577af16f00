// The position columns of the panel rows: a body's or a special point's
// position in its sign, house, navamsa, nakshatra with its lord, and pada
// with the lord of its navamsa sign.
#pragma once

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

// What the columns print, read from a body record or a special-point record.
struct PositionColumns {
  int sign = 0;
  int degree = 0;
  int minute = 0;
  double seconds = 0;
  int house = 0;        // natal D-1, 0..11
  int navamsaSign = 0;  // the D-9 sign
  int nakshatra = 0;    // 0..26
  int pada = 0;         // 0..3
  bool retrograde = false;
};

PositionColumns ColumnsOf(const CPlanet& body);
PositionColumns ColumnsOf(const SpecialPoint& point);

// Whether the position is followed by the retrograde mark ("R", or one blank).
enum class RetrogradeMark { Omitted, Shown };

// Draws the columns of one row, the position at `position` and the others at
// their fixed offsets from it: house +320, navamsa +420, nakshatra +520, its
// number and lord +610, pada and lord +760, the last reaching to `right` (the
// table's edge).
void DrawPositionColumns(Canvas& canvas, const PositionColumns& columns, RetrogradeMark mark, Point position,
                         double right);

}  // namespace tarkon
