// The engine against its own scalar evaluation as it stood before it took
// trigonometric kernels of its own (tests/support/scalar_reference): over
// many random charts every position the pipeline computes — the natal
// bodies with their motions, the transit placements, the sun events, the
// special lagnas and the time-based upagrahas — agrees with that evaluation
// to within 1e-9°.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "astro/calendar.h"
#include "document/chart_pipeline.h"
#include "jyotish/special_lagnas.h"
#include "jyotish/special_point_tables.h"
#include "support/scalar_reference/engine.h"

namespace tarkon {
namespace {

namespace ref = scalar_reference;

constexpr double kDegrees = 1e-9;
// Distances agree relatively: the Moon's is some 60 Earth radii.
constexpr double kRelative = 1e-12;
// A motion is 24 times the difference of two longitudes an hour apart.
constexpr double kDegreesPerDay = 24 * 2 * kDegrees;
// A moment is held to a few units in the last place of an MJD (7.3e-12 day
// between 32768 and 65536): sunrise and sunset are sums of terms of very
// different size, and a last-bit change in one of them may round the sum to
// the neighbouring double. A point that runs with time — the ghati lagna
// turns five times a day, a rising point up to a few times faster than the
// Sun's daily circle — is then held to its motion over that much time.
constexpr double kDays = 3e-11;
constexpr double kTimeDrivenDegrees = kDegrees + 5 * 360.0 * 3.0 * kDays;

// Charts of 9999 BC .. 9999 AD anywhere; set TARKON_REFERENCE_COMPARISON_CHARTS
// to run fewer (the sanitizer build does).
int ChartCount() {
  const char* count = std::getenv("TARKON_REFERENCE_COMPARISON_CHARTS");
  return count ? std::max(1, std::atoi(count)) : 100000;
}

CTKDoc RandomChart(std::mt19937_64& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  CTKDoc doc;
  auto place = [&](PlaceRecord& p) {
    p.latDeg = static_cast<uint8_t>(pick(0, 89));
    p.latMin = static_cast<uint8_t>(pick(0, 59));
    p.lonDeg = static_cast<uint8_t>(pick(0, 179));
    p.lonMin = static_cast<uint8_t>(pick(0, 59));
    p.west = static_cast<uint8_t>(pick(0, 1));
    p.south = static_cast<uint8_t>(pick(0, 1));
    p.zone = static_cast<float>(pick(-48, 56) * 0.25);
  };
  auto moment = [&](MomentRecord& m) {
    m.bc = pick(0, 1);
    m.year = pick(0, 3) == 0 ? pick(1, 9999) : pick(1500, 2200);
    if (m.year > 2200) m.bc = pick(0, 1);
    m.month = pick(1, 12);
    m.day = pick(1, 28);
    m.hour = pick(0, 23);
    m.minute = pick(0, 59);
    m.second = pick(0, 59);
    m.dst = pick(0, 1);
    m.lmt = pick(0, 4) == 0 ? 1 : 0;
  };
  place(doc.natalPlace);
  moment(doc.natalMoment);
  // Most charts have no transit of their own: it is the natal moment and
  // place, as in a new chart or a batch row.
  if (pick(0, 1) == 0) {
    doc.transitPlace = doc.natalPlace;
    doc.transitMoment = doc.natalMoment;
  } else {
    place(doc.transitPlace);
    moment(doc.transitMoment);
  }
  doc.ayanamsaKind = pick(0, 10);
  doc.yearKind = pick(0, 2);
  return doc;
}

double CenturiesOf(const MomentRecord& m) { return (m.mjd - m.zoneHours / 24.0 + 2400000.5 - 2451545.0) / 36525.0; }

double AngleDifference(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360.0 - d);
}

int DayFlag(double lagna, double sun) {
  double d = lagna - sun;
  if (d < 0) d += 360.0;
  return d < 180.0 ? 1 : 0;
}

// The reference's positions of the lagna and the twelve bodies at T, in the
// pipeline's order.
struct Positions {
  BodyPosition body[kPl + 1];
};

constexpr ref::BodyFunction kReferenceBodies[kPl + 1] = {
    nullptr,           ref::ComputeSun,    ref::ComputeMoon, ref::ComputeMars, ref::ComputeMercury, ref::ComputeJupiter,
    ref::ComputeVenus, ref::ComputeSaturn, ref::ComputeRahu, ref::ComputeKetu, ref::ComputeUranus,  ref::ComputeNeptune,
    ref::ComputePluto,
};
constexpr int kComputeOrder[] = {kSu, kMo, kMe, kVe, kMa, kJu, kSa, kRa, kKe, kUr, kNe, kPl};

Positions ReferencePositions(ref::Context& ctx, int ayanamsaKind, double T, GeoPosition place) {
  Positions p;
  const Ayanamsa ayanamsa{ref::AyanamsaDegrees(ayanamsaKind, T)};
  ref::ComputeLagna(ctx, p.body[kLa], T, place, ayanamsa);
  for (int b : kComputeOrder) kReferenceBodies[b](ctx, p.body[b], T, ayanamsa);
  return p;
}

// The special lagnas and time-based upagrahas of one moment by the written
// rules, from the reference's sun events and rising points.
struct SpecialLongitudes {
  double lagnas[6];  // BL, HL, GL, SL, Md, Gk
  double parts[4];   // Kala, Mrityu, Arthaprahara, Yamaghantaka
};

SpecialLongitudes ReferenceSpecialLagnas(ref::Context& ctx, int ayanamsaKind, const SunEvents& events, int dayFlag,
                                         const MomentRecord& moment, GeoPosition place, double moon, double lagna) {
  auto revolutions = [](double x) { return 360.0 * Frac(x); };
  auto risingAt = [&](double utMjd) {
    const double T = (utMjd - 51544.5) / 36525.0;
    return ref::ComputeLagnaSidereal(ctx, T, place, Ayanamsa{ref::AyanamsaDegrees(ayanamsaKind, T)});
  };
  SpecialLongitudes s{};
  const double elapsed = (moment.mjd - moment.zoneHours / 24.0) - events.vedicDaySunrise;
  const double sun = events.sunLongitudeAtVedicSunrise / 360.0;
  s.lagnas[0] = revolutions(sun + elapsed);
  s.lagnas[1] = revolutions(sun + 2.0 * elapsed);
  s.lagnas[2] = revolutions(sun + 5.0 * elapsed);
  s.lagnas[3] = revolutions(Frac(moon * 3.0 / 40.0) + lagna / 360.0);
  const EightParts parts = DivideDayOrNight(events, dayFlag, VedicWeekday(moment.weekday, dayFlag, moment.mjd));
  auto risingInPart = [&](int planetWeekday, double within) {
    return risingAt(parts.start + (PartOfPlanet(parts, planetWeekday) + within) * (parts.length / 8.0));
  };
  s.lagnas[4] = risingInPart(6, 0.0);
  s.lagnas[5] = risingInPart(6, 0.5);
  const int partPlanets[4] = {0, 2, 3, 4};  // Sun, Mars, Mercury, Jupiter
  for (int k = 0; k < 4; ++k) s.parts[k] = risingInPart(partPlanets[k], 0.5);
  return s;
}

// Collects what differs beyond its tolerance.
class Differences {
 public:
  void Angle(const std::string& what, double engine, double reference, double tolerance = kDegrees) {
    Check(what, AngleDifference(engine, reference), tolerance, engine, reference);
  }
  void Value(const std::string& what, double engine, double reference, double tolerance) {
    Check(what, std::fabs(engine - reference), tolerance, engine, reference);
  }
  void Relative(const std::string& what, double engine, double reference) {
    Check(what, std::fabs(engine - reference) / std::fabs(reference), kRelative, engine, reference);
  }
  std::string Text() const { return out_.str(); }
  bool Any() const { return count_ > 0; }

 private:
  void Check(const std::string& what, double difference, double tolerance, double engine, double reference) {
    if (difference <= tolerance) return;
    if (count_++ < 8) out_ << what << ": " << engine << " against " << reference << " (" << difference << "); ";
  }
  std::ostringstream out_;
  int count_ = 0;
};

void CompareBlock(Differences& d, const std::string& name, const BodyPosition& e, const BodyPosition& r) {
  d.Angle(name + " tropical", e.tropical, r.tropical);
  d.Angle(name + " tropical copy", e.tropicalCopy, r.tropicalCopy);
  d.Angle(name + " sidereal", e.sidereal, r.sidereal);
  d.Value(name + " latitude", e.latitude, r.latitude, kDegrees);
  d.Relative(name + " distance", e.distance, r.distance);
  d.Angle(name + " right ascension", e.rightAscension, r.rightAscension);
  d.Value(name + " declination", e.declination, r.declination, kDegrees);
  d.Angle(name + " heliocentric longitude", e.helioLongitude, r.helioLongitude);
  d.Value(name + " heliocentric latitude", e.helioLatitude, r.helioLatitude, kDegrees);
  if (r.helioRadius != 0) d.Relative(name + " heliocentric radius", e.helioRadius, r.helioRadius);
}

void CompareSunEvents(Differences& d, const std::string& name, const SunEvents& e, const SunEvents& r) {
  d.Value(name + " sunrise", e.sunrise, r.sunrise, kDays);
  d.Value(name + " sunset", e.sunset, r.sunset, kDays);
  d.Value(name + " Vedic sunrise", e.vedicDaySunrise, r.vedicDaySunrise, kDays);
  d.Angle(name + " Sun at the Vedic sunrise", e.sunLongitudeAtVedicSunrise, r.sunLongitudeAtVedicSunrise);
}

void CompareSpecialLagnas(Differences& d, const std::string& name, const CTKDoc& doc, int placement,
                          const SpecialLongitudes& r) {
  const double tolerance[6] = {kTimeDrivenDegrees, kTimeDrivenDegrees, kTimeDrivenDegrees,
                               kDegrees,           kTimeDrivenDegrees, kTimeDrivenDegrees};
  for (int k = 0; k < 6; ++k) {
    d.Angle(name + " " + BodyAbbreviation(kBL + k), doc.bodies[kBL + k].placements[placement].longitude, r.lagnas[k],
            tolerance[k]);
  }
  if (placement != 1) return;
  for (int k = 0; k < 4; ++k) {
    d.Angle(name + " part upagraha " + std::to_string(k), doc.specialPoints[kKalaRecord + k].longitude, r.parts[k],
            kTimeDrivenDegrees);
  }
}

// Every difference of one computed chart from the reference, as text; empty
// when it agrees. A chart whose day flag lies on the edge (the lagna and the
// Sun 180° or 0° apart to within the tolerance) may take the other branch in
// either computation and is compared up to its sun events.
std::string CompareWithReference(const CTKDoc& doc, ref::Context& ctx) {
  Differences d;
  const GeoPosition natalPlace = GeoPositionOf(doc.natalPlace), transitPlace = GeoPositionOf(doc.transitPlace);
  const double T = CenturiesOf(doc.natalMoment);

  // The natal positions and their motions from an hour earlier.
  const Positions earlier = ReferencePositions(ctx, doc.ayanamsaKind, T - kOneHourInCenturies, natalPlace);
  const Positions natal = ReferencePositions(ctx, doc.ayanamsaKind, T, natalPlace);
  d.Angle("ayanamsa", doc.ayanamsaValue, ref::AyanamsaDegrees(doc.ayanamsaKind, T));
  for (int b = kLa; b <= kPl; ++b) {
    const std::string name = BodyAbbreviation(b);
    CompareBlock(d, name, doc.bodies[b], natal.body[b]);
    if (b == kLa) d.Angle("La MC", doc.bodies[b].helioLongitude, natal.body[b].helioLongitude);
    double motion = natal.body[b == kKe ? kRa : b].sidereal - earlier.body[b == kKe ? kRa : b].sidereal;
    if (motion < -180.0) motion += 360.0;
    if (b != kLa && b != kSu && b != kMo && motion > 180.0) motion -= 360.0;
    d.Value(name + " speed", doc.bodies[b].speed, b == kLa ? motion : 24.0 * motion, kDegreesPerDay);
  }

  // The transit placements.
  const double transitT = CenturiesOf(doc.transitMoment);
  const Positions transit = ReferencePositions(ctx, doc.ayanamsaKind, transitT, transitPlace);
  for (int b = kLa; b <= kPl; ++b) {
    d.Angle(std::string("transit ") + BodyAbbreviation(b), doc.bodies[b].placements[0].longitude,
            transit.body[b].sidereal);
  }

  // The sun events, special lagnas and upagrahas of both moments.
  struct Moment {
    const char* name;
    const MomentRecord& moment;
    GeoPosition place;
    const Positions& positions;
    int dayFlag;
    const SunEvents& events;
    int placement;
  };
  const Moment moments[2] = {
      {"natal", doc.natalMoment, natalPlace, natal, doc.natalDayBirth, doc.natalSunEvents, 1},
      {"transit", doc.transitMoment, transitPlace, transit, doc.transitDayBirth, doc.transitSunEvents, 0},
  };
  for (const Moment& m : moments) {
    const double lagna = m.positions.body[kLa].sidereal, sun = m.positions.body[kSu].sidereal;
    if (DayFlag(lagna, sun) != m.dayFlag) {
      const double apart = AngleDifference(lagna, sun);
      d.Value(std::string(m.name) + " day flag on no edge", std::min(apart, 180.0 - apart), 0.0, 2 * kDegrees);
      continue;
    }
    const SunEvents events = ref::ComputeSunEvents(ctx, doc.ayanamsaKind, m.dayFlag != 0, m.place, m.moment.mjd);
    CompareSunEvents(d, m.name, m.events, events);
    const SpecialLongitudes special = ReferenceSpecialLagnas(ctx, doc.ayanamsaKind, events, m.dayFlag, m.moment,
                                                             m.place, m.positions.body[kMo].sidereal, lagna);
    CompareSpecialLagnas(d, m.name, doc, m.placement, special);
  }
  return d.Text();
}

TEST(ScalarReferenceComparison, EveryPositionAgreesWithTheScalarEvaluation) {
  const int charts = ChartCount();
  const int threads = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
  std::atomic<int> failures{0};
  std::vector<std::string> firstFailure(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      std::mt19937_64 rng(0x5ca1a4ull + static_cast<uint64_t>(t));
      AstroContext ctx;
      ref::Context referenceCtx;
      for (int k = t; k < charts; k += threads) {
        CTKDoc doc = RandomChart(rng);
        ComputeChart(doc, ctx);
        const std::string differences = CompareWithReference(doc, referenceCtx);
        if (!differences.empty() && failures.fetch_add(1) < threads) {
          const MomentRecord& m = doc.natalMoment;
          firstFailure[t] = differences + "(natal " + std::to_string(m.day) + "." + std::to_string(m.month) + "." +
                            std::to_string(m.year) + (m.bc ? " BC" : "") + ")\n";
        }
      }
    });
  }
  for (auto& t : pool) t.join();
  std::string first;
  for (const auto& f : firstFailure) first += f;
  EXPECT_EQ(failures.load(), 0) << first;
}

}  // namespace
}  // namespace tarkon
