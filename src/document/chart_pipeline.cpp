#include "document/chart_pipeline.h"

#include <array>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"
#include "astro/sun_events.h"
#include "astro/time_zone.h"
#include "chart/arudha.h"
#include "chart/chara_karakas.h"
#include "chart/chart_derivations.h"
#include "chart/combustion.h"
#include "chart/divisional.h"
#include "chart/relations.h"
#include "jyotish/ashtakavarga.h"
#include "jyotish/position_text.h"
#include "jyotish/relationships.h"
#include "jyotish/shadbala.h"
#include "jyotish/special_lagnas.h"
#include "jyotish/special_points.h"
#include "jyotish/yogas.h"

namespace tarkon {
namespace {

// The series of bodies 1..12 by body index.
// clang-format off
constexpr std::array<BodyPlaceFunction, 13> kBodyFunctions = {
    nullptr,            ComputeSunPlace,    ComputeMoonPlace,    ComputeMarsPlace,   ComputeMercuryPlace,
    ComputeJupiterPlace, ComputeVenusPlace, ComputeSaturnPlace,  ComputeRahuPlace,   ComputeKetuPlace,
    ComputeUranusPlace,  ComputeNeptunePlace, ComputePlutoPlace,
};
// clang-format on

// The same at two moments, the Sun's apart (it sets the Sun the planets read).
// clang-format off
constexpr std::array<BodyTwoMomentsFunction, 13> kTwoMomentFunctions = {
    nullptr,                  nullptr,                  ComputeMoonAtTwoMoments,   ComputeMarsAtTwoMoments,
    ComputeMercuryAtTwoMoments, ComputeJupiterAtTwoMoments, ComputeVenusAtTwoMoments, ComputeSaturnAtTwoMoments,
    ComputeRahuAtTwoMoments,  ComputeKetuAtTwoMoments,  ComputeUranusAtTwoMoments, ComputeNeptuneAtTwoMoments,
    ComputePlutoAtTwoMoments,
};
// clang-format on

// The order in which the bodies are computed after the lagna.
constexpr std::array<int, 12> kComputeOrder = {kSu, kMo, kMe, kVe, kMa, kJu, kSa, kRa, kKe, kUr, kNe, kPl};

// Zone, local MJD and weekday of a moment; returns its T.
double ResolveMoment(const PlaceRecord& place, MomentRecord& m) {
  m.zoneHours = ResolveZoneHours(place.zone, m.dst != 0, m.lmt != 0, EastLongitude(place));
  m.mjd = CivilToMjd(m.year, m.month, m.day, m.hour, m.minute, m.second, m.bc);
  m.weekday = WeekdayOfMjd(m.mjd);
  return (m.mjd - m.zoneHours / 24.0 + 2400000.5 - 2451545.0) / 36525.0;
}

// 1 when the Sun stands above the horizon, judged on the ecliptic: the Sun is
// less than 180° behind the ascendant.
int DayFlag(double lagna, double sun) {
  double d = lagna - sun;
  if (d < 0) d += 360.0;
  return d < 180.0 ? 1 : 0;
}

int SignOf(double longitude) { return static_cast<int>(longitude / 30.0); }

// The transit chart: positions at the transit moment T into placement 0.
// Only the sidereal longitudes are read. With `workOnly` every body is
// computed into the work record, so the natal position blocks stay
// untouched (the transit Gulika's lagna, computed last into that record,
// then fills what the longitudes leave); otherwise into its own record,
// whose block the natal computation then writes whole.
void ComputeTransitPositions(CTKDoc& doc, AstroContext& ctx, double T, bool workOnly) {
  const GeoPosition place = GeoPositionOf(doc.transitPlace);
  const Ayanamsa ayanamsa{AyanamsaDegrees(doc.ayanamsaKind, T)};
  doc.bodies[kLa].placements[0].longitude = ComputeLagnaSidereal(ctx, T, place, ayanamsa);
  for (int b : kComputeOrder) {
    CPlanet& target = workOnly ? doc.bodies[kWorkBody] : doc.bodies[b];
    kBodyFunctions[b](ctx, target, T, ayanamsa, PlaceParts::kLongitudeOnly);
    doc.bodies[b].placements[0].longitude = target.sidereal;
  }
}

// The placement-0 signs, houses and nakshatras of bodies 0..18.
void ComputePlacementZeroSigns(CTKDoc& doc) {
  const int lagnaSign = SignOf(doc.bodies[kLa].placements[0].longitude);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    VargaPlacement& p = doc.bodies[b].placements[0];
    const int sign = SignOf(p.longitude);
    p.sign = static_cast<uint8_t>(sign);
    p.house = static_cast<uint8_t>((sign - lagnaSign + 24) % 12);
    p.part = static_cast<uint8_t>(static_cast<int>(p.longitude * 3.0 / 40.0));  // the nakshatra
  }
}

// The transit day flag from the placement-0 longitudes of the lagna and
// the Sun, and what its sun events are computed from.
SunEventsRequest TransitDay(CTKDoc& doc) {
  doc.transitDayBirth = DayFlag(doc.bodies[kLa].placements[0].longitude, doc.bodies[kSu].placements[0].longitude);
  return {doc.ayanamsaKind, doc.transitDayBirth != 0, GeoPositionOf(doc.transitPlace), doc.transitMoment.mjd};
}

// The transit special lagnas from its sun events, and the placement-0
// signs, houses and nakshatras, from the placement-0 longitudes of bodies
// 0..12.
void ComputeTransitSpecialLagnas(CTKDoc& doc, AstroContext& ctx) {
  ComputeSpecialLagnas(doc, ctx, doc.transitSunEvents, doc.transitDayBirth, 0, GeoPositionOf(doc.transitPlace),
                       doc.transitMoment);
  ComputePlacementZeroSigns(doc);
}

// The transit day flag, sun events and special lagnas, and the placement-0
// signs, houses and nakshatras.
void ComputeTransitDay(CTKDoc& doc, AstroContext& ctx) {
  const SunEventsRequest day = TransitDay(doc);
  doc.transitSunEvents = ComputeSunEvents(ctx, day.ayanamsaKind, day.dayFlag, day.place, day.localMjd);
  ComputeTransitSpecialLagnas(doc, ctx);
}

// True when the transit is the natal moment at the natal place, as in a new
// chart or a chart given without a transit: everything the transit chart
// derives is then what the natal chart derives. Both moments resolved.
bool TransitIsNatal(const CTKDoc& doc, double natalT, double transitT) {
  const GeoPosition natal = GeoPositionOf(doc.natalPlace), transit = GeoPositionOf(doc.transitPlace);
  return transitT == natalT && transit.eastLongitude == natal.eastLongitude &&
         transit.northLatitude == natal.northLatitude && doc.transitMoment.mjd == doc.natalMoment.mjd &&
         doc.transitMoment.zoneHours == doc.natalMoment.zoneHours &&
         doc.transitMoment.weekday == doc.natalMoment.weekday;
}

// The transit chart of a transit that is the natal moment and place, from
// the natal chart: the same positions, day flag, sun events and special
// lagnas the transit computation would give.
void CopyNatalToTransit(CTKDoc& doc) {
  for (int b = kLa; b <= kLastPlacedBody; ++b)
    doc.bodies[b].placements[0].longitude = doc.bodies[b].placements[1].longitude;
  doc.transitDayBirth = doc.natalDayBirth;
  doc.transitSunEvents = doc.natalSunEvents;
  ComputePlacementZeroSigns(doc);
}

// Daily motion from the longitudes an hour apart, across 360° → 0°.
double HourlyDifference(double now, double hourEarlier, bool bothWays) {
  double d = now - hourEarlier;
  if (d < -180.0) d += 360.0;
  if (bothWays && d > 180.0) d -= 360.0;
  return d;
}

// Combustion is judged in the natal chart, so a transit at another moment (a
// partner, a solar return) does not change it.
void ComputeCombustion(CTKDoc& doc) {
  const double sun = doc.bodies[kSu].placements[1].longitude;
  for (int b = kMo; b <= kSa; ++b) {
    doc.bodies[b].combust = IsCombust(b, doc.bodies[b].placements[1].longitude, sun) ? 1 : 0;
  }
}

void ComputeHouseLordsAndCusps(CTKDoc& doc) {
  const int lagnaSign = doc.bodies[kLa].sign;
  for (int h = 0; h < kHouseCount; ++h) doc.houses[h].lord = kSignInfo[(lagnaSign + h) % 12].lord;
  const double lagna = doc.bodies[kLa].sidereal;
  const double mc = doc.bodies[kLa].helioLatitude;  // the sidereal MC
  doc.houses[0].cusp = lagna;
  doc.houses[6].cusp = Reduce360(lagna + 180.0);
  doc.houses[9].cusp = mc;
  doc.houses[3].cusp = Reduce360(mc + 180.0);
}

std::string ChartStatusText(const CTKDoc& doc) {
  std::string text = " ";
  text += FormatChartNumber(doc);
  text += "  ";
  text += FormatBirthDateTime(doc);
  text += "  ";
  text += FormatBirthCoordinates(doc);
  return text;
}

}  // namespace

namespace {

// The natal positions at T of the lagna and bodies 1..12 with their
// motions, from the longitudes one hour earlier, and the natal ayanamsa. The
// bodies are computed at both moments at once, the hour earlier into a
// scratch record.
void ComputeNatalPositions(CTKDoc& doc, AstroContext& ctx, double T) {
  const GeoPosition place = GeoPositionOf(doc.natalPlace);
  const double T1 = T - kOneHourInCenturies;
  Ayanamsa hourEarlierAyanamsa;
  AyanamsaDegreesAtTwoMoments(doc.ayanamsaKind, T, T1, doc.ayanamsaValue, hourEarlierAyanamsa.degrees);
  doc.yearLength = YearLengthDays(doc.yearKind);
  const Ayanamsa ayanamsa{doc.ayanamsaValue};

  CPlanet& lagna = doc.bodies[kLa];
  const double lagnaHourEarlier = ComputeLagnaAtTwoMoments(ctx, lagna, T, ayanamsa, T1, hourEarlierAyanamsa, place);
  lagna.speed = HourlyDifference(lagna.sidereal, lagnaHourEarlier, /*bothWays=*/false);  // degrees per hour

  TwoMoments two = BeginTwoMoments(T, T1, ayanamsa, hourEarlierAyanamsa);
  for (int b : kComputeOrder) {
    CPlanet& body = doc.bodies[b];
    BodyPosition earlier;
    if (b == kSu) {
      ComputeSunAtTwoMoments(two, body, earlier);
    } else {
      kTwoMomentFunctions[b](two, body, earlier);
    }
    if (b == kKe) {
      body.speed = doc.bodies[kRa].speed;  // Ketu moves with Rahu
    } else {
      const bool luminary = b == kSu || b == kMo;
      body.speed = 24.0 * HourlyDifference(body.sidereal, earlier.sidereal, !luminary);
    }
  }
  for (int b = kLa; b <= kPl; ++b) {
    doc.bodies[b].retrograde = doc.bodies[b].speed < 0 ? 1 : 0;
    doc.bodies[b].placements[1].longitude = doc.bodies[b].sidereal;
  }
}

// The natal day flag, and what its sun events are computed from.
SunEventsRequest NatalDay(CTKDoc& doc) {
  doc.natalDayBirth = DayFlag(doc.bodies[kLa].sidereal, doc.bodies[kSu].sidereal);
  return {doc.ayanamsaKind, doc.natalDayBirth != 0, GeoPositionOf(doc.natalPlace), doc.natalMoment.mjd};
}

// The special lagnas and Mandi/Gulika of the natal moment from its sun
// events, which become bodies 13..18: points on the ecliptic, placed like
// the bodies.
void ComputeNatalSpecialLagnas(CTKDoc& doc, AstroContext& ctx) {
  const GeoPosition place = GeoPositionOf(doc.natalPlace);
  ComputeSpecialLagnas(doc, ctx, doc.natalSunEvents, doc.natalDayBirth, 1, place, doc.natalMoment);
  for (int b = kBL; b <= kGk; ++b) {
    CPlanet& point = doc.bodies[b];
    point.sidereal = point.placements[1].longitude;
    point.tropical = point.tropicalCopy = Reduce360(point.sidereal + doc.ayanamsaValue);
    point.latitude = 0;
    point.distance = 1;
    point.retrograde = 0;
  }
}

// Signs, houses and the rasi fields of every placed body, then every
// divisional chart with what it derives.
void ComputePlacements(CTKDoc& doc) {
  const int lagnaSign = SignOf(doc.bodies[kLa].sidereal);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    CPlanet& body = doc.bodies[b];
    body.sign = SignOf(body.sidereal);
    body.house = (body.sign - lagnaSign + 24) % 12;
  }
  std::array<ReducedLongitude, kLastPlacedBody + 1> reduced{};
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    ComputeRasiFields(doc.bodies[b]);
    reduced[b] = ReduceLongitude(doc.bodies[b].sidereal);
  }

  ComputeNatalRelations(doc);
  ComputeCombustion(doc);
  ComputeHouseLordsAndCusps(doc);
  // Every divisional placement first, then chart by chart its relations,
  // house statistics and arudha padas, which read only that chart. The
  // co-lords of the arudhas are carried from chart to chart in order.
  ComputeDivisionalPlacements(doc, reduced.data(), kLastPlacedBody + 1);
  ComputeChartDerivations(doc);
  for (int b = kLa; b <= kLastPlacedBody; ++b) CopyNavamsaFields(doc.bodies[b]);
}

}  // namespace

void ComputeChart(CTKDoc& doc, AstroContext& ctx) {
  const double natalT = ResolveMoment(doc.natalPlace, doc.natalMoment);
  const double transitT = ResolveMoment(doc.transitPlace, doc.transitMoment);
  // A transit of its own is computed first, as the transit refresh does; a
  // transit that is the natal moment and place is taken from the natal
  // chart instead of being computed a second time.
  const bool transitIsNatal = TransitIsNatal(doc, natalT, transitT);
  if (!transitIsNatal) ComputeTransitPositions(doc, ctx, transitT, /*workOnly=*/false);
  ComputeNatalPositions(doc, ctx, natalT);
  // The sun events of both moments together (their Suns two at a time),
  // then the special lagnas, the transit's first: the natal ones are the
  // last to write the work record.
  if (transitIsNatal) {
    const SunEventsRequest natal = NatalDay(doc);
    doc.natalSunEvents = ComputeSunEvents(ctx, natal.ayanamsaKind, natal.dayFlag, natal.place, natal.localMjd);
  } else {
    const SunEventsRequest days[2] = {TransitDay(doc), NatalDay(doc)};
    SunEvents events[2];
    ComputeSunEvents(ctx, days, events);
    doc.transitSunEvents = events[0];
    doc.natalSunEvents = events[1];
    ComputeTransitSpecialLagnas(doc, ctx);
  }
  ComputeNatalSpecialLagnas(doc, ctx);
  if (transitIsNatal) CopyNatalToTransit(doc);
  ComputePlacements(doc);

  ComputeAshtakavarga(doc);
  ComputeCharaKarakas(doc);
  ComputeSpecialPoints(doc);
  ComputeShadbala(doc);
  ComputeYogas(doc);

  doc.statusText = ChartStatusText(doc);
}

void ComputeChart(CTKDoc& doc) {
  AstroContext ctx;
  ComputeChart(doc, ctx);
}

void ComputeTransit(CTKDoc& doc, AstroContext& ctx) {
  ComputeTransitPositions(doc, ctx, ResolveMoment(doc.transitPlace, doc.transitMoment), /*workOnly=*/true);
  ComputeTransitDay(doc, ctx);
  ArudhaCoLords coLords;
  ComputeChartDerivations(doc, 0, coLords);
  // The transit chart's bindus, varga points and lord relations follow its
  // positions too, so placement 0 never mixes two moments.
  ComputeAshtakavargaPlacement(doc, 0);
  ComputeVargaPoints(doc, 0);
}

void ComputeTransit(CTKDoc& doc) {
  AstroContext ctx;
  ComputeTransit(doc, ctx);
}

}  // namespace tarkon
