// The transit panel: the bodies in the transit chart with their nakshatras,
// padas and houses, and the transit moment's sunrise, sunset and Moon.
#include <array>
#include <string>

#include "astro/floor.h"
#include "draw/palette.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "draw/text_fit.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The box reaches 770 right of the origin (the page's right edge on the
// circular page), and the house columns stand close enough to end inside it.
constexpr double kRight = 770;
constexpr double kHouseColumn = 595, kMoonHouseColumn = 685;
// The moment's values stand right of the rule at 210.
constexpr double kValueRule = 210, kValueColumn = 220;

constexpr std::array<RowText, 5> kColumnLabels = {{
    {0, "Pl"},
    {80, "Долгота"},
    {310, "Накшатра"},
    {kHouseColumn, "Hm"},
    {kMoonHouseColumn, "Tran"},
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
  const double right = x + kRight;
  DrawPanelBox(canvas, {x - 10, y + 10, right, y - 850});
  for (double dy : {45, 195, 545}) DrawRule(canvas, x - 10, right, y - dy);
  Line(canvas, {x + kValueRule, y - 545}, {x + kValueRule, y - 850});

  canvas.SetTextColour(kDarkRed);
  canvas.SetTextBackground(kWhite);
  FittedTextAt(canvas, {x, y + 60}, "День недели:", x + kValueColumn);
  DrawRowTexts(canvas, x, y, kColumnLabels, right);
  for (const RowText& label : kValueLabels) FittedTextAt(canvas, {x, y - label.dx}, label.text, x + kValueRule);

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
    const std::string position = FormatPlacementPosition(transit);
    const std::string nakshatra = FormatNakshatraCode(static_cast<int>(n));
    // The pada's lord is the lord of the navamsa sign, the absolute pada mod 12.
    const std::string pada = FormatPadaCode(static_cast<int>(4 * n));
    const std::string house = Format("H%02d", transit.house % 12 + 1);
    const std::string moonHouse = Format("T%02d ", (transit.sign - natalMoonSign + 24) % 12 + 1);
    const RowText row[] = {
        {0, BodyAbbreviation(b)},      {80, position}, {310, nakshatra}, {460, pada}, {kHouseColumn, house},
        {kMoonHouseColumn, moonHouse},
    };
    DrawRowTexts(canvas, x, y - 50 - 50 * b, row, right);
  }

  const double zoneDays = doc.transitMoment.zoneHours / 24;
  const std::string values[] = {
      FormatSunEventTimeWithEra(zoneDays + doc.transitSunEvents.sunrise),
      FormatSunEventTimeWithEra(zoneDays + doc.transitSunEvents.sunset),
      FormatNakshatraLine(0, doc, false),
      TransitPadaLine(doc),
      FormatLunarDayLine(0, doc, false),
      FormatTithiLine(0, doc),
  };
  for (size_t i = 0; i < kValueLabels.size(); ++i)
    FittedTextAt(canvas, {x + kValueColumn, y - kValueLabels[i].dx}, values[i], right);
  canvas.SetTextBackground(kWhite);
  FittedTextAt(canvas, {x + kValueColumn, y + 60}, FormatWeekday(doc.transitMoment.weekday), right);
}

}  // namespace tarkon
