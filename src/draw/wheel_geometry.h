// Polar geometry shared by the wheels: points at a radius and screen angle
// around a centre, radial strokes, and the boxes texts are centred in.
//
// Computed points are rounded to the nearest whole page unit (0.1 mm):
// rounding, unlike truncation, keeps the picture symmetric about the wheel's
// centre, and it keeps the drawn coordinates free of floating-point dust.
// Arcs keep their exact centre, radius and angles, so that an arc still runs
// through the end points it was computed for.
#pragma once

#include "draw/canvas.h"
#include "draw/palette.h"

namespace tarkon {

// Colours of the wheels beside the light yellow of every chart.
inline constexpr Rgb kWheelGray{150, 150, 150};
inline constexpr Rgb kLabelYellow{255, 255, 150};

// `p` with both coordinates rounded to whole page units.
Point RoundedPoint(Point p);

// The point at `radius` and screen angle `angleDegrees` (counterclockwise
// from the positive x axis) around `centre`, rounded.
Point PolarPoint(Point centre, double radius, double angleDegrees);

// The point at `radius` on the ray of sidereal longitude `longitude`.
Point LongitudePoint(Point centre, double radius, double longitude);

// The radial stroke of the wheels: from radius outerRadius − length out to
// outerRadius on the ray of `longitude`, in the selected pen.
void RadialStroke(Canvas& canvas, Point centre, double outerRadius, double length, double longitude);

// The box reaching halfWidth left and right and halfHeight above and below p.
Box BoxAround(Point p, double halfWidth, double halfHeight);

// The bounding box of the circle of `radius` around p.
Box CircleBox(Point p, double radius);

// The same box with left <= right and top >= bottom (top is the upper edge,
// y upwards), whichever order its corners were given in.
Box NormalisedBox(const Box& box);

// The circle of `radius` around `centre` in the selected pen, filled with
// `fill`; the brush stays selected.
void FilledCircle(Canvas& canvas, Point centre, double radius, Rgb fill);

// A ring of the wheels: the disc of `outer` filled light yellow, then the
// disc of `inner` over it filled white.
void DrawRing(Canvas& canvas, Point centre, double outer, double inner);

// Centres `text` on one line in the normalised `box`.
void CentredText(Canvas& canvas, const Box& box, std::string_view text);

}  // namespace tarkon
