// Aspects on the large wheel: which pen and arrowheads each pair gets, and
// the curves between them.
#include "draw/wheel_aspects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "draw/wheel.h"
#include "support/chart_fixture.h"
#include "support/recording_canvas.h"

namespace tarkon {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingCanvas;

constexpr Point kCentre{750, -750};
const Pen kGreen = SolidPen(2, {30, 150, 30});
const Pen kNavy = SolidPen(2, {0, 0, 127});
const Pen kRed = SolidPen(2, {255, 0, 0});

// Code of body j towards body i.
void SetCode(CTKDoc& doc, int j, int i, int code) { doc.bodies[i].relations[j] = code; }

Point OnAspectCircle(double longitude) {
  const double a = WheelAngle(longitude) * std::numbers::pi / 180;
  return {std::round(kCentre.x + 500 * std::cos(a)), std::round(kCentre.y + 500 * std::sin(a))};
}

// The lines of `pen` that start at the point at radius 500 on `longitude`:
// the two strokes of an arrowhead there.
int ArrowStrokesAt(const RecordingCanvas& canvas, const Pen& pen, double longitude) {
  int n = 0;
  for (const DrawCall* l : canvas.OfKind(DrawOp::Line)) n += l->pen == pen && l->points[0] == OnAspectCircle(longitude);
  return n;
}

int CallsIn(const RecordingCanvas& canvas, const Pen& pen) {
  int n = 0;
  for (const DrawCall& c : canvas.calls) n += (c.op == DrawOp::Line || c.op == DrawOp::Arc) && c.pen == pen;
  return n;
}

TEST(PlanetaryAspect, TypeByMutualityAndNature) {
  struct Case {
    int aspected, aspecting, codeTowardsAspected, codeBack;
    std::optional<AspectType> type;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kJu, kSu, 1, 1, AspectType::Mutual},    // malefic and benefic aspect each other
      {kSu, kJu, 4, 1, AspectType::Mutual},
      {kSa, kMa, 1, 4, AspectType::Malefic},   // both malefic: no green
      {kMa, kSa, 4, 1, AspectType::Malefic},
      {kMe, kMo, 1, 1, AspectType::Benefic},   // both benefic
      {kJu, kSu, 1, 0, AspectType::Malefic},   // one way only
      {kJu, kSu, 1, 3, AspectType::Malefic},   // answered by a sign aspect only
      {kVe, kJu, 4, 2, AspectType::Benefic},
      {kRa, kSu, 1, 1, AspectType::Malefic},   // the nodes never make a mutual pair
      {kKe, kJu, 1, 1, AspectType::Benefic},
      {kJu, kSu, 3, 1, std::nullopt},          // a sign aspect is no planetary aspect
      {kJu, kSu, 2, 2, std::nullopt},          // same sign
      {kJu, kSu, 0, 1, std::nullopt},
  };
  // clang-format on
  for (const Case& c : kCases) {
    CTKDoc doc;
    SetCode(doc, c.aspecting, c.aspected, c.codeTowardsAspected);
    SetCode(doc, c.aspected, c.aspecting, c.codeBack);
    EXPECT_EQ(PlanetaryAspect(doc, c.aspected, c.aspecting), c.type) << c.aspected << " from " << c.aspecting;
  }
}

TEST(PlanetaryAspect, TheLagnaAspectedByJupiterIsRedNeverGreen) {
  CTKDoc doc = NatalChartAt({{kLa, 10}, {kJu, 130}});
  SetCode(doc, kJu, kLa, 1);
  doc.bodies[kJu].relations[0] = 1;  // Jupiter's house class: a kendra, not an aspect
  EXPECT_EQ(PlanetaryAspect(doc, kLa, kJu), AspectType::Benefic);

  RecordingCanvas canvas;
  DrawChartAspects(canvas, doc, kCentre);
  EXPECT_EQ(ArrowStrokesAt(canvas, kRed, 10), 2);
  EXPECT_EQ(ArrowStrokesAt(canvas, kRed, 130), 0);
  EXPECT_EQ(CallsIn(canvas, kGreen), 0);
}

TEST(ChartAspects, MutualSunJupiterIsGreenWithArrowheadsAtBothEnds) {
  CTKDoc doc = NatalChartAt({{kSu, 20}, {kJu, 140}, {kMa, 200}, {kSa, 80}});
  SetCode(doc, kSu, kJu, 1);
  SetCode(doc, kJu, kSu, 1);
  SetCode(doc, kMa, kSa, 4);
  SetCode(doc, kSa, kMa, 1);
  RecordingCanvas canvas;
  DrawChartAspects(canvas, doc, kCentre);

  EXPECT_EQ(ArrowStrokesAt(canvas, kGreen, 20), 2);
  EXPECT_EQ(ArrowStrokesAt(canvas, kGreen, 140), 2);
  EXPECT_EQ(ArrowStrokesAt(canvas, kNavy, 200), 2);
  EXPECT_EQ(ArrowStrokesAt(canvas, kNavy, 80), 2);
  EXPECT_EQ(CallsIn(canvas, kRed), 0);
  // Each aspect drawn once per direction: two strokes and a curve.
  EXPECT_EQ(CallsIn(canvas, kGreen), 6);
  EXPECT_EQ(CallsIn(canvas, kNavy), 6);
}

TEST(ChartAspects, ArrowheadStrokesReachRadius470OneAndAHalfDegreesAside) {
  CTKDoc doc = NatalChartAt({{kMo, 60}, {kVe, 240}});  // the Moon at screen 210°
  SetCode(doc, kVe, kMo, 1);
  RecordingCanvas canvas;
  DrawChartAspects(canvas, doc, kCentre);
  const auto lines = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(lines.size(), 3u);
  // 500 at 210°: (317, −1000); 470 at 208.5° and 211.5°: (337, −974) and (349, −996).
  EXPECT_EQ(lines[0]->points[0], (Point{317, -1000}));
  EXPECT_EQ(lines[0]->points[1], (Point{337, -974}));
  EXPECT_EQ(lines[1]->points[1], (Point{349, -996}));
  EXPECT_EQ(lines[0]->pen, kRed);
}

TEST(ChartAspects, OppositeBodiesAreJoinedByADiameter) {
  CTKDoc doc = NatalChartAt({{kMo, 10}, {kSa, 190}});
  SetCode(doc, kSa, kMo, 1);
  RecordingCanvas canvas;
  DrawChartAspects(canvas, doc, kCentre);
  EXPECT_TRUE(canvas.OfKind(DrawOp::Arc).empty());
  const auto lines = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(lines.size(), 3u);  // the arrowhead and the line
  const DrawCall& line = *lines[2];
  EXPECT_EQ(line.points[0], OnAspectCircle(10));
  EXPECT_EQ(line.points[1], OnAspectCircle(190));
  EXPECT_EQ(line.points[0].x + line.points[1].x, 2 * kCentre.x);  // through the centre
  EXPECT_EQ(line.points[0].y + line.points[1].y, 2 * kCentre.y);
}

TEST(ChartAspects, SignAspectsOnlyAreDottedWithoutArrowheads) {
  CTKDoc doc = NatalChartAt({{kLa, 5}, {kMe, 95}, {kVe, 125}});
  SetCode(doc, kMe, kLa, 3);  // lagna and Mercury: a sign aspect only
  SetCode(doc, kVe, kLa, 4);  // lagna and Venus: both kinds, drawn as the planetary one
  RecordingCanvas canvas;
  DrawChartAspects(canvas, doc, kCentre);
  int dotted = 0;
  for (const DrawCall& c : canvas.calls) {
    if (c.pen.style != PenStyle::Dotted) continue;
    ++dotted;
    EXPECT_EQ(c.op, DrawOp::Arc);
    EXPECT_EQ(c.pen, DottedPen(kBlack));
  }
  EXPECT_EQ(dotted, 1);
  EXPECT_EQ(ArrowStrokesAt(canvas, kRed, 5), 2);  // Venus on the lagna
}

// The aspect curve meets the circle of radius 500 at right angles at both
// bodies' points and bulges towards the centre.
TEST(AspectCurve, ArcIsOrthogonalToTheAspectCircleThroughBothPoints) {
  struct Case {
    double from, to;
  };
  constexpr Case kCases[] = {{0, 90}, {90, 0}, {350, 20}, {100, 250}, {10, 189}, {300, 330}};
  for (const Case& c : kCases) {
    RecordingCanvas canvas;
    DrawAspect(canvas, kCentre, AspectType::SignOnly, c.from, c.to);
    const auto arcs = canvas.OfKind(DrawOp::Arc);
    ASSERT_EQ(arcs.size(), 1u) << c.from << "-" << c.to;
    const DrawCall& arc = *arcs[0];
    const double dx = arc.points[0].x - kCentre.x, dy = arc.points[0].y - kCentre.y;
    EXPECT_NEAR(dx * dx + dy * dy, 500.0 * 500 + arc.radius * arc.radius, 1e-6 * (dx * dx + dy * dy));
    const auto end = [&](double angle) {
      const double a = angle * std::numbers::pi / 180;
      return Point{arc.points[0].x + arc.radius * std::cos(a), arc.points[0].y + arc.radius * std::sin(a)};
    };
    const Point ends[2] = {end(arc.start), end(arc.start + arc.sweep)};
    const Point expected[2] = {OnAspectCircle(c.from), OnAspectCircle(c.to)};
    const bool forward = std::hypot(ends[0].x - expected[0].x, ends[0].y - expected[0].y) < 1;
    for (int k = 0; k < 2; ++k) {
      const Point& want = expected[forward ? k : 1 - k];
      EXPECT_LT(std::hypot(ends[k].x - want.x, ends[k].y - want.y), 1.0) << c.from << "-" << c.to;
    }
    const Point middle = end(arc.start + arc.sweep / 2);
    EXPECT_LT(std::hypot(middle.x - kCentre.x, middle.y - kCentre.y), 500.0) << c.from << "-" << c.to;
    EXPECT_GT(arc.sweep, 0);
  }
  // A quarter apart: the circle of radius 500 centred 500·√2 out towards the
  // midpoint at screen angle 195°, a quarter of it drawn.
  RecordingCanvas canvas;
  DrawAspect(canvas, kCentre, AspectType::SignOnly, 0, 90);
  const DrawCall& arc = *canvas.OfKind(DrawOp::Arc).at(0);
  EXPECT_NEAR(arc.radius, 500, 1e-9);
  EXPECT_NEAR(arc.sweep, 90, 1e-9);
  EXPECT_NEAR(arc.points[0].x, 750 + 500 * std::sqrt(2.0) * std::cos(195 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR(arc.points[0].y, -750 + 500 * std::sqrt(2.0) * std::sin(195 * std::numbers::pi / 180), 1e-9);
}

TEST(AspectCurve, NearlyOppositePairsNeverMakeAnOverflowingCircle) {
  for (const double gap : {0.0, 1e-12, 2e-9, 1e-6, 1e-3, 0.05, 0.5, 1.0, 3.0}) {
    RecordingCanvas canvas;
    DrawAspect(canvas, kCentre, AspectType::SignOnly, 40, 220 - gap);
    for (const DrawCall* arc : canvas.OfKind(DrawOp::Arc)) {
      EXPECT_LT(arc->radius, 1e6) << gap;
      EXPECT_LT(std::abs(arc->points[0].x), 1e6) << gap;
      EXPECT_LT(std::abs(arc->points[0].y), 1e6) << gap;
    }
    // Exactly and nearly opposite (within 1e-9° of a half separation of 90°):
    // the straight diameter.
    if (gap <= 2e-9) {
      EXPECT_TRUE(canvas.OfKind(DrawOp::Arc).empty()) << gap;
      EXPECT_EQ(canvas.OfKind(DrawOp::Line).size(), 1u) << gap;
    }
    EXPECT_EQ(canvas.OfKind(DrawOp::Arc).size() + canvas.OfKind(DrawOp::Line).size(), 1u) << gap;
  }
  // A degree short of opposite the curve visibly bends, so it is an arc.
  RecordingCanvas canvas;
  DrawAspect(canvas, kCentre, AspectType::SignOnly, 40, 219);
  EXPECT_EQ(canvas.OfKind(DrawOp::Arc).size(), 1u);
}

}  // namespace
}  // namespace tarkon
