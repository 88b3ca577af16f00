// The labels of a wheel's bodies: apart where the bodies are, fanned out in
// the bodies' order where they crowd, as little as keeps them apart.
#include "draw/wheel_labels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "draw/wheel.h"
#include "support/recording_canvas.h"

namespace tarkon {
namespace {

// The angle from a to b counterclockwise, 0..360.
double Ahead(double a, double b) {
  const double d = std::fmod(b - a, 360.0);
  return d < 0 ? d + 360 : d;
}

TEST(WheelLabels, SeparationOfTwoLabelCircles) {
  // Circles of 35 with 4 units between them: a chord of 74 on the ring.
  EXPECT_NEAR(LabelSeparation(666, 35, 4), 2 * std::asin(37.0 / 666) * 180 / M_PI, 1e-12);
  EXPECT_NEAR(LabelSeparation(666, 35, 4), 6.37, 0.01);
  EXPECT_NEAR(LabelSeparation(362, 35, 4), 11.73, 0.01);
}

TEST(WheelLabels, CrowdedLabelsSpreadEvenlyAboutTheirMean) {
  struct Case {
    const char* what;
    std::vector<double> longitudes, labels;
  };
  // clang-format off
  const Case kCases[] = {
      {"apart: where the bodies are", {10, 100, 200}, {10, 100, 200}},
      {"two in one degree: either side of it", {100, 100}, {97, 103}},
      {"three close: about their mean", {50, 51, 52}, {45, 51, 57}},
      {"across 0 Aries: in order round the ring", {359, 1, 358, 0}, {356.5, 8.5, 350.5, 2.5}},
      {"one crowd pushing into the next: the two merge", {10, 10, 20, 20}, {6, 12, 18, 24}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const std::vector<double> labels = SpreadLabelLongitudes(c.longitudes, 6);
    ASSERT_EQ(labels.size(), c.labels.size()) << c.what;
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_NEAR(labels[i], c.labels[i], 1e-9) << c.what << " " << i;
  }
}

// Thirteen bodies, eight of them within 16 degrees: each label at least the
// separation from its neighbours, in the bodies' order round the ring.
TEST(WheelLabels, ACrowdKeepsItsOrderAndItsDistance) {
  const std::vector<double> longitudes = {278,   292.5, 295.1, 289.3, 293.4, 295.3, 294.7,
                                          280.5, 114.8, 294.8, 125.7, 200.1, 196.3};
  const double separation = 6.37;
  const std::vector<double> labels = SpreadLabelLongitudes(longitudes, separation);
  std::vector<size_t> byLongitude(longitudes.size()), byLabel(longitudes.size());
  for (size_t i = 0; i < longitudes.size(); ++i) byLongitude[i] = byLabel[i] = i;
  std::stable_sort(byLongitude.begin(), byLongitude.end(),
                   [&](size_t a, size_t b) { return longitudes[a] < longitudes[b]; });
  std::stable_sort(byLabel.begin(), byLabel.end(), [&](size_t a, size_t b) { return labels[a] < labels[b]; });
  // The same order round the ring, from the body after the widest gap.
  const auto start = std::find(byLabel.begin(), byLabel.end(), byLongitude[0]) - byLabel.begin();
  for (size_t i = 0; i < byLabel.size(); ++i) EXPECT_EQ(byLabel[(start + i) % byLabel.size()], byLongitude[i]) << i;
  for (size_t i = 0; i < byLabel.size(); ++i) {
    const double gap = Ahead(labels[byLabel[i]], labels[byLabel[(i + 1) % byLabel.size()]]);
    EXPECT_GE(gap, separation - 1e-9) << i;
  }
  // Bodies far from the crowd keep their places.
  EXPECT_DOUBLE_EQ(labels[8], 114.8);
  EXPECT_DOUBLE_EQ(labels[10], 125.7);
}

// On the large wheel: the lagna at Lib 21°53' and Mercury at Lib 21°15'
// (the circular page of 27.11.1986). The dots stay at the longitudes, the
// labels move apart along their ring, and a thin leader in the body's
// colour joins each dot to its label.
TEST(WheelLabels, FannedLabelsOnTheLargeWheelHaveLeadersFromTheirDots) {
  CTKDoc doc;
  for (int b = 0; b <= kPl; ++b) doc.bodies[b].sidereal = 15.0 * b;  // the others apart, 0 .. 180
  doc.bodies[kLa].sidereal = 201.89;
  doc.bodies[kMe].sidereal = 201.25;
  testing::RecordingCanvas canvas;
  const Point centre{750, -750};
  DrawCircularChart(canvas, doc, centre);
  const auto at = [&](double radius, double longitude) {
    const double a = (longitude + 150) * std::numbers::pi / 180;
    return Point{std::round(centre.x + radius * std::cos(a)), std::round(centre.y + radius * std::sin(a))};
  };
  const auto circleAt = [&](Point p, double radius) {
    for (const testing::DrawCall* c : canvas.OfKind(testing::DrawOp::Ellipse))
      if (c->box == Box{p.x - radius, p.y + radius, p.x + radius, p.y - radius}) return c;
    return static_cast<const testing::DrawCall*>(nullptr);
  };
  const double separation = LabelSeparation(666, 35, 4);
  const double middle = (201.89 + 201.25) / 2;
  struct Case {
    int body;
    double longitude, label;
  };
  for (const Case& c : {Case{kLa, 201.89, middle + separation / 2}, Case{kMe, 201.25, middle - separation / 2}}) {
    EXPECT_NE(circleAt(at(600, c.longitude), 16), nullptr) << "the dot at the body's longitude";
    EXPECT_NE(circleAt(at(666, c.label), 35), nullptr) << "the label moved along its ring";
    const Pen leader = SolidPen(1, kBodyInfo[c.body].colour);
    EXPECT_TRUE(std::any_of(canvas.calls.begin(), canvas.calls.end(), [&](const testing::DrawCall& d) {
      return d.op == testing::DrawOp::Line && d.pen == leader && d.points[0] == at(600, c.longitude) &&
             d.points[1] == at(666, c.label);
    })) << c.body;
  }
}

}  // namespace
}  // namespace tarkon
