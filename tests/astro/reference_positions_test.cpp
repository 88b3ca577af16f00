// Golden values: every time argument, the sun events and every body's
// apparent position for the moments of reference/positions.json, computed
// independently from the same rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "astro/astro_context.h"
#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/sun_events.h"
#include "astro/time_zone.h"

namespace tarkon {
namespace {

// Replays recorded moments through the calendar, zone, Sun event and body functions and compares
// the results with the recorded values. Moments() supplies the JSON records and ReadEntered()
// turns the input part of one into plain fields. The first test feeds its own results forward from
// civil time to T. The other two take the local date, T and ayanamsa they need from the record, so
// an error in an early step does not spread into their comparisons.
constexpr double kDegreeTolerance = 1e-7;
// About 0.09 milliseconds. A double near 50000 days has steps of about 7e-12, so rounding stays
// well below this.
constexpr double kDayTolerance = 1e-9;
// Relative tolerance of a distance (AU, the Moon in Earth radii).
constexpr double kDistanceTolerance = 1e-10;

// The file is parsed on the first call and kept for the whole run, so the returned reference stays
// valid. A missing or malformed file makes parse throw, which fails the calling test.
const std::vector<nlohmann::json>& Moments() {
  static const std::vector<nlohmann::json> moments = [] {
    std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/positions.json");
    return nlohmann::json::parse(in).get<std::vector<nlohmann::json>>();
  }();
  return moments;
}

// The entered fields of one moment.
struct Entered {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  bool bc = false, dst = false, lmt = false;
  double zone = 0, eastLongitude = 0, northLatitude = 0;
  int ayanamsaIndex = 0;
};

// A missing key throws from at(). A date or time that does not parse is only recorded as a
// failure, since ASSERT needs a void function, and the unread fields stay 0.
Entered ReadEntered(const nlohmann::json& moment) {
  const nlohmann::json& in = moment.at("input");
  Entered e;
  const std::string date = in.at("date"), time = in.at("time");
  EXPECT_EQ(std::sscanf(date.c_str(), "%d-%d-%d", &e.year, &e.month, &e.day), 3);
  EXPECT_EQ(std::sscanf(time.c_str(), "%d:%d:%d", &e.hour, &e.minute, &e.second), 3);
  e.bc = in.at("bc");
  e.dst = in.at("dst");
  e.lmt = in.at("lmt");
  e.zone = in.at("zone_entered");
  e.eastLongitude = in.at("lon");
  e.northLatitude = in.at("lat");
  e.ayanamsaIndex = in.at("ayanamsa_index");
  return e;
}

std::string Label(const nlohmann::json& moment) {
  return moment.at("input").at("date").get<std::string>() + " " + moment.at("input").at("time").get<std::string>();
}

TEST(ReferencePositionsTest, TimeArgumentsZoneWeekdayAndAyanamsa) {
  // Without this an empty list would pass, because the loop would check nothing.
  ASSERT_EQ(Moments().size(), 5u);
  for (const nlohmann::json& m : Moments()) {
    SCOPED_TRACE(Label(m));
    const Entered e = ReadEntered(m);
    const double mjdLocal = CivilToMjd(e.year, e.month, e.day, e.hour, e.minute, e.second, e.bc ? 1 : 0);
    EXPECT_NEAR(mjdLocal, m.at("mjd_local").get<double>(), kDayTolerance);

    // The zone as typed is a magnitude; west of Greenwich it is signed west.
    const double signedZone = SignEnteredZone(e.zone, false, e.eastLongitude < 0);
    // For local mean time the signed entry is not compared; the resolved zone below still is.
    if (!e.lmt) {
      EXPECT_DOUBLE_EQ(signedZone, m.at("zone_written_back").get<double>());
    }
    const double zone = ResolveZoneHours(signedZone, e.dst, e.lmt, e.eastLongitude);
    EXPECT_NEAR(zone, m.at("zone").get<double>(), 1e-12);

    // East is positive: zone 5.5 puts UT 5.5/24 = 0.229167 day before local time.
    const double mjdUt = mjdLocal - zone / 24.0;
    EXPECT_NEAR(mjdUt, m.at("mjd_ut").get<double>(), kDayTolerance);
    const double T = CenturiesSinceJ2000(mjdUt);
    // The day tolerance expressed in centuries, about 2.7e-14.
    EXPECT_NEAR(T, m.at("T").get<double>(), kDayTolerance / 36525.0);
    // Taken from the local date, because near midnight UT can fall on another weekday.
    EXPECT_EQ(WeekdayOfMjd(mjdLocal), m.at("weekday").get<int>());
    EXPECT_NEAR(AyanamsaDegrees(e.ayanamsaIndex, T), m.at("ayanamsa").get<double>(), kDegreeTolerance);
  }
}

TEST(ReferencePositionsTest, SunEvents) {
  for (const nlohmann::json& m : Moments()) {
    SCOPED_TRACE(Label(m));
    const Entered e = ReadEntered(m);
    AstroContext ctx;
    const SunEvents events =
        ComputeSunEvents(ctx, e.ayanamsaIndex, m.at("day_flag").get<int>() != 0,
                         GeoPosition{e.eastLongitude, e.northLatitude}, m.at("mjd_local").get<double>());
    const nlohmann::json& expected = m.at("sun_events");
    // The expected array is positional: three instants in days, then a longitude in degrees.
    EXPECT_NEAR(events.sunrise, expected.at(0).get<double>(), kDayTolerance);
    EXPECT_NEAR(events.sunset, expected.at(1).get<double>(), kDayTolerance);
    EXPECT_NEAR(events.vedicDaySunrise, expected.at(2).get<double>(), kDayTolerance);
    EXPECT_NEAR(events.sunLongitudeAtVedicSunrise, expected.at(3).get<double>(), kDegreeTolerance);
  }
}

// The name is both the trace label and the key into the record's "bodies", so it must match the
// JSON exactly.
struct NamedBody {
  const char* name;
  BodyFunction compute;
};

// In the pipeline's order, so each planet finds the Sun of its moment.
// clang-format off
constexpr NamedBody kBodies[] = {
    {"Sun", ComputeSun},         {"Moon", ComputeMoon},       {"Mercury", ComputeMercury},
    {"Venus", ComputeVenus},     {"Mars", ComputeMars},       {"Jupiter", ComputeJupiter},
    {"Saturn", ComputeSaturn},   {"Rahu", ComputeRahu},       {"Ketu", ComputeKetu},
    {"Uranus", ComputeUranus},   {"Neptune", ComputeNeptune}, {"Pluto", ComputePluto},
};
// clang-format on

// Angles near 0°/360° compare across the wrap.
void ExpectAngleNear(double actual, double expected, const char* what) {
  // fmod keeps the sign of the difference, so both folds are needed. For 359.99999999 against
  // 0.00000001, d is 359.99999998, then -0.00000002, which passes.
  double d = std::fmod(actual - expected, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  EXPECT_NEAR(d, 0.0, kDegreeTolerance) << what << ": " << actual << " vs " << expected;
}

void ExpectPosition(const BodyPosition& body, const nlohmann::json& expected) {
  ExpectAngleNear(body.tropical, expected.at("tropical"), "tropical");
  EXPECT_EQ(body.tropicalCopy, body.tropical);
  ExpectAngleNear(body.sidereal, expected.at("sidereal"), "sidereal");
  EXPECT_NEAR(body.latitude, expected.at("lat").get<double>(), kDegreeTolerance) << "latitude";
  const double distance = expected.at("dist");
  EXPECT_NEAR(body.distance, distance, kDistanceTolerance * distance) << "distance";
  ExpectAngleNear(body.rightAscension, expected.at("ra"), "right ascension");
  EXPECT_NEAR(body.declination, expected.at("dec").get<double>(), kDegreeTolerance) << "declination";
  // ExpectAngleNear accepts 360 or a tiny negative for 0, so the range [0, 360) is checked
  // separately.
  for (double angle : {body.tropical, body.sidereal, body.rightAscension}) {
    EXPECT_GE(angle, 0.0);
    EXPECT_LT(angle, 360.0);
  }
}

TEST(ReferencePositionsTest, BodiesLagnaAndMc) {
  for (const nlohmann::json& m : Moments()) {
    const Entered e = ReadEntered(m);
    const double T = m.at("T");
    // Shared by all bodies of one moment and new for the next, so no state crosses between
    // moments.
    AstroContext ctx;
    const Ayanamsa ayanamsa{m.at("ayanamsa").get<double>()};
    const nlohmann::json& bodies = m.at("bodies");

    for (const NamedBody& b : kBodies) {
      SCOPED_TRACE(Label(m) + " " + b.name);
      BodyPosition body;
      b.compute(ctx, body, T, ayanamsa);
      ExpectPosition(body, bodies.at(b.name));
    }

    SCOPED_TRACE(Label(m) + " Lagna");
    BodyPosition lagna;
    ComputeLagna(ctx, lagna, T, GeoPosition{e.eastLongitude, e.northLatitude}, ayanamsa);
    ExpectPosition(lagna, bodies.at("Lagna"));
    const nlohmann::json& mc = bodies.at("MC");
    // For the Lagna the heliocentric fields carry the MC: its tropical longitude in
    // helioLongitude, its sidereal one in helioLatitude.
    ExpectAngleNear(lagna.helioLongitude, mc.at("tropical"), "MC tropical");
    ExpectAngleNear(lagna.helioLatitude, mc.at("sidereal"), "MC sidereal");
  }
}

}  // namespace
}  // namespace tarkon
