// The rows of the slow-transit tables, computed for a chart: the sign
// changes of Saturn and Jupiter over twenty years from the sign each holds at
// the transit moment, retrograde returns marked "(R)", and the Sun's round
// through the signs in the transit's year; in the chart's ayanamsa, dates on
// the clock of the transit place.
#pragma once

#include <string>
#include <vector>

#include "chart/chart_record.h"

namespace tarkon {

struct SlowTransitRow {
  int sign = 1;      // 1 = Aries .. 12 = Pisces
  std::string text;  // the printed line
};

struct SlowTransitRows {
  std::vector<SlowTransitRow> saturn;
  std::vector<SlowTransitRow> jupiter;
  std::vector<SlowTransitRow> sun;
};

// Years of the Saturn and Jupiter tables, counted from the beginning of the
// stay that holds the transit moment.
inline constexpr double kSlowTransitYears = 20;

// "Сатурн в Весах:" padded to 20 characters (at least one blank), then
// "dd.mm.yyyy - dd.mm.yyyy"; "(R)" after the sign for a retrograde return.
std::string SaturnRowText(int sign, bool retrograde, double startLocalMjd, double endLocalMjd);
// The same for Jupiter, the label padded to 24 characters.
std::string JupiterRowText(int sign, bool retrograde, double startLocalMjd, double endLocalMjd);
// "Солнце в Козероге:" padded to 20 characters, then "dd.mm - dd.mm".
std::string SunRowText(int sign, double startLocalMjd, double endLocalMjd);

// Every row for the chart's transit moment (`sun` left empty unless
// `withSun`). A transit moment that is not a number gives no rows.
SlowTransitRows ComputeSlowTransitRows(const CTKDoc& doc, bool withSun);

}  // namespace tarkon
