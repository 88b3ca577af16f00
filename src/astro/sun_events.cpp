#include "astro/sun_events.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// Days per radian of hour angle: a full turn of the Earth is one day.
constexpr double kDaysPerRadian = 1.0 / kTwoPi;
// Sunrise and sunset put the centre of the Sun on the mathematical horizon:
// no refraction, no semi-diameter; the sine of its altitude is 0.
constexpr double kSinHorizonAltitude = 0.0;
// The half-arc used when the Sun does not cross the horizon that day.
constexpr double kPolarHalfArcDays = 0.25;

struct RiseAndSet {
  double sunrise = 0;
  double sunset = 0;
};

// Sunrise and sunset (UT MJD) of the local day whose local mean noon is the
// local MJD `noon`: the centre of the Sun on the mathematical horizon, with
// the Sun's place taken once at local mean noon.
RiseAndSet RiseAndSetAround(AstroContext& ctx, double noon, GeoPosition place) {
  const double u = noon - place.eastLongitude / 360.0;  // local mean noon, UT MJD
  const double T = CenturiesSinceJ2000(u);
  BodyPosition sun;  // its equatorial place only
  ComputeSunPlace(ctx, sun, T, kTropical, PlaceParts::kEquatorialOnly);

  // The equation of time, the apparent Sun's right ascension less the mean
  // Sun's longitude, moves the transit away from mean noon.
  const double meanLongitude = 360.0 * Frac((280.4660694 + 36000.76981 * T + 0.0003025 * T * T) / 360.0);
  double difference = sun.rightAscension - meanLongitude;
  difference -= 360.0 * std::floor((difference + 180.0) / 360.0);  // into [−180, 180)
  const double transit = u + difference / 360.0;

  const double phi = place.northLatitude * kRadiansPerDegree;
  const double delta = sun.declination * kRadiansPerDegree;
  const SineCosinePair pd = SinCos(DoublePair{phi, delta});
  const double cosH = (kSinHorizonAltitude - pd.sin[0] * pd.sin[1]) / (pd.cos[0] * pd.cos[1]);
  const double halfArc = (cosH > 1.0 || cosH < -1.0) ? kPolarHalfArcDays : Acos(cosH) * kDaysPerRadian;
  return {transit - halfArc, transit + halfArc};
}

}  // namespace

SunEvents ComputeSunEvents(AstroContext& ctx, int ayanamsaKind, bool dayFlag, GeoPosition place, double localMjd) {
  const double dayStart = std::floor(localMjd);
  SunEvents events;

  if (dayFlag) {
    // A day moment: that day's sunrise and sunset; its Vedic day began at
    // that sunrise.
    const RiseAndSet today = RiseAndSetAround(ctx, dayStart + 0.5, place);
    events.sunrise = today.sunrise;
    events.sunset = today.sunset;
    events.vedicDaySunrise = today.sunrise;
  } else {
    // A night moment lies between the sunset of one local day and the
    // sunrise of the next; after civil noon the night is that of this civil
    // date, before noon that of the previous one.
    const bool afterNoon = localMjd - dayStart >= 0.5;
    const double nextNoon = afterNoon ? dayStart + 1.5 : dayStart + 0.5;
    const double previousNoon = afterNoon ? dayStart + 0.5 : dayStart - 0.5;
    events.sunrise = RiseAndSetAround(ctx, nextNoon, place).sunrise;
    const RiseAndSet previous = RiseAndSetAround(ctx, previousNoon, place);
    events.sunset = previous.sunset;
    events.vedicDaySunrise = previous.sunrise;
  }

  // The Sun's sidereal longitude at the sunrise that began the Vedic day.
  const double T = CenturiesSinceJ2000(events.vedicDaySunrise);
  BodyPosition sun;
  ComputeSunPlace(ctx, sun, T, Ayanamsa{AyanamsaDegrees(ayanamsaKind, T)}, PlaceParts::kLongitudeOnly);
  events.sunLongitudeAtVedicSunrise = sun.sidereal;
  return events;
}

}  // namespace tarkon
