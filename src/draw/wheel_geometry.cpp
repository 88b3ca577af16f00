/*
 * Turns sidereal longitudes into page points and supplies the strokes, boxes, discs and centred
 * texts the wheels are built from. A longitude becomes a screen angle and then a rounded point, so
 * strokes and labels placed by longitude share one orientation. The disc helpers change the
 * selected brush and do not put it back.
 */
#include "draw/wheel_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "draw/wheel.h"

namespace tarkon {

double WheelAngle(double longitude) {
  // 0 degrees Aries at the upper left, the zodiac running counterclockwise.
  const double angle = std::fmod(longitude + 150.0, 360.0);
  // fmod keeps the sign of its dividend, so a longitude below -150 comes out negative: -200 gives
  // -50, then 310.
  return angle < 0 ? angle + 360.0 : angle;
}

Point RoundedPoint(Point p) { return {std::round(p.x), std::round(p.y)}; }

Point PolarPoint(Point centre, double radius, double angleDegrees) {
  const double a = angleDegrees * std::numbers::pi / 180.0;
  return RoundedPoint({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
}

Point LongitudePoint(Point centre, double radius, double longitude) {
  return PolarPoint(centre, radius, WheelAngle(longitude));
}

void RadialStroke(Canvas& canvas, Point centre, double outerRadius, double length, double longitude) {
  Line(canvas, LongitudePoint(centre, outerRadius - length, longitude), LongitudePoint(centre, outerRadius, longitude));
}

Box BoxAround(Point p, double halfWidth, double halfHeight) {
  return {p.x - halfWidth, p.y + halfHeight, p.x + halfWidth, p.y - halfHeight};
}

Box CircleBox(Point p, double radius) { return BoxAround(p, radius, radius); }

Box NormalisedBox(const Box& box) {
  // With y upwards the larger y is the top: {550, -740, 650, -695} becomes {550, -695, 650, -740}.
  return {std::min(box.left, box.right), std::max(box.top, box.bottom), std::max(box.left, box.right),
          std::min(box.top, box.bottom)};
}

void FilledCircle(Canvas& canvas, Point centre, double radius, Rgb fill) {
  canvas.SelectBrush(SolidBrush(fill));
  canvas.Ellipse(CircleBox(centre, radius));
}

void DrawRing(Canvas& canvas, Point centre, double outer, double inner) {
  FilledCircle(canvas, centre, outer, kLightYellow);
  // Drawn second because it covers the middle of the outer disc; white stays selected.
  FilledCircle(canvas, centre, inner, kWhite);
}

void CentredText(Canvas& canvas, const Box& box, std::string_view text) {
  canvas.TextInBox(NormalisedBox(box), text, TextLayout::Centred);
}

}  // namespace tarkon
