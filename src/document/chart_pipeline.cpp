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
#include "chart/combustion.h"
#include "chart/divisional.h"
#include "chart/house_stats.h"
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
constexpr std::array<BodyFunction, 13> kBodyFunctions = {
    nullptr,       ComputeSun,    ComputeMoon,   ComputeMars,    ComputeMercury, ComputeJupiter, ComputeVenus,
    ComputeSaturn, ComputeRahu,   ComputeKetu,   ComputeUranus,  ComputeNeptune, ComputePluto,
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

// The transit chart: positions at the transit moment into placement 0. With
// `workOnly` every body is computed into the work record and only its
// sidereal longitude is copied, so the natal position blocks stay untouched.
void ComputePlacementZero(CTKDoc& doc, AstroContext& ctx, bool workOnly) {
  const double T = ResolveMoment(doc.transitPlace, doc.transitMoment);
  const GeoPosition place = GeoPositionOf(doc.transitPlace);
  const Ayanamsa ayanamsa{AyanamsaDegrees(doc.ayanamsaKind, T)};

  CPlanet& work = doc.bodies[kWorkBody];
  CPlanet& lagna = workOnly ? work : doc.bodies[kLa];
  ComputeLagna(ctx, lagna, T, place, ayanamsa);
  doc.bodies[kLa].placements[0].longitude = lagna.sidereal;
  for (int b : kComputeOrder) {
    CPlanet& target = workOnly ? work : doc.bodies[b];
    kBodyFunctions[b](ctx, target, T, ayanamsa);
    doc.bodies[b].placements[0].longitude = target.sidereal;
  }

  doc.transitDayBirth = DayFlag(doc.bodies[kLa].placements[0].longitude, doc.bodies[kSu].placements[0].longitude);
  doc.transitSunEvents =
      ComputeSunEvents(ctx, doc.ayanamsaKind, doc.transitDayBirth != 0, place, doc.transitMoment.mjd);

  ComputeSpecialLagnas(doc, ctx, doc.transitSunEvents, doc.transitDayBirth, 0, place, doc.transitMoment);

  const int lagnaSign = SignOf(doc.bodies[kLa].placements[0].longitude);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    VargaPlacement& p = doc.bodies[b].placements[0];
    const int sign = SignOf(p.longitude);
    p.sign = static_cast<uint8_t>(sign);
    p.house = static_cast<uint8_t>((sign - lagnaSign + 24) % 12);
    p.part = static_cast<uint8_t>(static_cast<int>(p.longitude * 3.0 / 40.0));  // the nakshatra
  }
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

// The natal positions of the lagna and bodies 1..12 with their motions,
// from the positions one hour earlier, and the natal ayanamsa.
void ComputeNatalPositions(CTKDoc& doc, AstroContext& ctx) {
  const double T = ResolveMoment(doc.natalPlace, doc.natalMoment);
  const GeoPosition place = GeoPositionOf(doc.natalPlace);

  // One hour earlier, for the motions.
  const double T1 = T - kOneHourInCenturies;
  const Ayanamsa hourEarlierAyanamsa{AyanamsaDegrees(doc.ayanamsaKind, T1)};
  std::array<double, 13> hourEarlier{};
  ComputeLagna(ctx, doc.bodies[kLa], T1, place, hourEarlierAyanamsa);
  hourEarlier[kLa] = doc.bodies[kLa].sidereal;
  for (int b : kComputeOrder) {
    if (b == kKe) continue;  // Ketu moves with Rahu
    kBodyFunctions[b](ctx, doc.bodies[b], T1, hourEarlierAyanamsa);
    hourEarlier[b] = doc.bodies[b].sidereal;
  }

  doc.ayanamsaValue = AyanamsaDegrees(doc.ayanamsaKind, T);
  doc.yearLength = YearLengthDays(doc.yearKind);
  const Ayanamsa ayanamsa{doc.ayanamsaValue};

  CPlanet& lagna = doc.bodies[kLa];
  ComputeLagna(ctx, lagna, T, place, ayanamsa);
  lagna.speed = HourlyDifference(lagna.sidereal, hourEarlier[kLa], /*bothWays=*/false);  // degrees per hour
  for (int b : kComputeOrder) {
    CPlanet& body = doc.bodies[b];
    kBodyFunctions[b](ctx, body, T, ayanamsa);
    if (b == kKe) {
      body.speed = doc.bodies[kRa].speed;
    } else {
      const bool luminary = b == kSu || b == kMo;
      body.speed = 24.0 * HourlyDifference(body.sidereal, hourEarlier[b], !luminary);
    }
  }
  for (int b = kLa; b <= kPl; ++b) {
    doc.bodies[b].retrograde = doc.bodies[b].speed < 0 ? 1 : 0;
    doc.bodies[b].placements[1].longitude = doc.bodies[b].sidereal;
  }
}

// The sun events and day flag of the natal moment, and the special lagnas
// and Mandi/Gulika, which become bodies 13..18: points on the ecliptic,
// placed like the bodies.
void ComputeNatalDayAndSpecialLagnas(CTKDoc& doc, AstroContext& ctx) {
  const GeoPosition place = GeoPositionOf(doc.natalPlace);
  doc.natalDayBirth = DayFlag(doc.bodies[kLa].sidereal, doc.bodies[kSu].sidereal);
  doc.natalSunEvents = ComputeSunEvents(ctx, doc.ayanamsaKind, doc.natalDayBirth != 0, place, doc.natalMoment.mjd);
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
  // Chart by chart: the placements of a divisional chart, the lagna first
  // (every other body's house is counted from the lagna's sign in that
  // chart), then its relations, house statistics and arudha padas, which read
  // only that chart, while its placements are still in the cache. The
  // co-lords of the arudhas are carried from chart to chart in order.
  ArudhaCoLords coLords;
  for (int p = 0; p < kPlacementCount; ++p) {
    ComputeDivisionalChart(doc, p, reduced.data(), kLastPlacedBody + 1);
    ComputePlacementRelations(doc, p);
    ComputeHouseStats(doc, p);
    ComputeArudhaPadas(doc, p, coLords);
  }
  for (int b = kLa; b <= kLastPlacedBody; ++b) CopyNavamsaFields(doc.bodies[b]);
}

}  // namespace

void ComputeChart(CTKDoc& doc, AstroContext& ctx) {
  ComputePlacementZero(doc, ctx, /*workOnly=*/false);
  ComputeNatalPositions(doc, ctx);
  ComputeNatalDayAndSpecialLagnas(doc, ctx);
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
  ComputePlacementZero(doc, ctx, /*workOnly=*/true);
  ComputePlacementRelations(doc, 0);
  ComputeHouseStats(doc, 0);
  ArudhaCoLords coLords;
  ComputeArudhaPadas(doc, 0, coLords);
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
