#include "draw/wheel_aspects.h"

#include <cmath>
#include <numbers>

#include "draw/wheel.h"
#include "draw/wheel_geometry.h"

namespace tarkon {
namespace {

constexpr double kArrowRadius = 470;  // where the arrowhead's strokes end
constexpr double kArrowSpread = 1.5;  // degrees either side of the tip

// Relation codes: 1 a full planetary aspect, 3 a sign aspect, 4 both.
constexpr int kSignAspectOnly = 3;
bool IsPlanetaryAspect(int code) { return code == 1 || code == 4; }

constexpr std::uint8_t kMalefic = 1;

Pen AspectPen(AspectType type) {
  switch (type) {
    case AspectType::Mutual: return SolidPen(2, {30, 150, 30});
    case AspectType::Malefic: return SolidPen(2, {0, 0, 127});
    case AspectType::Benefic: return SolidPen(2, {255, 0, 0});
    case AspectType::SignOnly: break;
  }
  return DottedPen(kBlack);
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// The curve between the points at screen angles a and b on the aspect circle:
// the arc, inside it, of the circle that crosses it at right angles at both
// points. With δ half their separation along the shorter way, that circle's
// centre lies 500 / cos δ out in the direction of the midpoint and its radius
// is 500 tan δ; the arc spans 180 − 2δ degrees about the direction back to
// the chart's centre.
void DrawAspectCurve(Canvas& canvas, Point centre, double a, double b) {
  const double separation = std::remainder(b - a, 360.0);  // -180..180
  const double delta = std::abs(separation) / 2;
  if (delta == 0) return;  // one point: there is nothing to join
  const Point from = PolarPoint(centre, kAspectRadius, a), to = PolarPoint(centre, kAspectRadius, b);

  // Opposite bodies are joined by a diameter. So is a nearly opposite pair
  // whose arc would bulge less than half a page unit from its chord
  // (500 sin δ cos δ / (1 + sin δ)): the picture is the same, and the
  // orthogonal circle, whose radius grows without bound towards 90°, stays
  // within a few hundred thousand units.
  const double d = Radians(delta);
  const double bulge = kAspectRadius * std::sin(d) * std::cos(d) / (1 + std::sin(d));
  if (90.0 - delta < 1e-9 || bulge < 0.5) {
    Line(canvas, from, to);
    return;
  }
  const double middle = a + separation / 2;
  const double distance = kAspectRadius / std::cos(d);
  const Point arcCentre{centre.x + distance * std::cos(Radians(middle)),
                        centre.y + distance * std::sin(Radians(middle))};
  const double start = std::fmod(middle + 90.0 + delta, 360.0);
  canvas.Arc(arcCentre, kAspectRadius * std::tan(d), start, 180.0 - 2 * delta);
}

}  // namespace

std::optional<AspectType> PlanetaryAspect(const CTKDoc& doc, int aspected, int aspecting) {
  if (aspected == aspecting || !IsPlanetaryAspect(doc.bodies[aspected].relations[aspecting])) return std::nullopt;
  // The lagna casts no aspect back (its relations[0] is the house class, not
  // a relation code), and the nodes' aspects do not make a mutual pair.
  const bool canAnswer = aspected != kLa && aspected != kRa && aspected != kKe;
  if (canAnswer && IsPlanetaryAspect(doc.bodies[aspecting].relations[aspected]) &&
      kBodyInfo[aspected].nature != kBodyInfo[aspecting].nature)
    return AspectType::Mutual;
  return kBodyInfo[aspecting].nature == kMalefic ? AspectType::Malefic : AspectType::Benefic;
}

void DrawAspect(Canvas& canvas, Point centre, AspectType type, double aspectedLongitude, double aspectingLongitude) {
  const Pen previous = canvas.SelectPen(AspectPen(type));
  const double a = WheelAngle(aspectedLongitude);
  if (type != AspectType::SignOnly) {
    const Point tip = PolarPoint(centre, kAspectRadius, a);
    Line(canvas, tip, PolarPoint(centre, kArrowRadius, a - kArrowSpread));
    Line(canvas, tip, PolarPoint(centre, kArrowRadius, a + kArrowSpread));
  }
  DrawAspectCurve(canvas, centre, a, WheelAngle(aspectingLongitude));
  canvas.SelectPen(previous);
}

void DrawChartAspects(Canvas& canvas, const CTKDoc& doc, Point centre) {
  for (int i = kLa; i <= kKe; ++i)
    for (int j = i + 1; j <= kKe; ++j)
      if (doc.bodies[i].relations[j] == kSignAspectOnly)
        DrawAspect(canvas, centre, AspectType::SignOnly, doc.bodies[i].sidereal, doc.bodies[j].sidereal);

  for (int i = kLa; i <= kKe; ++i)
    for (int j = kSu; j <= kSa; ++j)
      if (const std::optional<AspectType> type = PlanetaryAspect(doc, i, j))
        DrawAspect(canvas, centre, *type, doc.bodies[i].sidereal, doc.bodies[j].sidereal);
}

}  // namespace tarkon
