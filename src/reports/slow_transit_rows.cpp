/*
 * Turns a chart's transit moment into printable date rows. ComputeSlowTransitRows moves the moment
 * from the local clock to UT, and PlanetRows and SunRows then go from stay to stay through StayAt
 * and NextStay. The walk itself runs in UT; the zone offset is added back only when a stay is
 * handed to its text function, which lays out label and dates. A stay without a finite start or
 * end stops the walk, so a table may come out shorter or empty.
 */
#include "reports/slow_transit_rows.h"

#include <array>
#include <cmath>

#include "astro/calendar.h"
#include "jyotish/position_text.h"
#include "reports/sign_ingresses.h"
#include "text/format.h"

namespace tarkon {
namespace {

// "в Овне" .. "в Рыбах": where a planet stands, by sign 0..11.
constexpr std::array<const char*, 12> kInSign = {"в Овне",     "в Тельце",   "в Близнецах", "в Раке",
                                                 "во Льве",    "в Деве",     "в Весах",     "в Скорпионе",
                                                 "в Стрельце", "в Козероге", "в Водолее",   "в Рыбах"};

// The Sun's rows have labels of their own (Aries reads "в Овнах").
constexpr std::array<const char*, 12> kSunLabels = {
    "Солнце в Овнах:",    "Солнце в Тельце:",   "Солнце в Близнецах:", "Солнце в Раке:",
    "Солнце во Льве:",    "Солнце в Деве:",     "Солнце в Весах:",     "Солнце в Скорпионе:",
    "Солнце в Стрельце:", "Солнце в Козероге:", "Солнце в Водолее:",   "Солнце в Рыбах:"};

// The remainder keeps the sign of the dividend, so -1 % 12 is -1; adding 12 and reducing again
// gives 11, while 12 gives 0. The result indexes the twelve-entry label arrays unchecked and must
// stay in 0..11.
int WrapSign(int sign) { return ((sign % 12) + 12) % 12; }

// The label padded with blanks to `width` characters, at least one blank.
std::string Padded(const std::string& label, int width) { return Format("%-*s ", width - 1, label.c_str()); }

std::string PlanetRow(const char* planet, int sign, bool retrograde, double start, double end, int width) {
  std::string label = std::string(planet) + " " + kInSign[static_cast<size_t>(WrapSign(sign))];
  if (retrograde) label += " (R)";
  return Padded(label + ":", width) + FormatLocalDate(start) + " - " + FormatLocalDate(end);
}

std::string DayMonth(double localMjd) {
  const CivilDate date = MjdToCivil(localMjd);
  return Format("%02d.%02d", date.day, date.month);
}

// The stays of a planet that begin within the years of the table, from the
// stay holding `utMjd` on.
template <typename RowText>
std::vector<SlowTransitRow> PlanetRows(SlowBody body, double utMjd, double zoneDays, int ayanamsaKind, RowText text) {
  std::vector<SlowTransitRow> rows;
  SignStay stay = StayAt(body, utMjd, ayanamsaKind);
  // Counted from the ingress, 20 * 365.25 = 7305 days. The loop tests only where a stay begins, so
  // the last row may end beyond the window. A NaN start makes the loop condition false at once.
  const double windowEnd = stay.startUt + kSlowTransitYears * 365.25;
  while (std::isfinite(stay.startUt) && std::isfinite(stay.endUt) && stay.startUt < windowEnd) {
    rows.push_back({stay.sign + 1, text(stay.sign, stay.retrograde, stay.startUt + zoneDays, stay.endUt + zoneDays)});
    stay = NextStay(body, stay, ayanamsaKind);
  }
  return rows;
}

// The twelve stays of the Sun from its first ingress in the local year of
// the moment `localMjd`.
std::vector<SlowTransitRow> SunRows(double localMjd, double zoneDays, int ayanamsaKind) {
  std::vector<SlowTransitRow> rows;
  // Midnight of 1 January on the local clock, moved to UT: a zone of +3 hours takes off 0.125 day,
  // giving 21:00 UT on 31 December. The stay holding that moment is passed over, and the one after
  // it gives the first row.
  const double yearStartUt = CivilToMjd(MjdToCivil(localMjd).year, 1, 1, 0, 0, 0, 0) - zoneDays;
  SignStay stay = NextStay(SlowBody::Sun, StayAt(SlowBody::Sun, yearStartUt, ayanamsaKind), ayanamsaKind);
  for (int i = 0; i < 12 && std::isfinite(stay.startUt) && std::isfinite(stay.endUt); ++i) {
    rows.push_back({stay.sign + 1, SunRowText(stay.sign, stay.startUt + zoneDays, stay.endUt + zoneDays)});
    stay = NextStay(SlowBody::Sun, stay, ayanamsaKind);
  }
  return rows;
}

}  // namespace

std::string SaturnRowText(int sign, bool retrograde, double startLocalMjd, double endLocalMjd) {
  return PlanetRow("Сатурн", sign, retrograde, startLocalMjd, endLocalMjd, 20);
}

std::string JupiterRowText(int sign, bool retrograde, double startLocalMjd, double endLocalMjd) {
  // The longest label, "Юпитер в Скорпионе (R):", has 23 characters and fills the 24 with its one
  // blank.
  return PlanetRow("Юпитер", sign, retrograde, startLocalMjd, endLocalMjd, 24);
}

std::string SunRowText(int sign, double startLocalMjd, double endLocalMjd) {
  return Padded(kSunLabels[static_cast<size_t>(WrapSign(sign))], 20) + DayMonth(startLocalMjd) + " - " +
         DayMonth(endLocalMjd);
}

SlowTransitRows ComputeSlowTransitRows(const CTKDoc& doc, bool withSun) {
  SlowTransitRows rows;
  const MomentRecord& m = doc.transitMoment;
  // Without a finite zone the local time is taken as UT.
  const double zoneDays = std::isfinite(m.zoneHours) ? m.zoneHours / 24 : 0;
  const double utMjd = m.mjd - zoneDays;
  if (!std::isfinite(utMjd)) return rows;
  const int ayanamsa = doc.ayanamsaKind;
  rows.saturn = PlanetRows(SlowBody::Saturn, utMjd, zoneDays, ayanamsa, SaturnRowText);
  rows.jupiter = PlanetRows(SlowBody::Jupiter, utMjd, zoneDays, ayanamsa, JupiterRowText);
  // Takes the local moment, since the calendar year is read from it.
  if (withSun) rows.sun = SunRows(m.mjd, zoneDays, ayanamsa);
  return rows;
}

}  // namespace tarkon
