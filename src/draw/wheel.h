// The circular chart: the large wheel of the circular main page with
// nakshatras, padas, element marks, the rulership ladder, house numbers,
// aspects and bodies, and the small wheel of the transit and divisional charts.
#pragma once

#include <string_view>

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

// The large wheel of the natal D-1 chart centred at `centre` ((750, -750) on the page).
void DrawCircularChart(Canvas& canvas, const CTKDoc& doc, Point centre);

// The small wheel of placement `placement` (0 the transit chart, 1..24 the
// divisional charts) with its top-left corner at `topLeft`; the wheel is 600
// units across, centred at topLeft + (300, -300).
void DrawSmallWheel(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft);

// The screen angle in degrees (counterclockwise from the positive x axis) at
// which a sidereal longitude is drawn: 0 degrees Aries lies at 150 degrees.
double WheelAngle(double longitude);

}  // namespace tarkon
