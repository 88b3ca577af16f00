#include "draw/wheel_rulership.h"

#include <array>
#include <cmath>
#include <numbers>

#include "chart/chart_tables.h"
#include "draw/wheel_geometry.h"

namespace tarkon {
namespace {

constexpr double kInnerRadius = 500;
constexpr double kArcEndRadius = 490;
constexpr Point kPageCentre{750, -750};

// A pair of arc ends mirrored in the vertical diameter, at `elevation`
// degrees above or below the horizontal one.
struct RulershipArc {
  double elevation;
  bool below;
};

// The screen-angle pairs (210, 330), (240, 300) below the centre and
// (30, 150), (60, 120) above it.
constexpr std::array<RulershipArc, 4> kArcs = {{{30, true}, {60, true}, {30, false}, {60, false}}};

struct LadderPlanet {
  int body;
  Point at;  // on the page with the wheel centred at (750, -750)
};

// clang-format off
constexpr std::array<LadderPlanet, 7> kLadderPlanets = {{
    {kSa, {750, -450}},
    {kJu, {750, -550}},
    {kMa, {750, -650}},
    {kVe, {750, -850}},
    {kMe, {750, -950}},
    {kMo, {600, -1100}},
    {kSu, {900, -1100}},
}};
// clang-format on

struct LadderSign {
  int sign;
  Box box;  // left, top, right, bottom as written; some are given bottom first
};

// clang-format off
constexpr std::array<LadderSign, 12> kLadderSigns = {{
    {0, {550, -740, 650, -695}},   // Ari
    {1, {550, -805, 650, -760}},   // Tau
    {7, {850, -740, 950, -695}},   // Sco
    {6, {850, -805, 950, -760}},   // Lib
    {11, {600, -600, 700, -555}},  // Pis
    {8, {800, -600, 900, -555}},   // Sag
    {10, {600, -417, 700, -372}},  // Aqu
    {9, {800, -417, 900, -372}},   // Cap
    {2, {600, -900, 700, -945}},   // Gem
    {5, {800, -900, 900, -945}},   // Vir
    {3, {650, -1050, 750, -1095}}, // Can
    {4, {750, -1050, 850, -1095}}, // Leo
}};
// clang-format on

Point Shifted(Point p, Point centre) { return {p.x - kPageCentre.x + centre.x, p.y - kPageCentre.y + centre.y}; }

Box Shifted(const Box& b, Point centre) {
  const double dx = centre.x - kPageCentre.x, dy = centre.y - kPageCentre.y;
  return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

}  // namespace

void DrawRulershipArcs(Canvas& canvas, Point centre) {
  canvas.SelectPen(SolidPen(1, kWheelGray));
  Line(canvas, {centre.x - kInnerRadius, centre.y}, {centre.x + kInnerRadius, centre.y});
  Line(canvas, {centre.x, centre.y - kInnerRadius}, {centre.x, centre.y + kInnerRadius});

  // Each arc touches the rays from the centre at its two ends, so its circle
  // has its centre on the vertical diameter at 490 / sin e and the radius
  // 490 cos e / sin e; the part drawn is the one nearest the chart's centre,
  // seen from the arc's centre within e degrees either side of the chart's
  // centre.
  for (const RulershipArc& arc : kArcs) {
    const double e = arc.elevation * std::numbers::pi / 180.0;
    const double distance = kArcEndRadius / std::sin(e);
    const double radius = kArcEndRadius * std::cos(e) / std::sin(e);
    const Point arcCentre{centre.x, arc.below ? centre.y - distance : centre.y + distance};
    const double towardsCentre = arc.below ? 90.0 : 270.0;
    canvas.Arc(arcCentre, radius, towardsCentre - arc.elevation, 2 * arc.elevation);
  }
}

void DrawRulershipLadder(Canvas& canvas, Point centre) {
  const Pen previousPen = canvas.SelectPen(SolidPen(1, kWheelGray));
  const Brush previousBrush = canvas.SelectBrush(SolidBrush(kWhite));
  canvas.SetTextColour(kWheelGray);
  canvas.SetTextBackground(kWhite);
  for (const LadderPlanet& planet : kLadderPlanets) {
    const Point at = Shifted(planet.at, centre);
    canvas.Ellipse(CircleBox(at, 35));
    CentredText(canvas, BoxAround(at, 25, 20), kBodyInfo[planet.body].abbreviation);
  }
  for (const LadderSign& sign : kLadderSigns)
    CentredText(canvas, Shifted(sign.box, centre), kSignInfo[sign.sign].abbreviation);
  canvas.SelectBrush(previousBrush);
  canvas.SelectPen(previousPen);
}

}  // namespace tarkon
