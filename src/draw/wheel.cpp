#include "draw/wheel.h"

#include <array>

#include "draw/body_marker.h"
#include "draw/wheel_aspects.h"
#include "draw/wheel_geometry.h"
#include "draw/wheel_houses.h"
#include "draw/wheel_rulership.h"
#include "draw/wheel_zodiac.h"

namespace tarkon {
namespace {

constexpr int kHoraPlacement = 2;  // D-2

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

  // Pluto first and the lagna last, so the lagna lies on top of anything
  // in the same degree; close bodies are not spread apart.
  canvas.SelectPen(SolidPen(3, kBlack));
  for (int body = kPl; body >= kLa; --body) DrawBodyMarker(canvas, body, 600, centre, doc.bodies[body].sidereal);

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

  // Ketu first and the lagna last; the labels lie outside the wheel.
  for (int body = kKe; body >= kLa; --body)
    DrawBodyMarker(canvas, body, 300, centre, doc.bodies[body].placements[placement].longitude);

  canvas.SelectBrush(pageBrush);
  canvas.SelectPen(pagePen);
}

}  // namespace tarkon
