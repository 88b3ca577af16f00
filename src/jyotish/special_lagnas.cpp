#include "jyotish/special_lagnas.h"

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/floor.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

// Weekday of each planet whose part marks an upagraha.
constexpr int kSunDay = 0, kMarsDay = 2, kMercuryDay = 3, kJupiterDay = 4, kSaturnDay = 6;

int WrapWeekday(int weekday) { return ((weekday % 7) + 7) % 7; }

// 360·frac(x): a longitude from a number of revolutions.
double Revolutions(double x) { return 360.0 * Frac(x); }

// The value RisingPointAt returns, without computing the full lagna into the
// work record: a call's earlier rising points need their longitude only.
double RisingLongitudeAt(const CTKDoc& doc, AstroContext& ctx, double utMjd, GeoPosition place) {
  const double T = (utMjd - 51544.5) / 36525.0;
  return ComputeLagnaSidereal(ctx, T, place, Ayanamsa{AyanamsaDegrees(doc.ayanamsaKind, T)});
}

}  // namespace

int VedicWeekday(int weekday, int dayFlag, double localMjd) {
  const int t = WrapWeekday(weekday);
  if (dayFlag == 0 && Frac(localMjd) < 0.5) return (t + 6) % 7;
  return t;
}

EightParts DivideDayOrNight(const SunEvents& events, int dayFlag, int vedicWeekday) {
  EightParts parts;
  const int t = WrapWeekday(vedicWeekday);
  if (dayFlag != 0) {
    parts.start = events.sunrise;
    parts.length = events.sunset - events.sunrise;
    parts.firstRuler = t;
  } else {
    parts.start = events.sunset;
    parts.length = events.sunrise - events.sunset;
    parts.firstRuler = (t + 4) % 7;
  }
  return parts;
}

int PartOfPlanet(const EightParts& parts, int planetWeekday) {
  const int s = parts.firstRuler;
  return planetWeekday >= s ? planetWeekday - s : planetWeekday - s + 8;
}

double RisingPointAt(CTKDoc& doc, AstroContext& ctx, double utMjd, GeoPosition place) {
  const double T = (utMjd - 51544.5) / 36525.0;
  CPlanet& work = doc.bodies[kWorkBody];
  ComputeLagna(ctx, work, T, place, Ayanamsa{AyanamsaDegrees(doc.ayanamsaKind, T)});
  return work.sidereal;
}

void ComputeSpecialLagnas(CTKDoc& doc, AstroContext& ctx, const SunEvents& events, int dayFlag, int placement,
                          GeoPosition place, const MomentRecord& moment) {
  if (placement < 0 || placement >= kPlacementCount) return;
  const double localMjd = moment.mjd;
  auto longitude = [&](int body) -> double& { return doc.bodies[body].placements[placement].longitude; };

  // The bhava, hora and ghati lagnas start from the Sun at the sunrise that
  // began the Vedic day and move one, two and five circles a day.
  const double elapsed = (localMjd - moment.zoneHours / 24.0) - events.vedicDaySunrise;
  const double sunAtSunrise = events.sunLongitudeAtVedicSunrise / 360.0;
  longitude(kBL) = Revolutions(sunAtSunrise + elapsed);
  longitude(kHL) = Revolutions(sunAtSunrise + 2.0 * elapsed);
  longitude(kGL) = Revolutions(sunAtSunrise + 5.0 * elapsed);
  // Sri lagna: the part of its nakshatra the Moon has passed, as a part of
  // the circle, counted on from the lagna.
  longitude(kSL) = Revolutions(Frac(longitude(kMo) * 3.0 / 40.0) + longitude(kLa) / 360.0);

  const EightParts parts = DivideDayOrNight(events, dayFlag, VedicWeekday(moment.weekday, dayFlag, localMjd));
  const double partLength = parts.length / 8.0;
  // The last rising point of the call is computed in full into the work
  // record, which so ends holding that lagna, as it always has.
  enum class Work { Untouched, Written };
  auto risingInPart = [&](int planetWeekday, double within, Work work) {
    const double at = parts.start + (PartOfPlanet(parts, planetWeekday) + within) * partLength;
    return work == Work::Written ? RisingPointAt(doc, ctx, at, place) : RisingLongitudeAt(doc, ctx, at, place);
  };
  const bool natal = placement == 1;

  // Mandi rises at the start of Saturn's part, Gulika at its middle.
  longitude(kMd) = risingInPart(kSaturnDay, 0.0, Work::Untouched);
  longitude(kGk) = risingInPart(kSaturnDay, 0.5, natal ? Work::Untouched : Work::Written);

  // The part upagrahas are kept for the natal moment only: the transit call
  // must not overwrite them.
  if (natal) {
    doc.specialPoints[kKalaRecord + 0].longitude = risingInPart(kSunDay, 0.5, Work::Untouched);
    doc.specialPoints[kKalaRecord + 1].longitude = risingInPart(kMarsDay, 0.5, Work::Untouched);
    doc.specialPoints[kKalaRecord + 2].longitude = risingInPart(kMercuryDay, 0.5, Work::Untouched);
    doc.specialPoints[kKalaRecord + 3].longitude = risingInPart(kJupiterDay, 0.5, Work::Written);
  }
}

}  // namespace tarkon
