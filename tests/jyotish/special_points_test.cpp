#include "jyotish/special_points.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/frame.h"
#include "astro/trigonometry.h"
#include "chart/divisional.h"
#include "document/chart_pipeline.h"
#include "jyotish/sahamas.h"
#include "jyotish/special_lagnas.h"
#include "jyotish/special_point_tables.h"
#include "support/reference_charts.h"

namespace tarkon {
namespace {

using nlohmann::json;

// Equal to 0.00036 arc seconds, which is why the seconds of a point can be compared to 1e-3
// further down.
constexpr double kAngle = 1e-7;  // degrees

// Takes the shorter way round the circle, so 359.5 and 0.5 differ by 1 and not by 359. Both angles
// must lie within one turn: a difference above 360 would come out negative and pass every "less
// than" check.
double AngleDifference(double a, double b) {
  double d = std::fabs(a - b);
  return d > 180 ? 360 - d : d;
}

// --- The sahama formula ---------------------------------------------------------

TEST(SahamaLongitude, FollowsTheNightReversalAndTheAddedSign) {
  struct Case {
    const char* what;
    int dayFlag;
    // By day the result is A - B + R, and one sign (30°) is added unless R lies on the arc from B
    // forward to A. In the first case 100 - 40 + 10 = 70, and 70 + 30 = 100.
    double A, B, R, expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      // R = 10 is not on the arc from B = 40 forward to A = 100 (60 < 90).
      {"day, R off the arc: one sign added", 1, 100, 40, 10, 100},
      {"day, R on the arc: no sign added", 1, 100, 40, 70, 130},
      // By night A and B change places: 10 + 40 − 100.
      {"night, R on the reversed arc", 0, 100, 40, 10, 310},
      {"night, R off the reversed arc", 0, 100, 40, 70, 40},
      {"the added sign wraps past 360", 1, 10, 0, 340, 20},
      {"R at the far end of the arc", 1, 100, 40, 100, 160},
      {"R at the near end of the arc", 1, 100, 40, 40, 100},
      {"operands above 360 reduce", 1, 460, 40, 370, 100},
  };
  // clang-format on
  for (const Case& c : kCases) {
    // A plain difference is enough here and also checks the reduction: 380 in place of 20 would
    // fail.
    EXPECT_NEAR(SahamaLongitude(c.dayFlag, c.A, c.B, c.R), c.expected, 1e-9) << c.what;
  }
}

// Exactly 360·(q − floor q) of q = x / 360, a remainder rounding to a whole
// circle taken as 0, for differences of either sign, whole circles, tiny
// remainders and sizes beyond a 32-bit quotient.
TEST(SahamaLongitude, ReducesLikeTheFloorOfTheQuotient) {
  auto mod360 = [](double x) {
    const double q = x / 360.0;
    const double f = q - std::floor(q) + 0.0;
    return 360.0 * (f < 1.0 ? f : 0.0);
  };
  auto reference = [&](double X, double Y, double R) {
    double L = mod360(R + X - Y);
    if (mod360(X - Y) < mod360(X - R)) L = L + 30.0 >= 360.0 ? L + 30.0 - 360.0 : L + 30.0;
    return L;
  };
  struct Operands {
    double A, B, R;
  };
  // clang-format off
  constexpr Operands kCases[] = {
      {100, 40, 10}, {40, 100, 10}, {10, 100, 40}, {0, 360, 0}, {0, 720, 350}, {1e-300, 0, 0}, {0, 1e-300, 0},
      {0, 1e-13, 359.9999999999999}, {359.9999999999999, 0, 0}, {5, 5, 5}, {-725, 3, 1e9}, {7.7e11, 1, 2},
      {-7.7e11, 1, 2}, {1e300, 0, 0},
  };
  // clang-format on
  // The plain form, and the AVX2 form where the processor runs it.
  std::vector<double (*)(int, double, double, double)> forms = {SahamaLongitude};
  if (trig_detail::HasAvx2()) forms.push_back(sahamas_detail::SahamaLongitudeAvx2);
  for (auto* sahama : forms) {
    for (const Operands& c : kCases) {
      EXPECT_EQ(sahama(1, c.A, c.B, c.R), reference(c.A, c.B, c.R)) << c.A << " " << c.B << " " << c.R;
      EXPECT_EQ(sahama(0, c.A, c.B, c.R), reference(c.B, c.A, c.R)) << c.A << " " << c.B << " " << c.R;
    }
  }
}

// --- Sahamas and upagrahas of a chart filled by hand -------------------------------

// Natal D-1 longitudes of La..Sa, with the signs and the house lords they imply.
CTKDoc NatalFixture(double lagna, int dayFlag, double sun = 40) {
  CTKDoc doc;
  // The index is the body number, starting with the lagna at 0, so the order of this list must
  // follow the body constants.
  const double longitudes[] = {lagna, sun, 100, 200, 50, 250, 20, 300};  // La Su Mo Ma Me Ju Ve Sa
  for (int b = kLa; b <= kSa; ++b) {
    doc.bodies[b].placements[1].longitude = longitudes[b];
    doc.bodies[b].sign = static_cast<int>(longitudes[b] / 30);
  }
  // Needs the lagna's sign from the loop above. House h gets the lord of the h-th sign after the
  // lagna, counted from 0: with the lagna in Aries, h = 10 is Aquarius and its lord Saturn, which
  // the Labha case uses as the lord of the 11th.
  for (int h = 0; h < kHouseCount; ++h) doc.houses[h].lord = kSignInfo[(doc.bodies[kLa].sign + h) % 12].lord;
  doc.natalDayBirth = dayFlag;
  return doc;
}

enum Record {
  kDhuma = 6,
  kVyatipata,
  kParivesha,
  kIndrachapa,
  kUpaketu,
  kPunya = 15,
  kRajya = 17,
  kSastra = 19,
  kKali = 26,
  kVyapara = 29,
  kSatru = 30,
  kLabha = 33,
  kSamartha = 38,
  kPitri = 40,
  kKaryasiddhi = 48,
  kPreeti = 50,
};

// Each expected value is worked out by hand from the formulas: La, Su 40, Mo
// 100, Ma 200, Me 50, Ju 250, Ve 20, Sa 300.
TEST(ComputeSpecialPoints, SahamasOfAChartFilledByHand) {
  struct Case {
    const char* what;
    double lagna;
    int dayFlag;
    int record;
    double expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"Punya by day, lagna off the arc", 10, 1, kPunya, 100},
      {"Punya by day, lagna on the arc", 70, 1, kPunya, 130},
      {"Punya by night", 10, 0, kPunya, 310},
      {"Rajya: Sa - Su + La", 10, 1, kRajya, 300},
      {"Pitri is Rajya", 10, 1, kPitri, 300},
      {"Pitri is Rajya by night", 10, 0, kPitri, 110},  // 10 + 40 − 300
      {"Satru by day", 10, 1, kSatru, 270},
      {"Vyapara equals Satru by day", 10, 1, kVyapara, 270},
      {"Satru by night: Sa - Ma + La", 10, 0, kSatru, 140},
      {"Vyapara is always a day sahama", 10, 0, kVyapara, 270},
      {"Kali", 10, 1, kKali, 90},
      {"Samartha is Kali for an Aries lagna", 10, 1, kSamartha, 90},
      {"Samartha is Kali for a Scorpio lagna", 220, 1, kSamartha, 270},
      {"Samartha for a Taurus lagna: Ma - Ve + La", 35, 1, kSamartha, 215},
      {"Labha: La + 300 - lord of the 11th (Sa) + La", 10, 1, kLabha, 50},
      {"Karyasiddhi by day: Sa - Su + lord of Taurus (Ve)", 10, 1, kKaryasiddhi, 310},
      {"Karyasiddhi by night: Sa - Mo + lord of Cancer (Mo)", 10, 0, kKaryasiddhi, 300},
      {"Sastra: Ju - Sa + Me", 10, 1, kSastra, 0},
      {"Preeti: Sastra - Punya + La", 10, 1, kPreeti, 300},
  };
  // clang-format on
  for (const Case& c : kCases) {
    CTKDoc doc = NatalFixture(c.lagna, c.dayFlag);
    ComputeSpecialPoints(doc);
    // Compared round the circle because Sastra is expected at 0, where a tiny rounding error could
    // give a value just below 360.
    EXPECT_LT(AngleDifference(doc.specialPoints[c.record].longitude, c.expected), 1e-9)
        << c.what << ": " << doc.specialPoints[c.record].longitude;
  }
}

// The five points form a chain from the Sun. For the Sun at 300, Dhuma is 300 + 133.333 - 360 =
// 73.333, Vyatipata is 360 - 73.333 = 286.667, Parivesha lies opposite at 106.667 and Indrachapa
// is 360 - 106.667 = 253.333. Upaketu falls 30° behind the Sun, so the Sun at 10 gives 340 and
// tests the wrap.
TEST(ComputeSpecialPoints, UpagrahasOfTheSun) {
  struct Case {
    double sun;
    int record;
    double expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {10, kUpaketu, 340},
      {300, kDhuma, 73.333333333},
      {300, kVyatipata, 286.666666667},
      {300, kParivesha, 106.666666667},
      {300, kIndrachapa, 253.333333333},
  };
  // clang-format on
  for (const Case& c : kCases) {
    CTKDoc doc = NatalFixture(10, 1, c.sun);
    ComputeSpecialPoints(doc);
    // The thirds of a degree above are written to nine decimals, hence a wider tolerance than for
    // the sahamas.
    EXPECT_NEAR(doc.specialPoints[c.record].longitude, c.expected, 1e-8) << "Sun " << c.sun << " record " << c.record;
  }
}

// The fields derived from a point's longitude, counted from the natal lagna
// (Aries 10°, navamsa Leo), Moon (Cancer) and Sun (Taurus).
TEST(ComputeSpecialPoints, FieldsOfAPoint) {
  CTKDoc doc = NatalFixture(10, 1);
  // NatalFixture sets no navamsa sign, and navamsaHouse is counted from this one.
  doc.bodies[kLa].navamsaSign = 4;
  SpecialPoint p;
  p.longitude = 123.5125;  // Leo 3°30'45", Magha pada 2, navamsa Taurus
  ComputeSpecialPointFields(p, doc);
  EXPECT_EQ(p.sign, 4);
  // Houses are counted from 0, here and from the Moon and Sun: Leo (4) is 4 signs after Aries (0),
  // 1 after Cancer (3) and 3 after Taurus (1).
  EXPECT_EQ(p.house, 4);
  EXPECT_EQ(p.houseFromMoon, 1);
  EXPECT_EQ(p.houseFromSun, 3);
  EXPECT_EQ(p.degrees, 3);
  EXPECT_EQ(p.minutes, 30);
  // 0.5125° is 30.75 minutes, and 0.75 of a minute is 45 seconds; the fraction is not exact in
  // binary, so a tolerance is used.
  EXPECT_NEAR(p.seconds, 45, 1e-6);
  EXPECT_EQ(p.navamsaSign, 1);  // 123.5125 / 40 = 3.087..., 0.0878 × 12 = 1.05
  // Taurus (1) counted from the lagna's navamsa Leo (4): 1 - 4 + 12 = 9.
  EXPECT_EQ(p.navamsaHouse, 9);
  // 123.5125 / 13.3333 = 9.26, so nine nakshatras have passed; the remaining 0.26 × 4 = 1.05 gives
  // pada index 1.
  EXPECT_EQ(p.nakshatra, 9);
  EXPECT_EQ(p.pada, 1);
}

// At the edges of signs, navamsas and the circle, and counted from the first
// and the last sign, every field is what floor and the remainder give.
TEST(ComputeSpecialPoints, FieldsAtTheEdges) {
  auto frac = [](double x) { return x - std::floor(x); };
  auto houseFrom = [](int sign, int from) { return ((sign - from) % 12 + 12) % 12; };
  std::vector<double> longitudes = {0.0, 1e-300, 359.999999999, std::nextafter(360.0, 0.0)};
  for (int k = 1; k < 36; ++k) {
    longitudes.push_back(std::nextafter(10.0 * k, 0.0));
    longitudes.push_back(10.0 * k);
    longitudes.push_back(40.0 / 3.0 * k);
  }
  for (int from : {0, 11}) {
    CTKDoc doc;
    doc.bodies[kLa].sign = doc.bodies[kMo].sign = doc.bodies[kSu].sign = doc.bodies[kLa].navamsaSign = from;
    for (double L : longitudes) {
      SpecialPoint p;
      p.longitude = L;
      ComputeSpecialPointFields(p, doc);
      const int sign = static_cast<int>(std::floor(L / 30.0));
      const int navamsa = static_cast<int>(std::floor(frac(L / 40.0) * 360.0 / 30.0));
      EXPECT_EQ(p.sign, sign) << L;
      EXPECT_EQ(p.house, houseFrom(sign, from)) << L;
      EXPECT_EQ(p.houseFromMoon, houseFrom(sign, from)) << L;
      EXPECT_EQ(p.houseFromSun, houseFrom(sign, from)) << L;
      EXPECT_EQ(p.degrees, static_cast<int>(std::floor(frac(L / 30.0) * 30.0))) << L;
      EXPECT_EQ(p.minutes, static_cast<int>(std::floor(frac(L) * 60.0))) << L;
      EXPECT_EQ(p.seconds, frac(frac(L) * 60.0) * 60.0) << L;
      EXPECT_EQ(p.navamsaSign, navamsa) << L;
      EXPECT_EQ(p.navamsaHouse, houseFrom(navamsa, from)) << L;
      EXPECT_EQ(p.nakshatra, static_cast<int>(std::floor(L * 0.075))) << L;
      EXPECT_EQ(p.pada, static_cast<int>(std::floor(frac(L * 0.075) * 4.0))) << L;
    }
  }
}

// The four-wide AVX2 form writes what the two-wide form writes, for the
// edge longitudes above 51 records at a time, and around a record off the
// circle (which both leave to the general arithmetic).
TEST(ComputeSpecialPoints, FourWideFieldsMatchTwoWide) {
  if (!trig_detail::HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
  std::vector<double> longitudes = {0.0, 1e-300, 359.999999999, std::nextafter(360.0, 0.0)};
  for (int k = 1; k < 36; ++k) {
    longitudes.push_back(std::nextafter(10.0 * k, 0.0));
    longitudes.push_back(10.0 * k);
    longitudes.push_back(40.0 / 3.0 * k);
    longitudes.push_back(std::nextafter(40.0 / 3.0 * k, 0.0));
  }
  for (int k = 1; k < 108; ++k) {  // the navamsa edges, either side
    longitudes.push_back(std::nextafter(10.0 / 3.0 * k, 0.0));
    longitudes.push_back(std::nextafter(10.0 / 3.0 * k, 360.0));
  }
  for (double offCircle : {0.5, 360.0, -3.0}) {
    for (std::size_t first = 0; first < longitudes.size(); first += kSpecialPointCount) {
      CTKDoc two;
      two.bodies[kLa].sign = 11;
      two.bodies[kMo].sign = 0;
      two.bodies[kSu].sign = 5;
      two.bodies[kLa].navamsaSign = 7;
      for (int r = 0; r < kSpecialPointCount; ++r)
        two.specialPoints[r].longitude = longitudes[(first + r) % longitudes.size()];
      two.specialPoints[9].longitude = offCircle;
      CTKDoc four = two;
      special_points_detail::ComputeFieldsOfAllPoints(two, false);
      special_points_detail::ComputeFieldsOfAllPoints(four, true);
      for (int r = 0; r < kSpecialPointCount; ++r) {
        const SpecialPoint& a = two.specialPoints[r];
        const SpecialPoint& b = four.specialPoints[r];
        SCOPED_TRACE(testing::Message() << "record " << r << " at " << a.longitude);
        EXPECT_EQ(std::bit_cast<uint64_t>(a.seconds), std::bit_cast<uint64_t>(b.seconds));
        const uint8_t x[] = {a.sign,         a.house,       a.degrees,      a.minutes,   a.houseFromMoon,
                             a.houseFromSun, a.navamsaSign, a.navamsaHouse, a.nakshatra, a.pada};
        const uint8_t y[] = {b.sign,         b.house,       b.degrees,      b.minutes,   b.houseFromMoon,
                             b.houseFromSun, b.navamsaSign, b.navamsaHouse, b.nakshatra, b.pada};
        EXPECT_EQ(std::memcmp(x, y, sizeof x), 0);
      }
    }
  }
}

// --- The Vedic weekday and the eight parts ---------------------------------------

TEST(SpecialLagnas, VedicWeekdayAndPartOrder) {
  struct Case {
    const char* what;
    int weekday;
    int dayFlag;
    double localMjd;
    // Weekdays count from Sunday = 0. The first part belongs to the weekday itself by day and to
    // the weekday four later by night: Tuesday 2 + 4 = 6, Wednesday 3 + 4 = 7, which wraps to 0.
    int vedicWeekday, firstRuler;
    // Parts are numbered 0 to 7 and follow the weekday order, with the part without a planet after
    // Saturn's. A planet's part is therefore (planet - firstRuler + 8) % 8; for Mars (2) with
    // Jupiter (4) first it is 6.
    int partOfSun, partOfMars, partOfMercury, partOfJupiter, partOfSaturn;
  };
  // clang-format off
  constexpr Case kCases[] = {
      // A Wednesday night at 02:00 is still Tuesday's night, whose first part
      // belongs to the fifth weekday from Tuesday, Saturday.
      {"02:00 Wednesday night", 3, 0, 60000 + 2.0 / 24, 2, 6, 2, 4, 5, 6, 0},
      // Saturday by day: Saturn, the part without a planet, then Sun .. Venus.
      {"Saturday by day", 6, 1, 60000 + 10.0 / 24, 6, 6, 2, 4, 5, 6, 0},
      {"22:00 Wednesday night", 3, 0, 60000 + 22.0 / 24, 3, 0, 0, 2, 3, 4, 6},
      {"night moment at civil noon counts as after noon", 3, 0, 60000.5, 3, 0, 0, 2, 3, 4, 6},
      {"Sunday by day", 0, 1, 60000 + 9.0 / 24, 0, 0, 0, 2, 3, 4, 6},
      {"Monday 03:00, back to Sunday", 1, 0, 60000 + 3.0 / 24, 0, 4, 4, 6, 7, 0, 2},
  };
  // clang-format on
  const SunEvents events{60000.2, 60000.7, 60000.2, 0};
  for (const Case& c : kCases) {
    const int t = VedicWeekday(c.weekday, c.dayFlag, c.localMjd);
    EXPECT_EQ(t, c.vedicWeekday) << c.what;
    const EightParts parts = DivideDayOrNight(events, c.dayFlag, t);
    EXPECT_EQ(parts.firstRuler, c.firstRuler) << c.what;
    // The second argument is the ruler's weekday number, Sunday = 0, and not the body constant,
    // which is 1 for the Sun.
    EXPECT_EQ(PartOfPlanet(parts, 0), c.partOfSun) << c.what;
    EXPECT_EQ(PartOfPlanet(parts, 2), c.partOfMars) << c.what;
    EXPECT_EQ(PartOfPlanet(parts, 3), c.partOfMercury) << c.what;
    EXPECT_EQ(PartOfPlanet(parts, 4), c.partOfJupiter) << c.what;
    EXPECT_EQ(PartOfPlanet(parts, 6), c.partOfSaturn) << c.what;
  }
}

// The ascendant at a UT moment, computed independently of the special-lagna code.
double AscendantAt(double utMjd, double lon, double lat) {
  AstroContext ctx;
  const double T = (utMjd - 51544.5) / 36525.0;
  BodyPosition p;
  ComputeLagna(ctx, p, T, GeoPosition{lon, lat}, Ayanamsa{AyanamsaDegrees(1, T)});
  return p.sidereal;
}

// A night birth at 02:00 on a Wednesday: the night of Tuesday, from the
// sunset before to the sunrise after, Saturn's part first.
TEST(SpecialLagnas, NightBirthAfterMidnight) {
  const double lon = 37.5, lat = 55.75, zone = 3;
  const double localMjd = 60000 + 2.0 / 24;
  const double ut = localMjd - zone / 24;
  SunEvents events;
  events.sunset = 60000 - 1 + 0.62;    // the evening before, UT
  events.sunrise = 60000 + 0.18;       // the morning after
  events.vedicDaySunrise = ut - 0.25;  // a quarter of a day before the moment
  events.sunLongitudeAtVedicSunrise = 100;
  const double D = events.sunrise - events.sunset;

  CTKDoc doc;
  doc.ayanamsaKind = 1;
  doc.bodies[kMo].placements[1].longitude = 10;  // three quarters through Ashvini
  doc.bodies[kLa].placements[1].longitude = 20;
  AstroContext ctx;
  ComputeSpecialLagnas(doc, ctx, events, 0, 1, GeoPosition{lon, lat},
                       MomentRecord{.weekday = 3, .zoneHours = zone, .mjd = localMjd});

  auto natal = [&](int body) { return doc.bodies[body].placements[1].longitude; };
  EXPECT_NEAR(natal(kBL), 190, 1e-6);  // 100 + 0.25 × 360
  EXPECT_NEAR(natal(kHL), 280, 1e-6);  // 100 + 0.5 × 360
  EXPECT_NEAR(natal(kGL), 190, 1e-6);  // 100 + 1.25 × 360
  EXPECT_NEAR(natal(kSL), 290, 1e-9);  // 0.75 × 360 + 20
  EXPECT_LT(AngleDifference(natal(kMd), AscendantAt(events.sunset, lon, lat)), kAngle) << "Mandi at sunset";
  EXPECT_LT(AngleDifference(natal(kGk), AscendantAt(events.sunset + 0.5 * D / 8, lon, lat)), kAngle);
  const double middles[4] = {2.5, 4.5, 5.5, 6.5};  // Sun, Mars, Mercury, Jupiter
  for (int i = 0; i < 4; ++i) {
    EXPECT_LT(AngleDifference(doc.specialPoints[kKalaRecord + i].longitude,
                              AscendantAt(events.sunset + middles[i] * D / 8, lon, lat)),
              kAngle)
        << "record " << kKalaRecord + i;
  }
  EXPECT_EQ(doc.bodies[kBL].placements[0].longitude, 0) << "only the given placement is written";
}

// The transit call fills placement 0 and leaves the natal part upagrahas alone.
TEST(SpecialLagnas, TransitCallKeepsTheNatalPartUpagrahas) {
  SunEvents events{60000.2, 60000.7, 60000.2, 33};
  CTKDoc doc;
  doc.ayanamsaKind = 1;
  for (int i = 0; i < 4; ++i) doc.specialPoints[kKalaRecord + i].longitude = 1.0 + i;
  AstroContext ctx;
  ComputeSpecialLagnas(doc, ctx, events, 1, 0, GeoPosition{10, 20},
                       MomentRecord{.weekday = 6, .zoneHours = 0, .mjd = 60000.4});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(doc.specialPoints[kKalaRecord + i].longitude, 1.0 + i);
  // Saturday by day: Saturn's part is the first, so Mandi rises at sunrise.
  EXPECT_LT(AngleDifference(doc.bodies[kMd].placements[0].longitude, AscendantAt(events.sunrise, 10, 20)), kAngle);
  EXPECT_LT(AngleDifference(doc.bodies[kBL].placements[0].longitude, 33 + 0.2 * 360), 1e-6);
}  // The steps of the chart computation that place bodies 13..18 and fill the
// special-point table, in the order the pipeline runs them.
void PlaceSpecialPoints(CTKDoc& doc, AstroContext& ctx) {
  ComputeSpecialLagnas(doc, ctx, doc.transitSunEvents, doc.transitDayBirth, 0, GeoPositionOf(doc.transitPlace),
                       doc.transitMoment);
  const int transitLagnaSign = doc.bodies[kLa].placements[0].sign;
  for (int b = kBL; b <= kGk; ++b) {
    VargaPlacement& p = doc.bodies[b].placements[0];
    p.sign = static_cast<uint8_t>(p.longitude / 30);
    p.house = static_cast<uint8_t>((p.sign - transitLagnaSign + 24) % 12);
    p.part = static_cast<uint8_t>(static_cast<int>(p.longitude * 3.0 / 40.0));
  }

  ComputeSpecialLagnas(doc, ctx, doc.natalSunEvents, doc.natalDayBirth, 1, GeoPositionOf(doc.natalPlace),
                       doc.natalMoment);
  for (int b = kBL; b <= kGk; ++b) {
    CPlanet& body = doc.bodies[b];
    body.sidereal = body.placements[1].longitude;
    body.tropical = body.tropicalCopy = Reduce360(body.sidereal + doc.ayanamsaValue);
    body.latitude = 0;
    body.distance = 1;
    body.retrograde = 0;
    body.sign = static_cast<int>(body.sidereal / 30);
    body.house = (body.sign - doc.bodies[kLa].sign + 24) % 12;
    ComputePositionFields(body, doc.bodies[kLa]);
  }
  ComputeSpecialPoints(doc);
}

TEST(SpecialPoints, MatchReferenceCharts) {
  const json charts = LoadReferenceCharts();
  ASSERT_EQ(charts.size(), 3u);
  for (const json& ref : charts) {
    SCOPED_TRACE(ref["_options"].get<std::string>());
    CTKDoc doc = ReferenceEnteredChart(ref);
    AstroContext ctx;
    ComputeChart(doc, ctx);
    PlaceSpecialPoints(doc, ctx);

    for (int b = kBL; b <= kGk; ++b) {
      const json& rb = ref["bodies"][b];
      const CPlanet& p = doc.bodies[b];
      const std::string body = std::string("body ") + BodyAbbreviation(b);
      EXPECT_LT(AngleDifference(p.sidereal, rb["sidereal"]), kAngle) << body;
      EXPECT_LT(AngleDifference(p.tropical, rb["tropical"]), kAngle) << body;
      EXPECT_LT(AngleDifference(p.navamsaLongitude, rb["navamsaLongitude"]), kAngle) << body;
      EXPECT_EQ(p.sign, rb["sign"]) << body;
      EXPECT_EQ(p.house, rb["house"]) << body;
      EXPECT_EQ(p.degree, rb["degree"]) << body;
      EXPECT_EQ(p.minute, rb["minute"]) << body;
      EXPECT_EQ(p.navamsaSign, rb["navamsaSign"]) << body;
      EXPECT_EQ(p.navamsaHouse, rb["navamsaHouse"]) << body;
      EXPECT_EQ(p.nakshatra, rb["nakshatra"]) << body;
      EXPECT_EQ(p.pada, rb["pada"]) << body;
      for (int pl = 0; pl < kPlacementCount; ++pl) {
        const json& rp = rb["placements"][pl];
        const VargaPlacement& v = p.placements[pl];
        const std::string where = body + " placement " + std::to_string(pl);
        EXPECT_LT(AngleDifference(v.longitude, rp["longitude"]), kAngle) << where;
        EXPECT_EQ(v.sign, rp["sign"]) << where;
        EXPECT_EQ(v.house, rp["house"]) << where;
        EXPECT_EQ(v.part, rp["part"]) << where;
      }
    }
    for (int r = 0; r < kSpecialPointCount; ++r) {
      const json& rs = ref["specialPoints"][r];
      const SpecialPoint& s = doc.specialPoints[r];
      const std::string where = std::string("record ") + std::to_string(r) + " " + kSpecialPointInfo[r].englishName;
      EXPECT_LT(AngleDifference(s.longitude, rs["longitude"]), kAngle) << where;
      EXPECT_NEAR(s.seconds, rs["seconds"].get<double>(), 1e-3) << where;
      EXPECT_EQ(s.sign, rs["sign"]) << where;
      EXPECT_EQ(s.house, rs["house"]) << where;
      EXPECT_EQ(s.degrees, rs["degrees"]) << where;
      EXPECT_EQ(s.minutes, rs["minutes"]) << where;
      EXPECT_EQ(s.houseFromMoon, rs["houseFromMoon"]) << where;
      EXPECT_EQ(s.houseFromSun, rs["houseFromSun"]) << where;
      EXPECT_EQ(s.navamsaSign, rs["navamsaSign"]) << where;
      EXPECT_EQ(s.navamsaHouse, rs["navamsaHouse"]) << where;
      EXPECT_EQ(s.nakshatra, rs["nakshatra"]) << where;
      EXPECT_EQ(s.pada, rs["pada"]) << where;
    }
  }
}

// The name table: ids follow the rows, and the two names the table shares.
TEST(SpecialPointTables, IdsAndSharedNames) {
  // Ids continue the body numbers: rows 0 to 5 are bodies 13..18, which the next check relies on.
  for (int r = 0; r < kSpecialPointCount; ++r) EXPECT_EQ(kSpecialPointInfo[r].id, r + 13) << r;
  for (int b = kBL; b <= kGk; ++b) EXPECT_STREQ(kSpecialPointInfo[b - 13].abbreviation, BodyAbbreviation(b));
  // Rows 31 and 44 share an abbreviation, and rows 12 and 45 an English name, so neither text
  // identifies a point; the row or id does.
  EXPECT_STREQ(kSpecialPointInfo[31].abbreviation, kSpecialPointInfo[44].abbreviation);
  EXPECT_STREQ(kSpecialPointInfo[12].englishName, kSpecialPointInfo[45].englishName);
  // Each sahama's stored record number must agree with its position in the table.
  for (int i = 0; i < kSahamaCount; ++i) EXPECT_EQ(kSahamaTable[i].record, kFirstSahamaRecord + i) << i;
}

}  // namespace
}  // namespace tarkon
