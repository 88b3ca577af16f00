#include "document/solar_return.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "chart/chart_tables.h"
#include "document/chart_pipeline.h"
#include "document/transit_commands.h"
#include "support/chart_fixture.h"

namespace tarkon {
namespace {

double AngleBetween(double a, double b) {
  double d = std::fabs(a - b);
  return d > 180.0 ? 360.0 - d : d;
}

// The Sun's sidereal longitude (Lahiri) at a UT moment.
double SiderealSun(double utMjd) {
  AstroContext ctx;
  const double T = CenturiesSinceJ2000(utMjd);
  BodyPosition sun;
  ComputeSun(ctx, sun, T, Ayanamsa{AyanamsaDegrees(1, T)});
  return sun.sidereal;
}

TEST(SolarReturnYears, AstronomicalNumbering) {
  struct Case {
    int year;
    int bc;
    int astronomical;
  };
  constexpr Case kCases[] = {{2026, 0, 2026}, {1, 0, 1}, {1, 1, 0}, {2, 1, -1}, {10, 1, -9}, {500, 1, -499}};
  for (const Case& c : kCases) {
    EXPECT_EQ(AstronomicalYear(c.year, c.bc), c.astronomical) << c.year << " bc " << c.bc;
    const EnteredYear back = EnteredYearOf(c.astronomical);
    EXPECT_EQ(back.year, c.year) << c.astronomical;
    EXPECT_EQ(back.bc, c.bc) << c.astronomical;
  }
}

// The Sun's sidereal ingress into Aries in April 2020, by bisection.
double AriesIngress2020() {
  double lo = CivilToMjd(2020, 4, 10, 0, 0, 0, 0);
  double hi = CivilToMjd(2020, 4, 18, 0, 0, 0, 0);
  while (hi - lo > 1e-7) {
    const double mid = 0.5 * (lo + hi);
    (SiderealSun(mid) > 180.0 ? lo : hi) = mid;
  }
  return lo;
}

// The Sun and the natal Sun on the two sides of 0° Aries: the way to the
// natal longitude is the short one across 0°, so the return lies about half
// a day from X, not a year away. With a natal Sun at 0.3° and the Sun at
// 359.8° at X, the return is half a day after X; the other way round, half a
// day before.
TEST(SolarReturn, AcrossZeroAriesLandsHalfADayFromTheStart) {
  struct Case {
    double startFromIngress;  // days from the ingress to X
    double natalSun;
    double low, high;  // days from X to the return
  };
  // clang-format off
  constexpr Case kCases[] = {
      {-0.2, 0.3, 0.4, 0.6},
      {0.2, 359.7, -0.6, -0.4},
  };
  // clang-format on
  const double ingress = AriesIngress2020();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.natalSun);
    CTKDoc doc;
    doc.ayanamsaKind = 1;
    doc.natalMoment.year = 2020;
    doc.natalMoment.zoneHours = 3.0;
    // X is the natal UT itself (the same year).
    doc.natalMoment.mjd = ingress + c.startFromIngress + 3.0 / 24.0;
    doc.bodies[kSu].sidereal = c.natalSun;
    doc.transitMoment.year = 2020;
    doc.transitPlace.zone = 3.0f;
    AstroContext ctx;

    const SolarReturnStep step = SetSolarReturnTransit(doc, ctx);
    EXPECT_NEAR(step.startUtMjd, ingress + c.startFromIngress, 1e-9);
    EXPECT_LT(AngleBetween(step.sunAtStart, 0.0), 0.3);
    const double daysFromStart = step.localMjd - 3.0 / 24.0 - step.startUtMjd;
    EXPECT_GT(daysFromStart, c.low);
    EXPECT_LT(daysFromStart, c.high);
    EXPECT_LT(AngleBetween(SiderealSun(step.localMjd - 3.0 / 24.0), c.natalSun), 0.001);
    EXPECT_EQ(doc.transitMoment.year, 2020);
    EXPECT_EQ(doc.transitMoment.month, 4);
    EXPECT_EQ(doc.transitTitle, "Варшапхал (С. возвр.)");
  }
}

TEST(SolarReturn, StatusTextShowsTheNatalSunAndTheSunAtTheStart) {
  SolarReturnStep step;
  step.natalSun = 0.3;
  step.sunAtStart = 359.81234;
  EXPECT_EQ(SolarReturnStatusText(step), "Получили Варшапхал [L(Sun)_0=  0.3000 L(Sun)_1=359.8123]");
}

// The return through the transit dialog, for years on both sides of the
// birth and of the calendar's epoch: the found moment carries the Sun back to
// its natal longitude in the year asked for, and placement 0 shows it.
TEST(SolarReturn, FromTheTransitDialogInTheYearEntered) {
  struct Case {
    const char* what;
    int natalYear, natalBc, natalMonth, natalDay;
    int transitYear, transitBc;
    int transitDst;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"later year", 1990, 0, 5, 15, 2026, 0, 0},
      {"later year, summer time in the west", 1990, 0, 5, 15, 2026, 0, 1},
      {"year before birth", 1990, 0, 5, 15, 1970, 0, 0},
      {"birth BC, return AD", 10, 1, 3, 20, 5, 0, 0},
      {"birth AD, return BC", 20, 0, 8, 1, 3, 1, 0},
      {"both BC", 30, 1, 12, 25, 15, 1, 0},
      {"return in 1 BC", 12, 0, 6, 30, 1, 1, 0},
      {"same year", 1990, 0, 5, 15, 1990, 0, 0},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    CTKDoc doc;
    doc.natalPlace = PlaceAt("55n45", "37e37", 3);
    doc.natalMoment.year = c.natalYear;
    doc.natalMoment.bc = c.natalBc;
    doc.natalMoment.month = c.natalMonth;
    doc.natalMoment.day = c.natalDay;
    doc.natalMoment.hour = 10;
    doc.natalMoment.minute = 30;
    doc.transitPlace = doc.natalPlace;
    doc.transitMoment = doc.natalMoment;
    doc.ayanamsaKind = 1;
    doc.yearKind = 1;
    AstroContext ctx;
    ComputeChart(doc, ctx);
    const double natalSun = doc.bodies[kSu].sidereal;

    TransitEntryForm form = CopyInTransit(doc);
    form.transitKind = kSolarReturn;
    form.place = PlaceToEntry(PlaceAt("40n43", "74w00", -5), "Нью-Йорк");
    form.moment.year = std::to_string(c.transitYear);
    form.moment.era = c.transitBc;
    form.moment.dst = c.transitDst;
    MemorySettingsStore store;
    AppSettings settings = LoadAppSettings(store);
    const TransitCommandResult result = FinishTransitDialog(doc, form, DialogExit::kOk, settings, store, ctx);

    EXPECT_TRUE(result.modified);
    EXPECT_EQ(result.statusText.rfind("Получили Варшапхал [L(Sun)_0=", 0), 0u) << result.statusText;
    EXPECT_EQ(doc.transitTitle, "Варшапхал (С. возвр.)");
    EXPECT_EQ(doc.transitMoment.year, c.transitYear);
    EXPECT_EQ(doc.transitMoment.bc, c.transitBc);
    EXPECT_LT(AngleBetween(doc.bodies[kSu].placements[0].longitude, natalSun), 0.001)
        << doc.transitMoment.day << "." << doc.transitMoment.month << " " << doc.transitMoment.hour << ":"
        << doc.transitMoment.minute;
    EXPECT_EQ(doc.bodies[kSu].sidereal, natalSun);  // the natal Sun is untouched
  }
}

}  // namespace
}  // namespace tarkon
