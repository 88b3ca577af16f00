// The clocks of a region at a moment of UT: the civil date and time they
// show and the rule in force, a clock time shown twice told apart by the
// instant, a skipped one never shown.
#include "chart/zone_at_instant.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/fixed_clock.h"

namespace tarkon {
namespace {

// timegm reads the fields as UT, where mktime would apply the time zone of the machine running the
// test. It takes a pointer it may write through, hence the local copy.
std::time_t Ut(int year, int month, int day, int hour, int minute, int second = 0) {
  std::tm t = LocalTime(year, month, day, hour, minute, second, 0);
  return timegm(&t);
}

TEST(ZoneAtInstant, TheClocksShowUtPlusTheOffsetInForce) {
  // offset is the full difference from UT, choiceZone the same without the summer hour. New York
  // at 05:30 UT on 7 November 2021 has -4, that is -5 with dst, and shows 01:30; an hour later it
  // has -5 without dst and shows 01:30 again.
  struct Case {
    const char* zone;
    std::time_t ut;
    int day, month, year, hour, minute, second;
    const char* abbreviation;
    double offset;
    float choiceZone;
    bool dst;
    bool lmt;
    const char* why;
  };
  const Case kCases[] = {
      {"Asia/Vladivostok", Ut(2024, 1, 15, 6, 21), 15, 1, 2024, 16, 21, 0, "+10", 10, 10, false, false,
       "a new chart at 06:21 UT reads 16:21 there"},
      {"Asia/Vladivostok", Ut(2024, 12, 31, 20, 0), 1, 1, 2025, 6, 0, 0, "+10", 10, 10, false, false,
       "the next day and year"},
      {"Europe/Moscow", Ut(1985, 7, 1, 8, 0), 1, 7, 1985, 12, 0, 0, "MSD", 4, 3, true, false, "summer time"},
      {"Europe/Moscow", Ut(1850, 1, 1, 12, 0), 1, 1, 1850, 14, 30, 17, "LMT", 2 + 30 / 60.0 + 17 / 3600.0, 0, false,
       true, "mean time of the meridian, before 1880"},
      {"Asia/Kolkata", Ut(2000, 1, 1, 0, 0), 1, 1, 2000, 5, 30, 0, "IST", 5.5, 5.5, false, false, "half hours"},
      {"America/New_York", Ut(2021, 11, 7, 5, 30), 7, 11, 2021, 1, 30, 0, "EDT", -4, -5, true, false,
       "01:30 shown the first time"},
      {"America/New_York", Ut(2021, 11, 7, 6, 30), 7, 11, 2021, 1, 30, 0, "EST", -5, -5, false, false,
       "01:30 shown the second time"},
      {"America/New_York", Ut(2021, 3, 14, 6, 59, 59), 14, 3, 2021, 1, 59, 59, "EST", -5, -5, false, false,
       "the last second before the clocks went forward"},
      {"America/New_York", Ut(2021, 3, 14, 7, 0), 14, 3, 2021, 3, 0, 0, "EDT", -4, -5, true, false,
       "02:00 to 02:59 never showed"},
      {"Europe/Volgograd", Ut(2020, 12, 26, 21, 59, 59), 27, 12, 2020, 1, 59, 59, "+04", 4, 4, false, false,
       "the last second of UT+4"},
      {"Europe/Volgograd", Ut(2020, 12, 26, 22, 0), 27, 12, 2020, 1, 0, 0, "MSK", 3, 3, false, false,
       "back to Moscow time: 01:00 again"},
  };
  for (const Case& c : kCases) {
    const ClockAtInstant at = ReadClockAt(c.zone, c.ut);
    // After a failed lookup the other fields mean nothing, so the test stops here and names the
    // row.
    ASSERT_EQ(at.error, ZoneLookupError::kNone) << c.why;
    EXPECT_EQ(at.civil.day, c.day) << c.why;
    EXPECT_EQ(at.civil.month, c.month) << c.why;
    EXPECT_EQ(at.civil.year, c.year) << c.why;
    EXPECT_EQ(at.civil.bc, 0) << c.why;
    EXPECT_EQ(at.civil.hour, c.hour) << c.why;
    EXPECT_EQ(at.civil.minute, c.minute) << c.why;
    EXPECT_EQ(at.civil.second, c.second) << c.why;
    EXPECT_EQ(at.rule.abbreviation, c.abbreviation) << c.why;
    // The 17 seconds of Moscow's mean time make 17 / 3600 of an hour, which binary fractions
    // cannot hold exactly, so the offsets are compared within a tolerance.
    EXPECT_NEAR(at.rule.utOffsetHours, c.offset, 1e-9) << c.why;
    EXPECT_EQ(at.choices.lmt, c.lmt) << c.why;
    // Under local mean time no zone is compared; the 0 in the Moscow row of 1850 only fills the
    // column.
    if (!c.lmt) {
      EXPECT_FLOAT_EQ(at.choices.zone, c.choiceZone) << c.why;
    }
    EXPECT_EQ(at.choices.dst, c.dst) << c.why;
  }
}

TEST(ZoneAtInstant, AnUnknownRegionIsAnError) {
  // The two failures are kept apart: a name the time-zone database does not know, and no name at
  // all.
  EXPECT_EQ(ReadClockAt("Mars/Olympus_Mons", Ut(2024, 1, 1, 0, 0)).error, ZoneLookupError::kUnknownTimeZone);
  EXPECT_EQ(ReadClockAt("", Ut(2024, 1, 1, 0, 0)).error, ZoneLookupError::kNoTimeZone);
}

}  // namespace
}  // namespace tarkon
