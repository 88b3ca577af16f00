#include "astro/sun_events.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/trigonometry.h"
#include "astro/two_moments.h"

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

// A Sun the events need: at T, with the ayanamsa of that moment, the part
// of its place that is read.
struct SunWanted {
  double T = 0;
  Ayanamsa ayanamsa = kTropical;
  PlaceParts parts = PlaceParts::kAll;
  BodyPosition place;
};

// The Suns of a list, two moments to a pass; one left over alone. A Sun
// comes out with the same bits either way.
void ComputeSuns(AstroContext& ctx, SunWanted* suns, int count) {
  int k = 0;
  for (; k + 1 < count; k += 2) {
    TwoMoments two = BeginTwoMoments(suns[k].T, suns[k + 1].T, suns[k].ayanamsa, suns[k + 1].ayanamsa);
    ComputeSunAtTwoMoments(two, suns[k].place, suns[k + 1].place);
  }
  if (k < count) ComputeSunPlace(ctx, suns[k].place, suns[k].T, suns[k].ayanamsa, suns[k].parts);
}

// The Sun wanted for the local day whose local mean noon is the local MJD
// `noon`: its equatorial place at that noon.
SunWanted SunAtNoon(double noon, GeoPosition place) {
  SunWanted sun;
  sun.T = CenturiesSinceJ2000(noon - place.eastLongitude / 360.0);
  sun.parts = PlaceParts::kEquatorialOnly;
  return sun;
}

// Sunrise and sunset (UT MJD) of the local day whose local mean noon is the
// local MJD `noon`: the centre of the Sun on the mathematical horizon, with
// `sun`, the Sun's place taken once at local mean noon (SunAtNoon).
RiseAndSet RiseAndSetAround(double noon, GeoPosition place, const SunWanted& sun) {
  const double u = noon - place.eastLongitude / 360.0;  // local mean noon, UT MJD
  const double T = sun.T;

  // The equation of time, the apparent Sun's right ascension less the mean
  // Sun's longitude, moves the transit away from mean noon.
  const double meanLongitude = 360.0 * Frac((280.4660694 + 36000.76981 * T + 0.0003025 * T * T) / 360.0);
  double difference = sun.place.rightAscension - meanLongitude;
  difference -= 360.0 * std::floor((difference + 180.0) / 360.0);  // into [−180, 180)
  const double transit = u + difference / 360.0;

  const double phi = place.northLatitude * kRadiansPerDegree;
  const double delta = sun.place.declination * kRadiansPerDegree;
  const SineCosinePair pd = SinCos(DoublePair{phi, delta});
  const double cosH = (kSinHorizonAltitude - pd.sin[0] * pd.sin[1]) / (pd.cos[0] * pd.cos[1]);
  const double halfArc = (cosH > 1.0 || cosH < -1.0) ? kPolarHalfArcDays : Acos(cosH) * kDaysPerRadian;
  return {transit - halfArc, transit + halfArc};
}

// The local mean noons whose days a moment's events come from: a day moment
// its own day's; a night moment, which lies between the sunset of one local
// day and the sunrise of the next, the next day's (its sunrise) and the
// previous day's (its sunset and the Vedic day's sunrise). After civil noon
// the night is that of this civil date, before noon that of the previous one.
struct Noons {
  double first = 0;   // the day's, or the next day's at night
  double second = 0;  // at night: the previous day's
};

Noons NoonsOf(const SunEventsRequest& r) {
  const double dayStart = std::floor(r.localMjd);
  if (r.dayFlag) return {dayStart + 0.5, 0};
  const bool afterNoon = r.localMjd - dayStart >= 0.5;
  return {afterNoon ? dayStart + 1.5 : dayStart + 0.5, afterNoon ? dayStart + 0.5 : dayStart - 0.5};
}

}  // namespace

void ComputeSunEvents(AstroContext& ctx, std::span<const SunEventsRequest> requests, std::span<SunEvents> events) {
  // Two moments' events at a time: their noon Suns (one or two each) in one
  // list, then their Suns at the Vedic sunrises, which follow from them.
  for (std::size_t at = 0; at < requests.size(); at += 2) {
    const std::size_t count = requests.size() - at < 2 ? requests.size() - at : 2;
    SunWanted noonSuns[4];
    int noonCount = 0;
    Noons noons[2];
    for (std::size_t k = 0; k < count; ++k) {
      const SunEventsRequest& r = requests[at + k];
      noons[k] = NoonsOf(r);
      noonSuns[noonCount++] = SunAtNoon(noons[k].first, r.place);
      if (!r.dayFlag) noonSuns[noonCount++] = SunAtNoon(noons[k].second, r.place);
    }
    ComputeSuns(ctx, noonSuns, noonCount);

    SunWanted vedicSuns[2];
    const SunWanted* noonSun = noonSuns;
    for (std::size_t k = 0; k < count; ++k) {
      const SunEventsRequest& r = requests[at + k];
      SunEvents& e = events[at + k];
      const RiseAndSet first = RiseAndSetAround(noons[k].first, r.place, *noonSun++);
      if (r.dayFlag) {
        // A day moment: that day's sunrise and sunset; its Vedic day began
        // at that sunrise.
        e.sunrise = first.sunrise;
        e.sunset = first.sunset;
        e.vedicDaySunrise = first.sunrise;
      } else {
        const RiseAndSet previous = RiseAndSetAround(noons[k].second, r.place, *noonSun++);
        e.sunrise = first.sunrise;
        e.sunset = previous.sunset;
        e.vedicDaySunrise = previous.sunrise;
      }
      // The Sun's sidereal longitude at the sunrise that began the Vedic day.
      SunWanted& vedic = vedicSuns[k];
      vedic.T = CenturiesSinceJ2000(e.vedicDaySunrise);
      vedic.ayanamsa = Ayanamsa{AyanamsaDegrees(r.ayanamsaKind, vedic.T)};
      vedic.parts = PlaceParts::kLongitudeOnly;
    }
    ComputeSuns(ctx, vedicSuns, static_cast<int>(count));
    for (std::size_t k = 0; k < count; ++k) events[at + k].sunLongitudeAtVedicSunrise = vedicSuns[k].place.sidereal;
  }
}

SunEvents ComputeSunEvents(AstroContext& ctx, int ayanamsaKind, bool dayFlag, GeoPosition place, double localMjd) {
  const SunEventsRequest request{ayanamsaKind, dayFlag, place, localMjd};
  SunEvents events;
  ComputeSunEvents(ctx, std::span<const SunEventsRequest>(&request, 1), std::span<SunEvents>(&events, 1));
  return events;
}

}  // namespace tarkon
