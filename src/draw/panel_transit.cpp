// The transit panel: the bodies in the transit chart with their nakshatras,
// padas and houses, and the transit moment's sunrise, sunset and Moon.
#include <array>
#include <string>

#include "astro/floor.h"
#include "draw/palette.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr std::array<RowText, 5> kColumnLabels = {{
    {0, "Pl"},
    {80, "Долгота"},
    {310, "Накшатра"},
    {610, "Hm"},
    {700, "Tran"},
}};

// The labels of the moment's values, at their offsets below the panel's top.
constexpr std::array<RowText, 6> kValueLabels = {{
    {550, "Восход"},
    {600, "Закат"},
    {650, "Накшатра"},
    {700, "Пада"},
    {750, "Лунный день"},
    {800, "Титхи"},
}};

// A longitude in nakshatras, 0 ≤ n < 27, one per 13°20'.
double NakshatraPosition(double longitude) { return longitude * 3 / 40; }

// The transit Moon's pada: its number in the nakshatra, the absolute pada
// 1..108, the part of it passed and its syllable.
std::string TransitPadaLine(const CTKDoc& doc) {
  const double n = NakshatraPosition(doc.bodies[kMo].placements[0].longitude);
  const double p = 4 * n;
  const int absolutePada = static_cast<int>(p);
  return Format("P%d - N%03d (%.1f%%) Слог: \"%s\"", static_cast<int>(4 * Frac(n)) + 1, absolutePada + 1, Frac(p) * 100,
                PadaSyllable(absolutePada));
}

}  // namespace

void DrawTransitPanel(Canvas& canvas, const CTKDoc& doc, Point origin) {
  const double x = origin.x, y = origin.y;
  DrawPanelBox(canvas, {x - 10, y + 10, x + 790, y - 850});
  for (double dy : {45, 195, 545}) DrawRule(canvas, x - 10, x + 790, y - dy);
  Line(canvas, {x + 210, y - 545}, {x + 210, y - 850});

  canvas.SetTextColour(kDarkRed);
  canvas.SetTextBackground(kWhite);
  canvas.TextAt({x, y + 60}, "День недели:");
  DrawRowTexts(canvas, x, y, kColumnLabels);
  for (const RowText& label : kValueLabels) canvas.TextAt({x, y - label.dx}, label.text);

  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kLightYellow);
  // The lagna and the nine grahas: the panel's rows end at the rule above the
  // sunrise. Rows for Uranus, Neptune and Pluto would fall on the sunrise,
  // sunset and nakshatra lines and be overprinted by them, so the panel
  // leaves the outer planets' transit positions out.
  const int natalMoonSign = doc.bodies[kMo].placements[1].sign;
  for (int b = kLa; b <= kKe; ++b) {
    const VargaPlacement& transit = doc.bodies[b].placements[0];
    const double n = NakshatraPosition(transit.longitude);
    const double rowY = y - 50 - 50 * b;
    canvas.TextAt({x, rowY}, BodyAbbreviation(b));
    canvas.TextAt({x + 80, rowY}, FormatPlacementPosition(transit));
    canvas.TextAt({x + 310, rowY}, FormatNakshatraCode(static_cast<int>(n)));
    // The pada's lord is the lord of the navamsa sign, the absolute pada mod 12.
    canvas.TextAt({x + 460, rowY}, FormatPadaCode(static_cast<int>(4 * n)));
    canvas.TextAt({x + 610, rowY}, Format("H%02d", transit.house % 12 + 1));
    canvas.TextAt({x + 700, rowY}, Format("T%02d ", (transit.sign - natalMoonSign + 24) % 12 + 1));
  }

  const double zoneDays = doc.transitMoment.zoneHours / 24;
  canvas.TextAt({x + 220, y - 550}, FormatSunEventTimeWithEra(zoneDays + doc.transitSunEvents.sunrise));
  canvas.TextAt({x + 220, y - 600}, FormatSunEventTimeWithEra(zoneDays + doc.transitSunEvents.sunset));
  canvas.TextAt({x + 220, y - 650}, FormatNakshatraLine(0, doc, false));
  canvas.TextAt({x + 220, y - 700}, TransitPadaLine(doc));
  canvas.TextAt({x + 220, y - 750}, FormatLunarDayLine(0, doc, false));
  canvas.TextAt({x + 220, y - 800}, FormatTithiLine(0, doc));
  canvas.SetTextBackground(kWhite);
  canvas.TextAt({x + 220, y + 60}, FormatWeekday(doc.transitMoment.weekday));
}

}  // namespace tarkon
