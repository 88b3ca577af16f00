// The large and the small wheel: where bodies, houses, nakshatras and the
// rulership ladder are drawn, in which order and colours.
#include "draw/wheel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "draw/body_marker.h"
#include "draw/wheel_houses.h"
#include "support/recording_canvas.h"

namespace tarkon {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingCanvas;

constexpr Point kCentre{750, -750};
constexpr Rgb kLabel{255, 255, 150};
constexpr Rgb kPaleYellow{255, 255, 220};

// The centre of a box, whichever order its corners are in.
Point BoxCentre(const Box& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

// The body labels, in drawing order: the texts on the label circles' yellow.
std::vector<std::string> BodyLabels(const RecordingCanvas& canvas) {
  std::vector<std::string> out;
  for (const DrawCall* c : canvas.Texts())
    if (c->textBackground == kLabel) out.push_back(c->text);
  return out;
}

const DrawCall* LabelOf(const RecordingCanvas& canvas, const std::string& abbreviation) {
  for (const DrawCall* c : canvas.Texts())
    if (c->textBackground == kLabel && c->text == abbreviation) return c;
  return nullptr;
}

TEST(WheelAngle, ZeroAriesAtUpperLeftAndCounterclockwise) {
  struct Case {
    double longitude, angle;
  };
  constexpr Case kCases[] = {{0, 150}, {30, 180}, {90, 240}, {210, 0}, {300, 90}, {359.5, 149.5}};
  for (const Case& c : kCases) EXPECT_DOUBLE_EQ(WheelAngle(c.longitude), c.angle) << c.longitude;
}

TEST(BodyMarker, ABodyAtZeroAriesIsDrawnAt150Degrees) {
  RecordingCanvas canvas;
  canvas.SelectPen(SolidPen(3, kBlack));
  DrawBodyMarker(canvas, kSu, 600, kCentre, 0.0);

  // cos 150° = −0.8660, sin 150° = 0.5: radius 500 → (317, −500), 600 → (230, −450), 666 → (173, −417).
  const auto lines = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->points[0], (Point{317, -500}));
  EXPECT_EQ(lines[0]->points[1], (Point{230, -450}));

  const auto circles = canvas.OfKind(DrawOp::Ellipse);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0]->box, (Box{214, -434, 246, -466}));  // the dot, radius 16, in the Sun's colour
  EXPECT_EQ(circles[0]->brush, SolidBrush({255, 127, 0}));
  EXPECT_EQ(circles[1]->box, (Box{138, -382, 208, -452}));  // the label circle, radius 35
  EXPECT_EQ(circles[1]->brush, SolidBrush(kLabel));

  const DrawCall* label = canvas.FindText("Su");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->box, (Box{148, -397, 198, -437}));
  EXPECT_EQ(label->textColour, (Rgb{255, 127, 0}));
  EXPECT_EQ(label->textBackground, kLabel);
}

TEST(CircularChart, BodiesFromPlutoToTheLagnaSoTheLagnaIsOnTop) {
  CTKDoc doc;
  for (int b = 0; b <= kPl; ++b) doc.bodies[b].sidereal = 45.0;  // all in one degree
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  const std::vector<std::string> expected = {"Pl", "Ne", "Ur", "Ke", "Ra", "Sa", "Ve",
                                             "Ju", "Me", "Ma", "Mo", "Su", "La"};
  EXPECT_EQ(BodyLabels(canvas), expected);
  EXPECT_EQ(canvas.calls.back().text, "La");  // nothing is drawn over the lagna
}

TEST(CircularChart, BodiesStandOnTheSignRimAtTheirLongitudes) {
  CTKDoc doc;
  // The other bodies stand apart from these three and from each other, so no
  // label has to move aside.
  for (int b = 0; b <= kPl; ++b) doc.bodies[b].sidereal = 40.0 + 10.0 * b;
  doc.bodies[kMo].sidereal = 0.0;    // screen 150°
  doc.bodies[kSa].sidereal = 210.0;  // screen 0°: label at (750 + 666, −750)
  doc.bodies[kJu].sidereal = 300.0;  // screen 90°: label straight above the centre
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  struct Case {
    const char* body;
    Point label;
  };
  constexpr Case kCases[] = {{"Mo", {173, -417}}, {"Sa", {1416, -750}}, {"Ju", {750, -84}}};
  for (const Case& c : kCases) {
    const DrawCall* label = LabelOf(canvas, c.body);
    ASSERT_NE(label, nullptr) << c.body;
    EXPECT_EQ(BoxCentre(label->box), c.label) << c.body;
  }
}

TEST(CircularChart, EveryTextIsCentredInANormalisedBox) {
  CTKDoc doc;
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  for (const DrawCall* c : canvas.Texts()) {
    ASSERT_EQ(c->op, DrawOp::TextInBox) << c->text;
    EXPECT_EQ(c->layout, TextLayout::Centred) << c->text;
    EXPECT_LE(c->box.left, c->box.right) << c->text;
    EXPECT_GE(c->box.top, c->box.bottom) << c->text;
  }
  // The ladder's sign boxes, some written bottom first, as upper-edge-first boxes.
  const DrawCall* aries = canvas.FindText("Ari");
  ASSERT_NE(aries, nullptr);
  EXPECT_EQ(aries->box, (Box{550, -695, 650, -740}));
  EXPECT_EQ(aries->textColour, (Rgb{150, 150, 150}));
  const DrawCall* gemini = canvas.FindText("Gem");
  ASSERT_NE(gemini, nullptr);
  EXPECT_EQ(gemini->box, (Box{600, -900, 700, -945}));
  const DrawCall* centre = canvas.FindText("Р А Ш И");
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->box, (Box{650, -700, 850, -800}));
}

TEST(CircularChart, NakshatraCodesInTheMiddleOfTheirSpanColouredByGana) {
  CTKDoc doc;
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  struct Case {
    const char* code;
    Point at;  // radius 674 at screen angle 150 + 13°20' k + 6°40'
    Rgb colour;
  };
  // clang-format off
  const Case kCases[] = {
      {"ASV", {131, -483}, {250, 150, 150}},    // Ashvini, Deva: 156°40'
      {"BHA", {86, -633}, {150, 200, 150}},     // Bharani, Manushya: 170°
      {"KRI", {77, -789}, {150, 150, 250}},     // Krittika, Rakshasa: 183°20'
      {"REV", {209, -348}, {250, 150, 150}},    // Revati, Deva: 143°20'
  };
  // clang-format on
  for (const Case& c : kCases) {
    const DrawCall* text = canvas.FindText(c.code);
    ASSERT_NE(text, nullptr) << c.code;
    EXPECT_EQ(BoxCentre(text->box), c.at) << c.code;
    EXPECT_EQ(text->box.right - text->box.left, 80) << c.code;
    EXPECT_EQ(text->textColour, c.colour) << c.code;
    EXPECT_EQ(text->textBackground, kPaleYellow) << c.code;
  }
}

TEST(CircularChart, ElementGlyphsInTheMiddleOfTheirSigns) {
  CTKDoc doc;
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  // Aries (middle 15°, screen 165°) carries a square, Cancer (105°, screen
  // 255°) a triangle, Leo (135°, screen 285°) the step, all at radius 550.
  const auto rectangles = canvas.OfKind(DrawOp::Rectangle);
  ASSERT_EQ(rectangles.size(), 3u);                            // Aries, Gemini, Aquarius
  EXPECT_EQ(rectangles[0]->box, (Box{199, -588, 239, -628}));  // around (219, −608)
  EXPECT_EQ(rectangles[0]->pen, SolidPen(3, kBlack));
  EXPECT_EQ(rectangles[0]->brush, SolidBrush(kWhite));

  const auto polygons = canvas.OfKind(DrawOp::Polygon);
  ASSERT_EQ(polygons.size(), 6u);                                          // three triangles of water, three steps
  std::vector<Point> cancer = {{588, -1301}, {628, -1301}, {608, -1261}};  // around (608, −1281)
  std::vector<Point> leo = {{872, -1301}, {912, -1301}, {912, -1281}, {892, -1281}, {892, -1261}, {872, -1261}};
  bool sawCancer = false, sawLeo = false;
  for (const DrawCall* p : polygons) {
    sawCancer |= p->points == cancer;
    sawLeo |= p->points == leo;
    EXPECT_EQ(p->brush, SolidBrush(kWhite));
    EXPECT_EQ(p->pen, SolidPen(3, kBlack));
  }
  EXPECT_TRUE(sawCancer);
  EXPECT_TRUE(sawLeo);
}

// The distance of a drawn point from the wheel's centre.
double RadiusOf(Point p) { return std::hypot(p.x - kCentre.x, p.y - kCentre.y); }

// The radial strokes of the rings, counted by pen and by the radii they run
// between (drawn points are whole units, so a radius is good to a unit).
TEST(CircularChart, RingStrokesAndElementHatching) {
  CTKDoc doc;
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  struct Case {
    const char* what;
    Pen pen;
    double inner, outer;
    int count;
  };
  const Pen gray = SolidPen(1, {150, 150, 150});
  // clang-format off
  const Case kCases[] = {
      {"pada ticks", gray, 600, 624, 108},
      {"nakshatra boundaries", gray, 624, 724, 27},
      {"sign boundaries and the thirteen body strokes", SolidPen(3, kBlack), 500, 600, 12 + 13},
      {"water hatching", SolidPen(1, {0, 127, 255}), 503, 597, 3 * 29},
      {"fire hatching", SolidPen(1, {255, 127, 127}), 503, 597, 3 * 29},
      {"earth hatching", SolidPen(1, {127, 127, 127}), 503, 597, 3 * 29},
      {"air hatching", SolidPen(1, {63, 191, 63}), 503, 597, 3 * 29},
  };
  // clang-format on
  for (const Case& c : kCases) {
    int n = 0;
    for (const DrawCall* l : canvas.OfKind(DrawOp::Line))
      n += l->pen == c.pen && std::abs(RadiusOf(l->points[0]) - c.inner) < 1.5 &&
           std::abs(RadiusOf(l->points[1]) - c.outer) < 1.5;
    EXPECT_EQ(n, c.count) << c.what;
  }
  // The tick after Ashvini's first pada, at 3°20' (screen 153°20'), from
  // radius 600 to 624; the first hatch of Aries, at 1° (screen 151°), from
  // radius 503 to 597.
  EXPECT_NE(std::find_if(canvas.calls.begin(), canvas.calls.end(),
                         [&](const DrawCall& c) {
                           return c.op == DrawOp::Line && c.pen == gray && c.points[0] == Point{214, -481} &&
                                  c.points[1] == Point{192, -470};
                         }),
            canvas.calls.end());
  EXPECT_NE(std::find_if(canvas.calls.begin(), canvas.calls.end(),
                         [&](const DrawCall& c) {
                           return c.op == DrawOp::Line && c.pen == SolidPen(1, {255, 127, 127}) &&
                                  c.points[0] == Point{310, -506} && c.points[1] == Point{228, -461};
                         }),
            canvas.calls.end());
}

// Each rulership arc joins the point at radius 490 at its first screen angle
// to its mirror image in the vertical diameter, on the circle centred on that
// diameter that touches the rays at both ends: 490 / sin e from the centre,
// radius 490 cos e / sin e, e the elevation of the ends (30° or 60°); of that
// circle, the part nearest the chart's centre.
TEST(CircularChart, RulershipArcsTouchTheRaysAndPassNearestTheCentre) {
  CTKDoc doc;
  RecordingCanvas canvas;
  DrawCircularChart(canvas, doc, kCentre);
  struct Case {
    double first, second;  // screen angles of the ends
    double centreY;        // the arc's centre on the vertical diameter
    double radius;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {210, 330, -750 - 980.0, 848.705},   // below, e = 30°
      {240, 300, -750 - 565.803, 282.902}, // below, e = 60°
      {30, 150, -750 + 980.0, 848.705},    // above, e = 30°
      {60, 120, -750 + 565.803, 282.902},  // above, e = 60°
  };
  // clang-format on
  const auto arcs = canvas.OfKind(DrawOp::Arc);
  ASSERT_EQ(arcs.size(), 4u);
  const auto onCircle = [](Point centre, double radius, double angle) {
    const double a = angle * std::numbers::pi / 180;
    return Point{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
  };
  for (const Case& c : kCases) {
    const DrawCall* arc = nullptr;
    for (const DrawCall* a : arcs)
      if (std::abs(a->points[0].x - 750) < 1e-6 && std::abs(a->points[0].y - c.centreY) < 1e-3) arc = a;
    ASSERT_NE(arc, nullptr) << c.first;
    EXPECT_NEAR(arc->radius, c.radius, 1e-3) << c.first;
    EXPECT_EQ(arc->pen, SolidPen(1, {150, 150, 150})) << c.first;
    const Point from = onCircle(arc->points[0], arc->radius, arc->start);
    const Point to = onCircle(arc->points[0], arc->radius, arc->start + arc->sweep);
    const Point p = onCircle(kCentre, 490, c.first), q = onCircle(kCentre, 490, c.second);
    const bool forward = std::hypot(from.x - p.x, from.y - p.y) < 0.01;
    EXPECT_LT(std::hypot((forward ? from : to).x - p.x, (forward ? from : to).y - p.y), 0.01) << c.first;
    EXPECT_LT(std::hypot((forward ? to : from).x - q.x, (forward ? to : from).y - q.y), 0.01) << c.first;
    // Its middle lies on the vertical diameter at the circle's nearest point to the centre.
    const Point middle = onCircle(arc->points[0], arc->radius, arc->start + arc->sweep / 2);
    EXPECT_NEAR(middle.x, 750, 1e-6) << c.first;
    EXPECT_NEAR(RadiusOf(middle), std::abs(c.centreY + 750) - c.radius, 1e-3) << c.first;
  }
}

TEST(CircularChart, RestoresThePagePenAndBrush) {
  CTKDoc doc;
  RecordingCanvas canvas;
  const Pen pagePen = SolidPen(2, {0, 0, 127});
  canvas.SelectPen(pagePen);
  canvas.SelectBrush(SolidBrush({1, 2, 3}));
  DrawCircularChart(canvas, doc, kCentre);
  EXPECT_EQ(canvas.SelectPen(NoPen()), pagePen);
  EXPECT_EQ(canvas.SelectBrush(HollowBrush()), SolidBrush({1, 2, 3}));
}

TEST(HouseNumbers, CountedFromTheFirstHouseSignAndColouredByHouseClass) {
  RecordingCanvas canvas;
  DrawHouseNumbers(canvas, 450, kCentre, 3);  // Cancer rising
  struct Case {
    const char* house;
    Point at;  // radius 450 in the middle of the house's sign
    Rgb colour;
  };
  // clang-format off
  const Case kCases[] = {
      {"1", {634, -1185}, {255, 0, 0}},    // Cancer, 105°: screen 255°
      {"2", {866, -1185}, {0, 210, 0}},    // Leo, 135°: screen 285°
      {"5", {1185, -634}, {255, 127, 0}},  // Scorpio, 225°: screen 15°
      {"6", {1068, -432}, {0, 0, 255}},    // Sagittarius, 255°: screen 45°
      {"10", {315, -634}, {255, 0, 0}},    // Aries, 15°: screen 165°
      {"12", {432, -1068}, {0, 0, 255}},   // Gemini, 75°: screen 225°
  };
  // clang-format on
  ASSERT_EQ(canvas.Texts().size(), 12u);
  for (const Case& c : kCases) {
    const DrawCall* text = canvas.FindText(c.house);
    ASSERT_NE(text, nullptr) << c.house;
    EXPECT_EQ(BoxCentre(text->box), c.at) << c.house;
    EXPECT_EQ(text->textColour, c.colour) << c.house;
  }
}

TEST(SmallWheel, HoraShowsOnlyTheMoonsAndTheSunsHalves) {
  CTKDoc doc;
  doc.bodies[kSu].placements[2].longitude = 200.0;  // Leo's half
  RecordingCanvas canvas;
  DrawSmallWheel(canvas, doc, 2, "D - 2", {200, -1000});  // centre (500, −1300)

  // The halves' boundary is the vertical diameter (longitudes 120 and 300).
  int boundaries = 0;
  for (const DrawCall* l : canvas.OfKind(DrawOp::Line)) {
    const bool down = l->points[0] == Point{500, -1400} && l->points[1] == Point{500, -1600};
    const bool up = l->points[0] == Point{500, -1200} && l->points[1] == Point{500, -1000};
    boundaries += down || up;
  }
  EXPECT_EQ(boundaries, 2);
  // And the ten bodies' strokes in the wheel's pen (the nine in one degree
  // have their labels fanned out, with thin leaders to them).
  size_t strokes = 0;
  for (const DrawCall* l : canvas.OfKind(DrawOp::Line)) strokes += l->pen == SolidPen(3, kBlack);
  EXPECT_EQ(strokes, 2u + 10u);

  struct Case {
    const char* text;
    double x;
    Rgb colour, background;
  };
  const Case kCases[] = {{"Can", 250, {0, 0, 255}, kPaleYellow},
                         {"Mo", 350, {0, 0, 255}, kWhite},
                         {"Leo", 750, {255, 0, 0}, kPaleYellow},
                         {"Su", 650, {255, 0, 0}, kWhite}};
  for (const Case& c : kCases) {
    const DrawCall* text = canvas.FindText(c.text);
    ASSERT_NE(text, nullptr) << c.text;
    EXPECT_EQ(text->box, (Box{c.x - 37, -1280, c.x + 37, -1320})) << c.text;
    EXPECT_EQ(text->textColour, c.colour) << c.text;
    EXPECT_EQ(text->textBackground, c.background) << c.text;
  }
  EXPECT_EQ(canvas.FindText("Ari"), nullptr);
  EXPECT_EQ(canvas.FindText("1"), nullptr);  // no house numbers
  // The Sun's marker stands at its hora longitude: screen 350°, label at
  // radius 362 (62 outside the rim, closer than on the large wheel).
  const DrawCall* sun = LabelOf(canvas, "Su");
  ASSERT_NE(sun, nullptr);
  EXPECT_EQ(BoxCentre(sun->box), (Point{857, -1363}));
}

TEST(SmallWheel, SignsHousesAndBodiesOfThePlacement) {
  CTKDoc doc;
  doc.bodies[kLa].placements[9].sign = 6;  // Libra rises in the navamsa
  for (int b = 0; b <= kPl; ++b) doc.bodies[b].placements[9].longitude = 10.0 * b;
  RecordingCanvas canvas;
  DrawSmallWheel(canvas, doc, 9, "НАВАМША", {1100, -200});  // centre (1400, −500)

  const DrawCall* caption = canvas.FindText("НАВАМША");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->box, (Box{1315, -480, 1485, -520}));
  EXPECT_EQ(caption->textColour, kBlack);

  struct Sign {
    const char* abbreviation;
    Point at;  // radius 250, screen angle 165° + 30° per sign
    Rgb colour;
  };
  const Sign kSigns[] = {{"Ari", {1159, -435}, {255, 0, 0}},
                         {"Tau", {1159, -565}, {63, 63, 63}},
                         {"Gem", {1223, -677}, {0, 191, 0}},
                         {"Can", {1335, -741}, {0, 0, 255}}};
  for (const Sign& s : kSigns) {
    const DrawCall* text = canvas.FindText(s.abbreviation);
    ASSERT_NE(text, nullptr) << s.abbreviation;
    EXPECT_EQ(BoxCentre(text->box), s.at) << s.abbreviation;
    EXPECT_EQ(text->textColour, s.colour) << s.abbreviation;
  }
  // House 1 in Libra (195°, screen 345°) at radius 150.
  const DrawCall* first = canvas.FindText("1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(BoxCentre(first->box), (Point{1545, -539}));

  // Bodies Ketu .. lagna, no Uranus, Neptune or Pluto.
  const std::vector<std::string> expected = {"Ke", "Ra", "Sa", "Ve", "Ju", "Me", "Ma", "Mo", "Su", "La"};
  EXPECT_EQ(BodyLabels(canvas), expected);
}

}  // namespace
}  // namespace tarkon
