// The Moon and the lunar nodes: properties the comparison with the
// reference ephemeris does not show.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/astro_context.h"
#include "astro/bodies.h"

namespace tarkon {
namespace {

double AngleDifference(double a, double b) {
  double d = std::fmod(a - b, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

// From perigee to apogee the Moon stays between about 55.8 and 63.8 Earth
// radii, and within about 5.3° of the ecliptic.
TEST(MoonTest, DistanceAndLatitudeStayInTheirRanges) {
  double nearest = 1e9, farthest = 0, highest = 0;
  for (double T = -3.0; T <= 1.0; T += 0.7 / 36525) {
    AstroContext ctx;
    BodyPosition moon;
    ComputeMoon(ctx, moon, T, kTropical);
    nearest = std::fmin(nearest, moon.distance);
    farthest = std::fmax(farthest, moon.distance);
    highest = std::fmax(highest, std::fabs(moon.latitude));
    ASSERT_GE(moon.tropical, 0.0);
    ASSERT_LT(moon.tropical, 360.0);
    ASSERT_GE(moon.sidereal, 0.0);
    ASSERT_LT(moon.sidereal, 360.0);
  }
  EXPECT_GT(nearest, 55.8);
  EXPECT_LT(nearest, 56.1);
  EXPECT_LT(farthest, 63.8);
  EXPECT_GT(farthest, 63.6);
  EXPECT_LT(highest, 5.35);
  EXPECT_GT(highest, 5.2);
}

TEST(MoonTest, SetsTheCurrentTAndKeepsTheGeocentricInput) {
  AstroContext ctx;
  ctx.currentT = 9.0;
  BodyPosition moon;
  ComputeMoon(ctx, moon, 0.25, kTropical);
  EXPECT_EQ(ctx.currentT, 0.25);
  // The nutation is applied to first order, which stretches the vector by
  // less than 1e-8 of its length.
  EXPECT_NEAR(moon.input.radius, moon.distance, 1e-8 * moon.distance);
  // Nutation and the frame rotation move the Moon by at most about 20″.
  EXPECT_NEAR(AngleDifference(moon.tropical, moon.input.longitude), 0.0, 20.0 / 3600);
  EXPECT_NEAR(moon.latitude, moon.input.latitude, 10.0 / 3600);
}

// The mean ascending node regresses about 19.34° a year from 125.0445° at
// J2000.0.
TEST(NodesTest, MeanNodeRegresses) {
  struct Case {
    double T;
    double longitude;
  };
  constexpr Case kCases[] = {{0.0, 125.0445}, {0.01, 125.0445 - 19.3413}, {-0.01, 125.0445 + 19.3413}};
  for (const Case& c : kCases) {
    AstroContext ctx;
    BodyPosition rahu;
    ComputeRahu(ctx, rahu, c.T, kTropical);
    EXPECT_NEAR(rahu.input.longitude, c.longitude, 1e-3) << "T " << c.T;
    EXPECT_EQ(rahu.input.latitude, 0.0);
    EXPECT_EQ(rahu.input.radius, 1.0);
    EXPECT_EQ(ctx.currentT, c.T);
  }
}

// Ketu is exactly opposite Rahu, before and after the apparent-place
// conversion, and both keep a distance of 1 and a latitude near 0.
TEST(NodesTest, KetuIsOppositeRahu) {
  for (double T = -3.0; T <= 1.0; T += 0.0931) {
    SCOPED_TRACE(testing::Message() << "T " << T);
    AstroContext ctx;
    const Ayanamsa ayanamsa{23.9};
    BodyPosition rahu, ketu;
    ComputeRahu(ctx, rahu, T, ayanamsa);
    ComputeKetu(ctx, ketu, T, ayanamsa);
    EXPECT_NEAR(AngleDifference(ketu.input.longitude, rahu.input.longitude + 180), 0.0, 1e-9);
    EXPECT_NEAR(AngleDifference(ketu.tropical, rahu.tropical + 180), 0.0, 1e-9);
    EXPECT_NEAR(AngleDifference(ketu.sidereal, rahu.sidereal + 180), 0.0, 1e-9);
    EXPECT_NEAR(AngleDifference(ketu.rightAscension, rahu.rightAscension + 180), 0.0, 1e-9);
    EXPECT_NEAR(ketu.declination, -rahu.declination, 1e-9);
    EXPECT_NEAR(ketu.latitude, -rahu.latitude, 1e-9);
    // Nutation in obliquity tilts the true equator by at most 9.2″ plus its
    // smaller terms; the latitude of the nodes stays below that.
    EXPECT_LT(std::fabs(rahu.latitude), 10.0 / 3600);
    EXPECT_NEAR(rahu.distance, 1.0, 1e-9);
    EXPECT_NEAR(AngleDifference(rahu.sidereal, rahu.tropical - 23.9), 0.0, 1e-9);
    for (double angle : {rahu.tropical, ketu.tropical, rahu.sidereal, ketu.sidereal}) {
      EXPECT_GE(angle, 0.0);
      EXPECT_LT(angle, 360.0);
    }
  }
}

}  // namespace
}  // namespace tarkon
