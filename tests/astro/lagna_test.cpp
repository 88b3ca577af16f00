// The ascendant and the MC.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "astro/astro_context.h"
#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"

namespace tarkon {
namespace {

constexpr double kRad = 0.017453292519943295769;

// The UT MJD that ComputeLagna forms from T.
double UtMjdOf(double T) { return T * 36525.0 + 51544.5; }

// An east longitude in [−180, 180) at which the local sidereal time of the
// moment is `hours`.
double LongitudeForSiderealTime(double T, double hours) {
  double lon = 15.0 * (hours - LocalSiderealTime(UtMjdOf(T), 0.0));
  lon -= 360.0 * std::floor((lon + 180.0) / 360.0);
  return lon;
}

// Angle b − a reduced to [0, 360).
double Ahead(double a, double b) {
  double d = std::fmod(b - a, 360.0);
  return d < 0 ? d + 360.0 : d;
}

double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// At the equator with sidereal time exactly 0 the formula divides by zero;
// the IEEE infinity gives the ascendant at 90° and the MC at 0°.
TEST(LagnaTest, EquatorAtSiderealTimeZero) {
  const double T = 0.0;
  double lon = LongitudeForSiderealTime(T, 24.0);
  for (int step = 0; step < 1000 && LocalSiderealTime(UtMjdOf(T), lon) != 0.0; ++step) lon = std::nextafter(lon, 180.0);
  ASSERT_EQ(LocalSiderealTime(UtMjdOf(T), lon), 0.0);

  AstroContext ctx;
  BodyPosition lagna;
  ComputeLagna(ctx, lagna, T, GeoPosition{lon, 0.0}, Ayanamsa{23.85});
  EXPECT_NEAR(lagna.tropical, 90.0, 1e-12);
  EXPECT_NEAR(lagna.helioLongitude, 0.0, 1e-12);
  EXPECT_NEAR(lagna.sidereal, 90.0 - 23.85, 1e-12);
  // The sidereal MC wraps below 0°.
  EXPECT_NEAR(lagna.helioLatitude, 360.0 - 23.85, 1e-12);
  EXPECT_NEAR(lagna.rightAscension, 90.0, 1e-12);
  EXPECT_NEAR(lagna.declination, 23.43929111, 1e-12);
}

// When a solstitial point culminates an equinoctial point rises, at any
// latitude: at sidereal time 6h Cancer 0° is on the meridian and Libra 0°
// rises, at 18h Capricorn 0° culminates and Aries 0° rises.
struct EquinoxCase {
  double hours;
  double latitude;
  double ascendant, mc;
};

// clang-format off
constexpr EquinoxCase kEquinoxCases[] = {
    {6, 55.75, 180, 90}, {6, -33.9, 180, 90}, {6, 0, 180, 90},
    {18, 55.75, 0, 270}, {18, -33.9, 0, 270}, {18, 0, 0, 270},
};
// clang-format on

TEST(LagnaTest, EquinoctialPointsRiseWhenTheSolsticesCulminate) {
  for (const EquinoxCase& c : kEquinoxCases) {
    SCOPED_TRACE(testing::Message() << c.hours << " h, latitude " << c.latitude);
    const double T = 0.137;
    AstroContext ctx;
    BodyPosition lagna;
    ComputeLagna(ctx, lagna, T, GeoPosition{LongitudeForSiderealTime(T, c.hours), c.latitude}, kTropical);
    EXPECT_NEAR(AngleDifference(lagna.tropical, c.ascendant), 0.0, 1e-7);
    EXPECT_NEAR(AngleDifference(lagna.helioLongitude, c.mc), 0.0, 1e-7);
  }
}

// Over the day and over latitudes of both hemispheres: the ascendant is on
// the horizon in the east, the MC on the upper meridian, the ascendant 0° to
// 180° ahead of the MC, and its right ascension and declination are those
// of an ecliptic point with the mean obliquity.
TEST(LagnaTest, AscendantRisesInTheEastAndMcCulminates) {
  for (double T : {-2.9983, -0.13, 0.3158}) {
    const double eps = MeanObliquity(T) * kRad;
    for (double hours = 0.05; hours < 24; hours += 0.37) {
      const double lon = LongitudeForSiderealTime(T, hours);
      const double theta = LocalSiderealTime(UtMjdOf(T), lon) * 15.0;
      for (double latitude : {-60.0, -33.9, -5.0, 0.0, 12.9, 41.9, 55.75, 66.0}) {
        SCOPED_TRACE(testing::Message() << "T " << T << ", " << hours << " h, latitude " << latitude);
        AstroContext ctx;
        BodyPosition lagna;
        ComputeLagna(ctx, lagna, T, GeoPosition{lon, latitude}, Ayanamsa{22.5});
        const double asc = lagna.tropical, mc = lagna.helioLongitude;
        ASSERT_GE(asc, 0.0);
        ASSERT_LT(asc, 360.0);
        ASSERT_GE(mc, 0.0);
        ASSERT_LT(mc, 360.0);
        EXPECT_LE(Ahead(mc, asc), 180.0);
        EXPECT_EQ(lagna.latitude, 0.0);
        EXPECT_EQ(lagna.distance, 1.0);
        EXPECT_EQ(lagna.tropicalCopy, asc);
        EXPECT_NEAR(AngleDifference(lagna.sidereal, asc - 22.5), 0.0, 1e-12);
        EXPECT_NEAR(AngleDifference(lagna.helioLatitude, mc - 22.5), 0.0, 1e-12);
        EXPECT_GE(lagna.sidereal, 0.0);
        EXPECT_LT(lagna.sidereal, 360.0);
        EXPECT_GE(lagna.helioLatitude, 0.0);
        EXPECT_LT(lagna.helioLatitude, 360.0);

        // Equatorial place of the ecliptic point λ (β = 0).
        const double l = asc * kRad;
        const double alpha = std::atan2(std::cos(eps) * std::sin(l), std::cos(l)) / kRad;
        const double delta = std::asin(std::sin(eps) * std::sin(l)) / kRad;
        EXPECT_NEAR(AngleDifference(lagna.rightAscension, alpha), 0.0, 1e-9);
        EXPECT_NEAR(lagna.declination, delta, 1e-9);

        // On the horizon (altitude 0), east of the meridian (hour angle < 0).
        const double phi = latitude * kRad, hourAngle = (theta - alpha) * kRad;
        const double sinAltitude =
            std::sin(phi) * std::sin(delta * kRad) + std::cos(phi) * std::cos(delta * kRad) * std::cos(hourAngle);
        EXPECT_NEAR(sinAltitude, 0.0, 1e-9);
        EXPECT_LT(std::sin(hourAngle), 0.0);

        // The MC's right ascension is the sidereal time.
        const double m = mc * kRad;
        EXPECT_NEAR(AngleDifference(std::atan2(std::cos(eps) * std::sin(m), std::cos(m)) / kRad, theta), 0.0, 1e-9);
      }
    }
  }
}

// The lagna at a moment and the hour before it, taken together, are the
// values of the two calls apart to the last bit, as are the two ayanamsas:
// across latitudes (the equator, the tropics, near the pole), the sidereal
// time 0 on the equator (an infinite quotient), every ayanamsa system, the
// tropical one and an index out of range.
TEST(LagnaAtTwoMoments, IsEachMomentAlone) {
  const double hour = 1.0 / 876600.0;
  struct Case {
    double T, eastLongitude, northLatitude;
    int ayanamsaKind;
  };
  std::vector<Case> cases;
  for (int k = 0; k < 400; ++k) {
    const double T = -2.0 + 0.0101 * k;
    cases.push_back({T, -180.0 + 0.9 * k, -89.0 + 0.445 * k, k % 13 - 1});
  }
  cases.push_back({0.25, LongitudeForSiderealTime(0.25, 0.0), 0.0, 1});
  cases.push_back({0.25 + hour, LongitudeForSiderealTime(0.25, 0.0), 0.0, 0});
  for (const Case& c : cases) {
    const GeoPosition place{c.eastLongitude, c.northLatitude};
    const double T1 = c.T - hour;
    double a = 0, a1 = 0;
    AyanamsaDegreesAtTwoMoments(c.ayanamsaKind, c.T, T1, a, a1);
    ASSERT_EQ(a, AyanamsaDegrees(c.ayanamsaKind, c.T));
    ASSERT_EQ(a1, AyanamsaDegrees(c.ayanamsaKind, T1));
    AstroContext ctx, alone;
    BodyPosition together, expected;
    const double sidereal1 = ComputeLagnaAtTwoMoments(ctx, together, c.T, Ayanamsa{a}, T1, Ayanamsa{a1}, place);
    ComputeLagna(alone, expected, c.T, place, Ayanamsa{a});
    ASSERT_EQ(sidereal1, ComputeLagnaSidereal(alone, T1, place, Ayanamsa{a1})) << c.T << " at " << c.northLatitude;
    ASSERT_EQ(std::memcmp(&together, &expected, sizeof together), 0) << c.T << " at " << c.northLatitude;
    EXPECT_EQ(ctx.currentT, c.T);
  }
}

}  // namespace
}  // namespace tarkon
