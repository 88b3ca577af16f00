/*
 * Draws a body's mark on a wheel from three parts: stroke with optional leader, dot, and label.
 * Later parts cover earlier ones, so the order of calls matters. Each part puts back the pen or
 * brush it selects, but the label leaves its text colour and background set on the canvas.
 */
#include "draw/body_marker.h"

#include <cmath>

#include "chart/chart_tables.h"
#include "draw/wheel_geometry.h"

namespace tarkon {
namespace {

constexpr double kStrokeLength = 100;
constexpr double kDotRadius = 16;
// A label moved less than this (degrees) needs no leader: it still stands
// over its dot.
constexpr double kLeaderThreshold = 0.5;
constexpr double kLeaderWidth = 1;

// An index outside kBodyInfo gives black instead of reading past the table.
Rgb BodyColour(int body) {
  return body >= 0 && body < static_cast<int>(kBodyInfo.size()) ? kBodyInfo[body].colour : kBlack;
}

// The angle between two longitudes, 0..180.
double AngleBetween(double a, double b) {
  // Differences over 180 are taken the short way round: 359.8° and 0.2° differ by 359.6, which
  // becomes 0.4, so no leader is drawn across 0° Aries.
  const double d = std::fmod(std::abs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace

void DrawBodyMarker(Canvas& canvas, int body, double radius, Point centre, double longitude) {
  // The longitude is passed for the label too, so the angle is 0 and no leader appears.
  DrawBodyStroke(canvas, body, radius, centre, longitude, longitude, radius + kBodyLabelOffset);
  DrawBodyDot(canvas, body, radius, centre, longitude);
  DrawBodyLabel(canvas, body, radius + kBodyLabelOffset, centre, longitude);
}

void DrawBodyStroke(Canvas& canvas, int body, double radius, Point centre, double longitude, double labelLongitude,
                    double labelRing) {
  // Must come before the pen is changed below, since the stroke uses the caller's pen.
  RadialStroke(canvas, centre, radius, kStrokeLength, longitude);
  if (AngleBetween(longitude, labelLongitude) > kLeaderThreshold) {
    // Under the dot and the label circle, so only the part between them shows.
    const Pen pen = canvas.SelectPen(SolidPen(kLeaderWidth, BodyColour(body)));
    // On a ring kBodyLabelOffset outside the rim, at least 66 - 16 - 35 = 15 units of the leader
    // stay visible between dot and label circle.
    Line(canvas, LongitudePoint(centre, radius, longitude), LongitudePoint(centre, labelRing, labelLongitude));
    canvas.SelectPen(pen);
  }
}

void DrawBodyDot(Canvas& canvas, int body, double radius, Point centre, double longitude) {
  const Brush previous = canvas.SelectBrush(SolidBrush(BodyColour(body)));
  canvas.Ellipse(CircleBox(LongitudePoint(centre, radius, longitude), kDotRadius));
  canvas.SelectBrush(previous);
}

void DrawBodyLabel(Canvas& canvas, int body, double labelRing, Point centre, double labelLongitude) {
  const Rgb colour = BodyColour(body);
  const Brush previous = canvas.SelectBrush(SolidBrush(colour));
  const Point label = LongitudePoint(centre, labelRing, labelLongitude);
  FilledCircle(canvas, label, kBodyLabelRadius, kLabelYellow);
  canvas.SetTextColour(colour);
  canvas.SetTextBackground(kLabelYellow);
  CentredText(canvas, BoxAround(label, 25, 20), BodyAbbreviation(body));
  canvas.SelectBrush(previous);
}

}  // namespace tarkon
