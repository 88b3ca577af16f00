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

// T of a UT MJD.
double CenturiesOf(double utMjd) { return (utMjd - 51544.5) / 36525.0; }

// Two rising points of one call, the sidereal ascendants at UT MJDs `first`
// and `second` with the chart's ayanamsa of each moment, computed together:
// the same values as one at a time. With `secondWritten` the second is
// computed in full into the chart's work record; otherwise only the
// longitudes are computed.
void RisingLongitudesAt(CTKDoc& doc, AstroContext& ctx, double first, double second, GeoPosition place,
                        bool secondWritten, double& atFirst, double& atSecond) {
  const double T1 = CenturiesOf(first), T2 = CenturiesOf(second);
  double ayanamsa1 = 0, ayanamsa2 = 0;
  AyanamsaDegreesAtTwoMoments(doc.ayanamsaKind, T1, T2, ayanamsa1, ayanamsa2);
  if (secondWritten) {
    CPlanet& work = doc.bodies[kWorkBody];
    atFirst = ComputeLagnaAtTwoMoments(ctx, work, T2, Ayanamsa{ayanamsa2}, T1, Ayanamsa{ayanamsa1}, place);
    atSecond = work.sidereal;
  } else {
    ComputeLagnaSiderealAtTwoMoments(ctx, T1, Ayanamsa{ayanamsa1}, T2, Ayanamsa{ayanamsa2}, place, atFirst, atSecond);
  }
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
  auto partTime = [&](int planetWeekday, double within) {
    return parts.start + (PartOfPlanet(parts, planetWeekday) + within) * partLength;
  };
  const bool natal = placement == 1;

  // Mandi rises at the start of Saturn's part, Gulika at its middle. The
  // rising points are computed two at a time; the last of the call is
  // computed in full into the work record, which so ends holding that
  // lagna, as it always has.
  RisingLongitudesAt(doc, ctx, partTime(kSaturnDay, 0.0), partTime(kSaturnDay, 0.5), place, !natal, longitude(kMd),
                     longitude(kGk));

  // The part upagrahas are kept for the natal moment only: the transit call
  // must not overwrite them.
  if (natal) {
    SpecialPoint* kala = &doc.specialPoints[kKalaRecord];
    RisingLongitudesAt(doc, ctx, partTime(kSunDay, 0.5), partTime(kMarsDay, 0.5), place, false, kala[0].longitude,
                       kala[1].longitude);
    RisingLongitudesAt(doc, ctx, partTime(kMercuryDay, 0.5), partTime(kJupiterDay, 0.5), place, true, kala[2].longitude,
                       kala[3].longitude);
  }
}

}  // namespace tarkon
