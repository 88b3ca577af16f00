// The solar return (varshaphal): the moment in the chart's transit year when
// the Sun comes back to its natal sidereal longitude, found in one
// interpolation step from the natal moment plus whole tropical years.
#pragma once

#include <string>

#include "astro/astro_context.h"
#include "chart/chart_record.h"

namespace tarkon {

// Mean tropical year in days, the step from the natal moment to the return.
inline constexpr double kSolarReturnYearDays = 365.242198781;

// A year as entered (1..9999 with its BC flag) in astronomical numbering:
// 1 BC is year 0, 2 BC is year −1.
int AstronomicalYear(int year, int bc);

// The other way: a positive year with bc = 1 for years up to 1 BC.
struct EnteredYear {
  int year = 0;
  int bc = 0;
};
EnteredYear EnteredYearOf(int astronomicalYear);

// The one interpolation step, in the order it is taken.
struct SolarReturnStep {
  double natalSun = 0;    // N: the natal Sun's sidereal longitude
  double startUtMjd = 0;  // X: natal UT moved by whole years to the transit year
  double sunAtStart = 0;  // S0: the Sun's sidereal longitude at X
  double sunHalfDay = 0;  // S1: at X + 0.5 days (360 added when it passed 0° Aries)
  double localMjd = 0;    // M: the return on the transit place's clock
};

// Finds the return in the chart's transit year (transitMoment.year and bc,
// counted astronomically so a BC natal or transit year is right) and writes
// it into the transit moment: date as a positive year with its BC flag,
// hour, minute and second truncated. The transit zone comes from the transit
// place and its DST and LMT flags. Reads the natal moment's mjd and zoneHours
// and the natal Sun, so the chart must have been computed. Uses the work
// record for the Sun. Sets the transit title;
// placement 0 is left for ComputeTransit.
SolarReturnStep SetSolarReturnTransit(CTKDoc& doc, AstroContext& ctx);

// "Получили Варшапхал [L(Sun)_0=%8.4f L(Sun)_1=%8.4f]" with N and S0.
std::string SolarReturnStatusText(const SolarReturnStep& step);

}  // namespace tarkon
