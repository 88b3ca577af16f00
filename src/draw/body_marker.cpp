/*
 * Draws one body on a wheel from the rim point at its longitude, with the dot over the stroke and
 * the text over its label circle.
 */
#include "draw/body_marker.h"

#include "chart/chart_tables.h"
#include "draw/wheel_geometry.h"

namespace tarkon {
namespace {

constexpr double kStrokeLength = 100;
constexpr double kDotRadius = 16;
// The circle's inner edge is 66 - 35 = 31 units from the rim; the dot reaches 16, so 15 units stay
// free.
constexpr double kLabelOffset = 66;  // from the rim out to the label circle's centre
constexpr double kLabelRadius = 35;

Rgb BodyColour(int body) {
  return body >= 0 && body < static_cast<int>(kBodyInfo.size()) ? kBodyInfo[body].colour : kBlack;
}

}  // namespace

void DrawBodyMarker(Canvas& canvas, int body, double radius, Point centre, double longitude) {
  const Rgb colour = BodyColour(body);
  RadialStroke(canvas, centre, radius, kStrokeLength, longitude);

  const Brush previous = canvas.SelectBrush(SolidBrush(colour));
  canvas.Ellipse(CircleBox(LongitudePoint(centre, radius, longitude), kDotRadius));

  const Point label = LongitudePoint(centre, radius + kLabelOffset, longitude);
  FilledCircle(canvas, label, kLabelRadius, kLabelYellow);
  canvas.SetTextColour(colour);
  // Text backgrounds are opaque, so this one must match the circle's fill.
  canvas.SetTextBackground(kLabelYellow);
  CentredText(canvas, BoxAround(label, 25, 20), BodyAbbreviation(body));
  canvas.SelectBrush(previous);
}

}  // namespace tarkon
