/*
 * Paints the outer bands of the large wheel and the hatching and glyphs that mark each sign's
 * element. Each ring is a filled disc with a white disc over it, so painting runs from the outside
 * in: the nakshatra ring would wipe out a sign ring drawn before it, and the element marks must
 * follow the sign ring they lie on. The two ring functions leave their pen and brush selected, so
 * the caller restores its own; the element functions put back what they change.
 */
#include "draw/wheel_zodiac.h"

#include <array>

#include "chart/chart_tables.h"
#include "draw/wheel_geometry.h"
#include "jyotish/compatibility_tables.h"

namespace tarkon {
namespace {

constexpr double kNakshatraOuter = 724, kNakshatraInner = 624, kNakshatraLabel = 674;
constexpr double kSignOuter = 600, kSignInner = 500;
constexpr double kNakshatraSpan = 40.0 / 3.0;  // 13°20'
constexpr double kPadaSpan = 10.0 / 3.0;       // 3°20'

// Nakshatra code colours by gana: Rakshasa, Manushya, Deva.
constexpr std::array<Rgb, 3> kGanaColours = {{{150, 150, 250}, {150, 200, 150}, {250, 150, 150}}};

struct ElementSign {
  double middle;  // longitude of the sign's middle
  int glyph;
};

// One element's three signs, whose middles lie 120 degrees apart and share a hatch colour.
struct ElementMarks {
  Rgb pen;
  std::array<ElementSign, 3> signs;
};

// Columns: pen, then each sign's middle longitude with its glyph type.
// clang-format off
constexpr std::array<ElementMarks, 4> kElementMarks = {{
    {{0, 127, 255}, {{{345, 1}, {105, 1}, {225, 1}}}},    // water: Pisces, Cancer, Scorpio
    {{255, 127, 127}, {{{15, 4}, {135, 2}, {255, 2}}}},   // fire: Aries, Leo, Sagittarius
    {{127, 127, 127}, {{{45, 3}, {165, 3}, {285, 3}}}},   // earth: Taurus, Virgo, Capricorn
    {{63, 191, 63}, {{{75, 4}, {195, 2}, {315, 4}}}},     // air: Gemini, Libra, Aquarius
}};
// clang-format on

constexpr double kHatchOuter = 597, kHatchLength = 94, kGlyphRadius = 550;
constexpr double kGlyphHalf = 20;

}  // namespace

void DrawNakshatraRing(Canvas& canvas, Point centre) {
  canvas.SelectPen(SolidPen(1, kWheelGray));
  DrawRing(canvas, centre, kNakshatraOuter, kNakshatraInner);

  // The ticks run from 624 in to 600, bridging the gap to the sign ring's rim; every ninth falls
  // on a sign boundary (9 × 3°20' = 30°).
  for (int pada = 0; pada < 108; ++pada) RadialStroke(canvas, centre, kNakshatraInner, 24, pada * kPadaSpan);

  canvas.SetTextBackground(kLightYellow);
  for (int k = 0; k < 27; ++k) {
    const double start = k * kNakshatraSpan;
    RadialStroke(canvas, centre, kNakshatraOuter, kNakshatraOuter - kNakshatraInner, start);
    // The gana indexes the colour table directly, so it must be 0..2.
    canvas.SetTextColour(kGanaColours[kNakshatraAttributes[k].gana]);
    const Point label = LongitudePoint(centre, kNakshatraLabel, start + kNakshatraSpan / 2);
    CentredText(canvas, BoxAround(label, 40, 20), kNakshatraInfo[k].code);
  }
}

void DrawSignRing(Canvas& canvas, Point centre) {
  canvas.SelectPen(SolidPen(3, kBlack));
  DrawRing(canvas, centre, kSignOuter, kSignInner);
  for (int sign = 0; sign < 12; ++sign) RadialStroke(canvas, centre, kSignOuter, kSignOuter - kSignInner, sign * 30.0);
}

void DrawElementMarks(Canvas& canvas, Point centre) {
  // Selected only to get hold of the caller's pen for restoring at the end.
  const Pen previous = canvas.SelectPen(NoPen());
  for (const ElementMarks& element : kElementMarks) {
    for (const ElementSign& sign : element.signs) {
      canvas.SelectPen(SolidPen(1, element.pen));
      // Strokes one degree apart stop a degree short of the sign's boundaries, for 345 at 331 and
      // 359, and span radii 503 to 597, clear of the ring's outlines.
      for (int d = -14; d <= 14; ++d) RadialStroke(canvas, centre, kHatchOuter, kHatchLength, sign.middle + d);
      // Comes after the hatching so that its white fill covers the strokes beneath.
      DrawElementGlyph(canvas, LongitudePoint(centre, kGlyphRadius, sign.middle), sign.glyph);
    }
  }
  canvas.SelectPen(previous);
}

// Shapes fit a 40-unit square around `at`, y upwards: a triangle pointing up, an L without its
// upper right quarter, a circle, a square. Another type draws nothing.
void DrawElementGlyph(Canvas& canvas, Point at, int glyphType) {
  const Pen previousPen = canvas.SelectPen(SolidPen(3, kBlack));
  const Brush previousBrush = canvas.SelectBrush(SolidBrush(kWhite));
  const double x = at.x, y = at.y, h = kGlyphHalf;
  switch (glyphType) {
    case 1: canvas.Polygon({{x - h, y - h}, {x + h, y - h}, {x, y + h}}); break;
    case 2: canvas.Polygon({{x - h, y - h}, {x + h, y - h}, {x + h, y}, {x, y}, {x, y + h}, {x - h, y + h}}); break;
    case 3: canvas.Ellipse(CircleBox(at, h)); break;
    case 4: canvas.Rectangle(CircleBox(at, h)); break;
    default: break;
  }
  canvas.SelectBrush(previousBrush);
  canvas.SelectPen(previousPen);
}

}  // namespace tarkon
