// Sunrise and sunset around a moment.
#include "astro/sun_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"

namespace tarkon {
namespace {

constexpr double kMinute = 1.0 / 1440.0;  // days

double Mjd(int year, int month, int day, int hour, int minute = 0) {
  return CivilToMjd(year, month, day, hour, minute, 0, 0);
}

SunEvents Events(bool day, double lon, double lat, double localMjd, int ayanamsaKind = 1) {
  AstroContext ctx;
  return ComputeSunEvents(ctx, ayanamsaKind, day, GeoPosition{lon, lat}, localMjd);
}

struct DayLengthCase {
  const char* what;
  int year, month, day;
  double latitude;
  double hours;  // sunset − sunrise
  double tolerance;
};

// clang-format off
constexpr DayLengthCase kDayLengthCases[] = {
    // On the equator the Sun is above the mathematical horizon half of every day.
    {"equator at the March equinox", 2000, 3, 20, 0.0, 12.0, 1e-9},
    {"equator at the June solstice", 2000, 6, 21, 0.0, 12.0, 1e-9},
    // Polar day and polar night: the Sun does not cross the horizon and the
    // events are put six hours either side of the transit.
    {"70° N at midsummer", 2000, 6, 21, 70.0, 12.0, 1e-9},
    {"70° N at midwinter", 2000, 12, 21, 70.0, 12.0, 1e-9},
    {"70° S at midsummer of the north", 2000, 6, 21, -70.0, 12.0, 1e-9},
    // cos H = −tan φ·tan 23.44°, no refraction: 18h29m, and 5h31m in the south.
    {"60° N at midsummer", 2000, 6, 21, 60.0, 18.489, 2 * kMinute * 24},
    {"60° S at midsummer of the north", 2000, 6, 21, -60.0, 24 - 18.489, 2 * kMinute * 24},
    // At the equinox day and night are equal at every latitude, to the
    // Sun's motion in declination during the day.
    {"55.75° N at the March equinox", 2000, 3, 20, 55.75, 12.0, 4 * kMinute * 24},
};
// clang-format on

TEST(SunEventsTest, DayLength) {
  for (const DayLengthCase& c : kDayLengthCases) {
    SCOPED_TRACE(c.what);
    const SunEvents e = Events(true, 0.0, c.latitude, Mjd(c.year, c.month, c.day, 12));
    EXPECT_NEAR((e.sunset - e.sunrise) * 24, c.hours, c.tolerance);
    // The transit is at local mean noon within the equation of time (at most
    // about 16.5 minutes).
    EXPECT_NEAR((e.sunrise + e.sunset) / 2, Mjd(c.year, c.month, c.day, 12), 17 * kMinute);
  }
}

// In early November the Sun transits about 16 minutes before mean noon, in
// mid-February about 14 minutes after.
TEST(SunEventsTest, TransitFollowsTheEquationOfTime) {
  const SunEvents november = Events(true, 0.0, 0.0, Mjd(2000, 11, 3, 12));
  EXPECT_NEAR((november.sunrise + november.sunset) / 2 - Mjd(2000, 11, 3, 12), -16.4 * kMinute, 0.5 * kMinute);
  const SunEvents february = Events(true, 0.0, 0.0, Mjd(2000, 2, 11, 12));
  EXPECT_NEAR((february.sunrise + february.sunset) / 2 - Mjd(2000, 2, 11, 12), 14.2 * kMinute, 0.5 * kMinute);
}

// The events are in UT: 90° further east the same local day comes six
// hours earlier.
TEST(SunEventsTest, EventsAreInUniversalTime) {
  const SunEvents greenwich = Events(true, 0.0, 40.0, Mjd(2000, 5, 1, 12));
  const SunEvents east = Events(true, 90.0, 40.0, Mjd(2000, 5, 1, 12));
  EXPECT_NEAR(east.sunrise, greenwich.sunrise - 0.25, 1 * kMinute);
  EXPECT_NEAR(east.sunset, greenwich.sunset - 0.25, 1 * kMinute);
}

struct MomentCase {
  const char* what;
  bool day;
  int hour, minute;
  int vedicSunriseDate;  // civil day (of 10 May 2000 = 0) of the sunrise that began the Vedic day
  int sunriseDate;       // civil day of slot 0
  int sunsetDate;        // civil day of slot 1
};

// clang-format off
constexpr MomentCase kMomentCases[] = {
    {"a day moment", true, 12, 0, 0, 0, 0},
    {"a night moment at 02:00 belongs to the previous day", false, 2, 0, -1, 0, -1},
    {"a night moment at 22:00 belongs to its own day", false, 22, 0, 0, 1, 0},
    {"civil noon with the day flag clear counts as after noon", false, 12, 0, 0, 1, 0},
};
// clang-format on

// At a place on the Greenwich meridian (UT = local mean time), with sunrise
// near 05:00 and sunset near 19:00 on 10 May 2000.
TEST(SunEventsTest, DayAndNightMoments) {
  const double dayZero = Mjd(2000, 5, 10, 0);
  for (const MomentCase& c : kMomentCases) {
    SCOPED_TRACE(c.what);
    const double moment = Mjd(2000, 5, 10, c.hour, c.minute);
    const SunEvents e = Events(c.day, 0.0, 51.5, moment);
    EXPECT_EQ(std::floor(e.vedicDaySunrise - dayZero), c.vedicSunriseDate);
    EXPECT_EQ(std::floor(e.sunrise - dayZero), c.sunriseDate);
    EXPECT_EQ(std::floor(e.sunset - dayZero), c.sunsetDate);
    if (c.day) {
      EXPECT_EQ(e.vedicDaySunrise, e.sunrise);
      EXPECT_LT(e.sunrise, moment);
      EXPECT_GT(e.sunset, moment);
    } else if (c.hour != 12) {
      // The night between the two: the sunset that began it, the sunrise that ends it.
      EXPECT_LT(e.sunset, moment);
      EXPECT_GT(e.sunrise, moment);
    }
    EXPECT_LT(e.vedicDaySunrise, moment);
    EXPECT_GT(e.vedicDaySunrise, moment - 1);
  }
}

TEST(SunEventsTest, SunLongitudeAtTheVedicSunrise) {
  for (int kind : {0, 1, 6}) {
    for (bool day : {true, false}) {
      SCOPED_TRACE(testing::Message() << "ayanamsa " << kind << (day ? ", day" : ", night"));
      const SunEvents e = Events(day, 37.6, 55.75, Mjd(1986, 11, 27, day ? 13 : 6, 42), kind);
      const double T = CenturiesSinceJ2000(e.vedicDaySunrise);
      AstroContext ctx;
      BodyPosition sun;
      ComputeSun(ctx, sun, T, kTropical);
      EXPECT_NEAR(e.sunLongitudeAtVedicSunrise, Reduce360(sun.tropical - AyanamsaDegrees(kind, T)), 1e-9);
    }
  }
}

// Moments taken together give each the events it has alone, to the last
// bit, whatever mix of day and night moments, places and ayanamsas shares a
// pass (three moments: a pair and one alone).
TEST(SunEventsTest, MomentsTogetherAreAsAlone) {
  const SunEventsRequest moments[] = {
      {1, true, {37.6, 55.75}, Mjd(1986, 11, 27, 13, 42)},  {6, false, {-74.0, 40.7}, Mjd(2024, 2, 29, 3, 5)},
      {0, false, {151.2, -33.9}, Mjd(1950, 6, 21, 22, 30)}, {1, true, {0.0, 69.9}, Mjd(2001, 6, 21, 12, 0)},
      {3, false, {-0.1, 51.5}, Mjd(1900, 1, 1, 0, 0)},
  };
  auto bits = [](const SunEvents& e) {
    return std::vector<double>{e.sunrise, e.sunset, e.vedicDaySunrise, e.sunLongitudeAtVedicSunrise};
  };
  for (std::size_t a = 0; a < std::size(moments); ++a) {
    for (std::size_t b = 0; b < std::size(moments); ++b) {
      const SunEventsRequest together[] = {moments[a], moments[b], moments[(a + b) % std::size(moments)]};
      SunEvents events[3];
      AstroContext ctx;
      ComputeSunEvents(ctx, together, events);
      for (int k = 0; k < 3; ++k) {
        const SunEventsRequest& r = together[k];
        AstroContext alone;
        const SunEvents expected = ComputeSunEvents(alone, r.ayanamsaKind, r.dayFlag, r.place, r.localMjd);
        EXPECT_EQ(bits(events[k]), bits(expected)) << "moments " << a << ", " << b << ": number " << k;
      }
    }
  }
}

}  // namespace
}  // namespace tarkon
