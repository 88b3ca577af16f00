#include "document/solar_return.h"

#include <cmath>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/time_zone.h"
#include "chart/chart_tables.h"
#include "text/format.h"

namespace tarkon {
namespace {

double CenturiesOf(double utMjd) { return (utMjd + 2400000.5 - 2451545.0) / 36525.0; }

// The Sun's sidereal longitude at a UT moment, computed into the work record
// so the natal Sun stays as the chart computation left it.
double SiderealSunAt(CTKDoc& doc, AstroContext& ctx, double utMjd) {
  const double T = CenturiesOf(utMjd);
  CPlanet& work = doc.bodies[kWorkBody];
  ComputeSun(ctx, work, T, Ayanamsa{AyanamsaDegrees(doc.ayanamsaKind, T)});
  return work.sidereal;
}

}  // namespace

int AstronomicalYear(int year, int bc) { return bc != 0 ? 1 - year : year; }

EnteredYear EnteredYearOf(int astronomicalYear) {
  if (astronomicalYear > 0) return {astronomicalYear, 0};
  return {1 - astronomicalYear, 1};
}

SolarReturnStep SetSolarReturnTransit(CTKDoc& doc, AstroContext& ctx) {
  MomentRecord& t = doc.transitMoment;
  const MomentRecord& natal = doc.natalMoment;
  const double zone = ResolveZoneHours(doc.transitPlace.zone, t.dst != 0, t.lmt != 0, EastLongitude(doc.transitPlace));

  // Whole years between the two years as numbered on the calendar's own
  // axis: from 10 BC to 5 AD is 14 years, not 5 − 10.
  const int years = AstronomicalYear(t.year, t.bc) - AstronomicalYear(natal.year, natal.bc);

  SolarReturnStep step;
  step.natalSun = doc.bodies[kSu].sidereal;
  step.startUtMjd = years * kSolarReturnYearDays + natal.mjd - natal.zoneHours / 24.0;

  step.sunAtStart = SiderealSunAt(doc, ctx, step.startUtMjd);
  step.sunHalfDay = SiderealSunAt(doc, ctx, step.startUtMjd + 0.5);

  // The Sun may cross 0° Aries within the half day; and the way to the natal
  // longitude is the short one, so a natal Sun at 0.3° against 359.8° at X
  // is half a degree ahead, not a year behind.
  if (step.sunAtStart > step.sunHalfDay) step.sunHalfDay += 360.0;
  double delta = step.natalSun - step.sunAtStart;
  while (delta > 180.0) delta -= 360.0;
  while (delta <= -180.0) delta += 360.0;
  step.localMjd = step.startUtMjd + 0.5 * delta / (step.sunHalfDay - step.sunAtStart) + zone / 24.0;

  const CivilDate date = MjdToCivil(step.localMjd);
  const EnteredYear year = EnteredYearOf(date.year);
  t.year = year.year;
  t.bc = year.bc;
  t.month = date.month;
  t.day = date.day;
  const double minutes = 60.0 * (date.hour - std::trunc(date.hour));
  t.hour = static_cast<int>(date.hour);
  t.minute = static_cast<int>(minutes);
  t.second = static_cast<int>(60.0 * (minutes - std::trunc(minutes)));
  doc.transitTitle = "Варшапхал (С. возвр.)";
  return step;
}

std::string SolarReturnStatusText(const SolarReturnStep& step) {
  return Format("Получили Варшапхал [L(Sun)_0=%8.4f L(Sun)_1=%8.4f]", step.natalSun, step.sunAtStart);
}

}  // namespace tarkon
