#include "draw/wheel.h"

#include <array>
#include <vector>

#include "draw/body_marker.h"
#include "draw/wheel_aspects.h"
#include "draw/wheel_geometry.h"
#include "draw/wheel_houses.h"
#include "draw/wheel_labels.h"
#include "draw/wheel_rulership.h"
#include "draw/wheel_zodiac.h"

namespace tarkon {
namespace {

constexpr int kHoraPlacement = 2;  // D-2

// The small wheel's labels stand a little closer to its rim than the large
// wheel's, so that the transit wheel with its labels fits beside the natal
// wheel on the circular page, and the labels of wheels one above the other
// on the divisional pages keep apart.
constexpr double kSmallWheelLabelOffset = 62;
// Room left between two label circles fanned out along their ring.
constexpr double kLabelGap = 4;

// Sign abbreviation colours of the small wheel by element 1..4: fire, earth, air, water.
constexpr std::array<Rgb, 4> kElementTextColours = {{{255, 0, 0}, {63, 63, 63}, {0, 191, 0}, {0, 0, 255}}};
constexpr Rgb kSunHalfColour{255, 0, 0}, kMoonHalfColour{0, 0, 255};

void DrawCentreLabel(Canvas& canvas, Point centre) {
  canvas.SelectPen(SolidPen(3, kBlack));
  canvas.SelectBrush(SolidBrush(kLightYellow));
  const Box box = BoxAround(centre, 100, 50);
  canvas.Ellipse(box);
  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kLightYellow);
  CentredText(canvas, box, "Р А Ш И");
}

// The hora chart has only two signs: the Moon's half (Cancer, longitudes
// 300..120, the left of the wheel) and the Sun's half (Leo, 120..300, the right).
void DrawHoraHalves(Canvas& canvas, Point centre) {
  RadialStroke(canvas, centre, 300, 200, 120);
  RadialStroke(canvas, centre, 300, 200, 300);
  const auto label = [&](double dx, Rgb colour, Rgb background, const char* text) {
    canvas.SetTextColour(colour);
    canvas.SetTextBackground(background);
    CentredText(canvas, BoxAround({centre.x + dx, centre.y}, 37, 20), text);
  };
  label(-250, kMoonHalfColour, kLightYellow, "Can");
  label(-150, kMoonHalfColour, kWhite, "Mo");
  label(250, kSunHalfColour, kLightYellow, "Leo");
  label(150, kSunHalfColour, kWhite, "Su");
}

void DrawSmallSigns(Canvas& canvas, const CTKDoc& doc, int placement, Point centre) {
  for (int sign = 0; sign < 12; ++sign) RadialStroke(canvas, centre, 300, 200, sign * 30.0);
  for (int sign = 0; sign < 12; ++sign) {
    canvas.SetTextColour(kElementTextColours[kSignInfo[sign].element - 1]);
    CentredText(canvas, BoxAround(LongitudePoint(centre, 250, sign * 30.0 + 15), 37, 20), kSignInfo[sign].abbreviation);
  }
  DrawHouseNumbers(canvas, 150, centre, doc.bodies[kLa].placements[placement].sign);
}

// The bodies 0 .. longitudes.size() - 1 at `longitudes` on the rim of
// `radius`, their labels on the ring of `labelRing`, fanned out where they
// would overlap. The last body is drawn first and the lagna last, so the
// lagna's label lies on top; the strokes and leaders go under every dot, the
// dots under every label.
void DrawWheelBodies(Canvas& canvas, Point centre, double radius, double labelRing,
                     const std::vector<double>& longitudes) {
  const std::vector<double> labels =
      SpreadLabelLongitudes(longitudes, LabelSeparation(labelRing, kBodyLabelRadius, kLabelGap));
  const int last = static_cast<int>(longitudes.size()) - 1;
  for (int body = last; body >= kLa; --body)
    DrawBodyStroke(canvas, body, radius, centre, longitudes[body], labels[body], labelRing);
  for (int body = last; body >= kLa; --body) DrawBodyDot(canvas, body, radius, centre, longitudes[body]);
  for (int body = last; body >= kLa; --body) DrawBodyLabel(canvas, body, labelRing, centre, labels[body]);
}

}  // namespace

void DrawCircularChart(Canvas& canvas, const CTKDoc& doc, Point centre) {
  const Pen pagePen = canvas.SelectPen(SolidPen(1, kWheelGray));
  const Brush pageBrush = canvas.SelectBrush(SolidBrush(kWhite));

  DrawNakshatraRing(canvas, centre);
  DrawSignRing(canvas, centre);
  DrawRulershipArcs(canvas, centre);
  DrawElementMarks(canvas, centre);
  DrawRulershipLadder(canvas, centre);
  DrawHouseNumbers(canvas, 450, centre, doc.bodies[kLa].sign);
  DrawChartAspects(canvas, doc, centre);
  DrawCentreLabel(canvas, centre);

  canvas.SelectPen(SolidPen(3, kBlack));
  std::vector<double> longitudes;
  for (int body = kLa; body <= kPl; ++body) longitudes.push_back(doc.bodies[body].sidereal);
  DrawWheelBodies(canvas, centre, 600, 600 + kBodyLabelOffset, longitudes);

  canvas.SelectBrush(pageBrush);
  canvas.SelectPen(pagePen);
}

void DrawSmallWheel(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft) {
  if (placement < 0 || placement >= kPlacementCount) return;
  const Point centre{topLeft.x + 300, topLeft.y - 300};
  const Pen pagePen = canvas.SelectPen(SolidPen(3, kBlack));
  const Brush pageBrush = canvas.SelectBrush(SolidBrush(kLightYellow));

  DrawRing(canvas, centre, 300, 200);
  FilledCircle(canvas, centre, 100, kLightYellow);

  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kLightYellow);
  CentredText(canvas, BoxAround(centre, 85, 20), caption);

  if (placement == kHoraPlacement)
    DrawHoraHalves(canvas, centre);
  else
    DrawSmallSigns(canvas, doc, placement, centre);

  // The lagna and the nine grahas; the labels lie outside the wheel.
  std::vector<double> longitudes;
  for (int body = kLa; body <= kKe; ++body) longitudes.push_back(doc.bodies[body].placements[placement].longitude);
  DrawWheelBodies(canvas, centre, 300, 300 + kSmallWheelLabelOffset, longitudes);

  canvas.SelectBrush(pageBrush);
  canvas.SelectPen(pagePen);
}

}  // namespace tarkon
