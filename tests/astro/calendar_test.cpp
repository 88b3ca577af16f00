// Civil dates and modified Julian dates, Julian centuries, mean sidereal
// time, the weekday and the year length of the periods.
#include "astro/calendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkon {
namespace {

// Years are positive on both sides of the era: bc = 1 marks a year BC, so 4713 with bc = 1 is 4713
// BC. The expected mjd counts days from midnight, so noon ends in .5.
struct CivilCase {
  const char* what;
  int year, month, day, hour, minute, second, bc;
  double mjd;
};

// clang-format off
constexpr CivilCase kCivilCases[] = {
    {"J2000.0", 2000, 1, 1, 12, 0, 0, 0, 51544.5},
    {"MJD epoch", 1858, 11, 17, 0, 0, 0, 0, 0.0},
    {"Unix epoch", 1970, 1, 1, 0, 0, 0, 0, 40587.0},
    {"last Julian date", 1582, 10, 4, 0, 0, 0, 0, -100841.0},
    {"first Gregorian date", 1582, 10, 15, 0, 0, 0, 0, -100840.0},
    {"JD 0: noon of 1 January 4713 BC (Julian)", 4713, 1, 1, 12, 0, 0, 1, -2400000.5},
    {"6 hours", 2000, 1, 1, 6, 0, 0, 0, 51544.25},
};
// clang-format on

TEST(CalendarTest, CivilToMjd) {
  for (const CivilCase& c : kCivilCases) {
    SCOPED_TRACE(c.what);
    // The tolerance of 1e-9 day is about 0.09 ms, far below one second (about 1.16e-5 day), so a
    // lost second would show.
    EXPECT_NEAR(CivilToMjd(c.year, c.month, c.day, c.hour, c.minute, c.second, c.bc), c.mjd, 1e-9);
  }
}

// Pairs of dates and the days between them.
struct IntervalCase {
  const char* what;
  int year1, month1, day1, bc1;
  int year2, month2, day2, bc2;
  double days;
};

// clang-format off
constexpr IntervalCase kIntervalCases[] = {
    {"the Gregorian reform drops ten days", 1582, 10, 4, 0, 1582, 10, 15, 0, 1},
    {"a dropped day is read as Gregorian: 5 Oct = Julian 25 Sep", 1582, 9, 25, 0, 1582, 10, 5, 0, 0},
    {"1 BC (year 0) is a Julian leap year", 1, 2, 28, 1, 1, 3, 1, 1, 2},
    {"2 BC is not a leap year", 2, 2, 28, 1, 2, 3, 1, 1, 1},
    {"1 BC to AD 1 is one year of 366 days", 1, 1, 1, 1, 1, 1, 1, 0, 366},
    {"1500 is a Julian leap year", 1500, 2, 28, 0, 1500, 3, 1, 0, 2},
    {"1900 is not a Gregorian leap year", 1900, 2, 28, 0, 1900, 3, 1, 0, 1},
    {"2000 is a Gregorian leap year", 2000, 2, 28, 0, 2000, 3, 1, 0, 2},
    {"a Gregorian year", 2023, 6, 1, 0, 2024, 6, 1, 0, 366},
};
// clang-format on

TEST(CalendarTest, DaysBetweenDates) {
  for (const IntervalCase& c : kIntervalCases) {
    SCOPED_TRACE(c.what);
    const double from = CivilToMjd(c.year1, c.month1, c.day1, 0, 0, 0, c.bc1);
    const double to = CivilToMjd(c.year2, c.month2, c.day2, 0, 0, 0, c.bc2);
    // Both ends are midnights, so the difference has to be a whole number of days exactly, with no
    // tolerance.
    EXPECT_EQ(to - from, c.days);
  }
}

// 23:59:59 is 86399/86400 = 0.99998843 of a day; rounding it up would move the moment to the next
// date.
TEST(CalendarTest, LastSecondOfTheDayStaysOnItsDate) {
  const double mjd = CivilToMjd(2000, 1, 1, 23, 59, 59, 0);
  EXPECT_EQ(std::floor(mjd), 51544.0);
  EXPECT_NEAR(mjd - 51544.0, 86399.0 / 86400.0, 1e-9);
  EXPECT_LT(mjd - 51544.0, 1.0);
}

// Unlike CivilCase, the year here is counted through zero with no BC flag: 0 is 1 BC and -1 is 2
// BC. The time of day is a single number of hours.
struct MjdCase {
  const char* what;
  double mjd;
  int day, month, year;
  double hour;
};

// clang-format off
constexpr MjdCase kMjdCases[] = {
    {"J2000.0", 51544.5, 1, 1, 2000, 12.0},
    {"MJD epoch", 0.0, 17, 11, 1858, 0.0},
    {"last Julian date", -100841.0, 4, 10, 1582, 0.0},
    {"first Gregorian date", -100840.0, 15, 10, 1582, 0.0},
    {"1 January 1 BC is year 0", -678943.0, 1, 1, 0, 0.0},
    {"1 January 2 BC is year -1", -679308.0, 1, 1, -1, 0.0},
    {"fraction 0.999999 is the same day", 51544.999999, 1, 1, 2000, 23.999976},
    {"a negative MJD late in the day", -57969.25, 28, 2, 1700, 18.0},
};
// clang-format on

TEST(CalendarTest, MjdToCivil) {
  for (const MjdCase& c : kMjdCases) {
    SCOPED_TRACE(c.what);
    const CivilDate d = MjdToCivil(c.mjd);
    EXPECT_EQ(d.day, c.day);
    EXPECT_EQ(d.month, c.month);
    EXPECT_EQ(d.year, c.year);
    EXPECT_NEAR(d.hour, c.hour, 1e-6);
    EXPECT_LT(d.hour, 24.0);
  }
}

// Every day from 4713 BC to AD 2500 converts to a date and back to itself,
// across the calendar reform and year 0.
TEST(CalendarTest, MjdToCivilAndBackEveryDay) {
  int failures = 0;
  // The count starts on 1 January 4713 BC and stops after five failures, so that one fault does
  // not flood the log.
  for (int mjd = -2400001; mjd <= 330000 && failures < 5; ++mjd) {
    const CivilDate d = MjdToCivil(mjd + 0.25);
    const bool bc = d.year <= 0;
    // Turns the year counted through zero into a BC year with its flag: 0 becomes 1 BC, -4712
    // becomes 4713 BC.
    const double back = CivilToMjd(bc ? 1 - d.year : d.year, d.month, d.day, 6, 0, 0, bc ? 1 : 0);
    // A quarter of a day is exact in binary, so the way back is compared without a tolerance; only
    // the hour gets one.
    if (back != mjd + 0.25 || std::fabs(d.hour - 6.0) > 1e-6) {
      ADD_FAILURE() << "MJD " << mjd << " -> " << d.day << "." << d.month << "." << d.year << " -> " << back;
      ++failures;
    }
  }
}

TEST(CalendarTest, CenturiesSinceJ2000) {
  EXPECT_EQ(CenturiesSinceJ2000(51544.5), 0.0);
  EXPECT_NEAR(CenturiesSinceJ2000(51544.5 + 36525.0), 1.0, 1e-15);
  // 365.25 days are a hundredth of the 36525-day century, and moments before J2000.0 give a
  // negative T.
  EXPECT_NEAR(CenturiesSinceJ2000(51544.5 - 365.25), -0.01, 1e-15);
  // T is formed through the Julian date, good to a few 1e-10 day.
  EXPECT_NEAR(CenturiesSinceJ2000(51544.5 + 1.0 / 24.0), kOneHourInCenturies, 1e-14);
}

struct SiderealCase {
  const char* what;
  double utMjd, eastLongitude, hours;
};

// clang-format off
constexpr SiderealCase kSiderealCases[] = {
    // Greenwich mean sidereal time 18h41m50.548s at J2000.0.
    {"Greenwich at J2000.0", 51544.5, 0.0, 18.697374558},
    // 6h39m52.27s at 0h UT of 1 January 2000.
    {"Greenwich at 0h UT", 51544.0, 0.0, 6.664520},
    {"90 degrees east is 6 hours later", 51544.0, 90.0, 12.664520},
    {"wraps past 24 hours", 51544.5, 90.0, 0.697374558},
    {"wraps below 0 hours", 51544.0, -180.0, 18.664520},
};
// clang-format on

TEST(CalendarTest, LocalSiderealTime) {
  for (const SiderealCase& c : kSiderealCases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(LocalSiderealTime(c.utMjd, c.eastLongitude), c.hours, 1e-6);
  }
}

TEST(CalendarTest, LocalSiderealTimeStaysInOneDay) {
  // The step is not a whole number of days, so the sweep also varies the time of day; both ends of
  // the longitude range, -180 and 180, are included.
  for (double mjd = -60000.3; mjd < 70000; mjd += 977.13) {
    for (double lon = -180; lon <= 180; lon += 7.5) {
      const double lst = LocalSiderealTime(mjd, lon);
      EXPECT_GE(lst, 0.0);
      EXPECT_LT(lst, 24.0);
    }
  }
  // Sidereal time gains 3m56.6s on mean time every day.
  EXPECT_NEAR(LocalSiderealTime(51545.0, 0) - LocalSiderealTime(51544.0, 0), 0.0657098, 1e-6);
}

TEST(CalendarTest, FracStaysBelowOne) {
  EXPECT_EQ(Frac(2.25), 0.25);
  // The fraction is measured from the floor, so -0.25 gives 0.75 and not -0.25.
  EXPECT_EQ(Frac(-0.25), 0.75);
  EXPECT_EQ(Frac(3.0), 0.0);
  // x − floor(x) of a tiny negative number rounds to 1: that is a whole turn.
  EXPECT_EQ(Frac(-1e-20), 0.0);
}

TEST(CalendarTest, YearLengthDays) {
  struct Case {
    int index;
    double days;
  };
  // Indices 0 and 2 have lengths of their own; the others tried here, including -1 and 99 outside
  // the range, give 360.
  constexpr Case kCases[] = {{0, 365.2425}, {1, 360}, {2, 365.25}, {3, 360}, {-1, 360}, {99, 360}};
  for (const Case& c : kCases) EXPECT_EQ(YearLengthDays(c.index), c.days) << "index " << c.index;
}

// Weekdays are numbered from 0 for Sunday to 6 for Saturday.
struct WeekdayCase {
  const char* what;
  int year, month, day, hour, minute, second;
  int weekday;
};

// clang-format off
constexpr WeekdayCase kWeekdayCases[] = {
    {"1 January 2000, a Saturday", 2000, 1, 1, 12, 0, 0, 6},
    {"17 November 1858, a Wednesday", 1858, 11, 17, 0, 0, 0, 3},
    {"midnight of Monday 3 January 2000", 2000, 1, 3, 0, 0, 0, 1},
    {"last second of Sunday 2 January 2000", 2000, 1, 2, 23, 59, 59, 0},
    {"Thursday 4 October 1582, Julian", 1582, 10, 4, 0, 0, 0, 4},
    {"Friday 15 October 1582, Gregorian", 1582, 10, 15, 0, 0, 0, 5},
    {"midnight of Sunday 31 December 1899", 1899, 12, 31, 0, 0, 0, 0},
    {"Sunday 28 February 1700, before the MJD epoch", 1700, 2, 28, 12, 0, 0, 0},
};
// clang-format on

TEST(CalendarTest, Weekday) {
  for (const WeekdayCase& c : kWeekdayCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WeekdayOfMjd(CivilToMjd(c.year, c.month, c.day, c.hour, c.minute, c.second, 0)), c.weekday);
  }
}

// The weekday advances by one at every midnight, over centuries on both
// sides of the MJD epoch: no midnight may still count as the previous day.
TEST(CalendarTest, WeekdayAdvancesAtEveryMidnight) {
  // The starting weekday is taken at noon, where a small rounding error cannot change the day.
  int expected = WeekdayOfMjd(CivilToMjd(1600, 1, 1, 12, 0, 0, 0));
  int failures = 0;
  for (double day = CivilToMjd(1600, 1, 1, 0, 0, 0, 0); day < CivilToMjd(2200, 1, 1, 0, 0, 0, 0) && failures < 5;
       day += 1) {
    const CivilDate d = MjdToCivil(day);
    // Midnight is rebuilt from the civil date instead of reusing day, so the weekday is tested on
    // the value that CivilToMjd really yields.
    const double midnight = CivilToMjd(d.year, d.month, d.day, 0, 0, 0, 0);
    const double lastSecond = CivilToMjd(d.year, d.month, d.day, 23, 59, 59, 0);
    if (WeekdayOfMjd(midnight) != expected || WeekdayOfMjd(lastSecond) != expected) {
      ADD_FAILURE() << d.day << "." << d.month << "." << d.year << ": expected weekday " << expected;
      ++failures;
    }
    // Advances after a failure too, so one wrong day does not make the following days fail.
    expected = (expected + 1) % 7;
  }
}

}  // namespace
}  // namespace tarkon
