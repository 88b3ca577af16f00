// The clock history of atlas places against the time-zone database's own
// history (the rules of tzdata as its source text states them), and the
// round trip of the filled zone, DST and LMT choices through the zone
// resolution of the chart computation back to the database's UT offset.
#include "chart/zone_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "astro/time_zone.h"
#include "chart/atlas.h"
#include "support/civil_moment.h"

namespace tarkon {
namespace {

// The atlas row of a name in a region.
int RowOf(int region, const char* name) {
  // The scan compares whole names and stops at the first match, so a name that occurs twice in a
  // region gives its earlier row.
  for (int row = 0; row < RegionRowCount(region); ++row) {
    if (RegionRow(region, row).name == name) return row;
  }
  // The failure is the non-fatal kind because gtest's fatal macros return without a value and do
  // not compile in a function that returns int. The caller therefore goes on with -1, which is no
  // row of the loop above.
  ADD_FAILURE() << "no atlas row " << name;
  return -1;
}

// Minutes and seconds are added to the hours, so an offset west of UT is written by negating the
// whole result: -kHms(4, 56, 2) is about -4.934, while kHms(-4, 56, 2) would give about -3.066.
// kHms(2, 30, 17) is 2 + 0.5 + 0.004722 = 2.504722.
constexpr double kHms(int h, int m, int s) { return h + m / 60.0 + s / 3600.0; }

// One dated fact and the choices expected for it. In every row that is not LMT, utOffset equals
// zone plus one hour if dst is set: Moscow in June 1918 has 3:31:19 and DST for clocks at 4:31:19.
// A new row has to keep that sum, or the checks of zone and of the resolved offset cannot both
// pass.
struct Case {
  int region;
  const char* place;
  int day, month, year, hour, minute;
  // An abbreviation does not settle the offset by itself: IST stands for 5.5 in the Delhi rows and
  // for 1 in the Dublin row, and MSK for both 3 and 4 in Moscow. That is why the offset is checked
  // beside it.
  const char* abbreviation;
  double utOffset;  // the clocks' offset from UT by the database
  // Not the standard offset when the saving is two hours: London in July 1944 has standard time 0
  // but zone 1. The LMT rows put 0 here and the test does not compare it.
  float zone;       // the record's zone for it
  bool dst;
  // Also selects the branch of the test: a row with lmt set is checked through the longitude of
  // the place, the others through the zone.
  bool lmt;
  // Only printed with a failure, through the trace message; nothing is compared with it.
  const char* why;
};

// Each row is a fact of the database's history of the place's region.
// clang-format off
const Case kCases[] = {
    // Europe/Moscow
    {0, "Москва", 1, 1, 1850, 12, 0, "LMT", kHms(2, 30, 17), 0, false, true, "before Moscow mean time (1880)"},
    {0, "Москва", 1, 1, 1900, 12, 0, "MMT", kHms(2, 30, 17), float(kHms(2, 30, 17)), false, false,
     "Moscow mean time as the standard, 1880-1916"},
    {0, "Москва", 15, 6, 1918, 12, 0, "MDST", kHms(4, 31, 19), float(kHms(3, 31, 19)), true, false,
     "1918 summer time of two hours over 2:31:19"},
    {0, "Москва", 1, 7, 1919, 12, 0, "MSD", 4, 3, true, false, "standard +3 from 1 July 1919, summer hour"},
    {0, "Москва", 1, 1, 1925, 12, 0, "EET", 2, 2, false, false, "Eastern European time 1922-1930"},
    {0, "Москва", 20, 6, 1930, 12, 0, "EET", 2, 2, false, false, "the day before decree time"},
    {0, "Москва", 1, 7, 1930, 12, 0, "MSK", 3, 3, false, false, "decree time from 21 June 1930"},
    {0, "Москва", 1, 7, 1975, 12, 0, "MSK", 3, 3, false, false, "no summer time before 1981"},
    {0, "Москва", 1, 7, 1981, 12, 0, "MSD", 4, 3, true, false, "summer time from 1 April 1981"},
    {0, "Москва", 1, 1, 1982, 12, 0, "MSK", 3, 3, false, false, "winter 1981/82"},
    {0, "Москва", 1, 7, 1985, 12, 0, "MSD", 4, 3, true, false, "decree time with summer time"},
    {0, "Москва", 1, 7, 1991, 12, 0, "EEST", 3, 2, true, false, "1991: standard +2 with summer time"},
    {0, "Москва", 1, 1, 1992, 12, 0, "EET", 2, 2, false, false, "winter 1991/92 at +2"},
    {0, "Москва", 1, 2, 1992, 12, 0, "MSK", 3, 3, false, false, "decree time back on 19 January 1992"},
    {0, "Москва", 1, 7, 2010, 12, 0, "MSD", 4, 3, true, false, "the last summer time"},
    {0, "Москва", 1, 7, 2012, 12, 0, "MSK", 4, 4, false, false, "UT+4 all year from 27 March 2011"},
    {0, "Москва", 1, 1, 2013, 12, 0, "MSK", 4, 4, false, false, "and in winter"},
    {0, "Москва", 1, 7, 2016, 12, 0, "MSK", 3, 3, false, false, "UT+3 from 26 October 2014"},
    {0, "Москва", 1, 7, 2024, 12, 0, "MSK", 3, 3, false, false, "today"},
    // Europe/Samara
    {0, "Самара", 1, 1, 1991, 12, 0, "+03", 3, 3, false, false, "standard +3 from 1989"},
    {0, "Самара", 1, 7, 1991, 12, 0, "+03", 3, 2, true, false, "standard +2 with summer time, clocks unmoved"},
    {0, "Самара", 15, 10, 1991, 12, 0, "+03", 3, 3, false, false, "+3 from 29 September 1991"},
    {0, "Самара", 1, 12, 1991, 12, 0, "+04", 4, 4, false, false, "+4 from 20 October 1991"},
    {0, "Самара", 1, 7, 2009, 12, 0, "+05", 5, 4, true, false, "standard +4 with summer time"},
    {0, "Самара", 1, 7, 2010, 12, 0, "+04", 4, 3, true, false, "standard +3 from 28 March 2010, summer time"},
    {0, "Самара", 1, 1, 2011, 12, 0, "+03", 3, 3, false, false, "winter 2010/11 at +3"},
    {0, "Самара", 1, 7, 2011, 12, 0, "+04", 4, 4, false, false, "+4 all year from 27 March 2011"},
    // Asia/Vladivostok
    {0, "Владивосток", 1, 7, 1991, 12, 0, "+10", 10, 9, true, false, "1991: standard +9 with summer time"},
    {0, "Владивосток", 1, 7, 2010, 12, 0, "+11", 11, 10, true, false, "standard +10 with summer time"},
    {0, "Владивосток", 1, 7, 2011, 12, 0, "+11", 11, 11, false, false, "+11 all year from 2011"},
    {0, "Владивосток", 1, 1, 2014, 12, 0, "+11", 11, 11, false, false, "and in winter"},
    {0, "Владивосток", 1, 7, 2015, 12, 0, "+10", 10, 10, false, false, "+10 from 26 October 2014"},
    // Europe/Kaliningrad
    {0, "Калининград", 1, 3, 1945, 12, 0, "CET", 1, 1, false, false, "Koenigsberg on Central European time"},
    {0, "Калининград", 1, 7, 1945, 12, 0, "EEST", 3, 2, true, false, "standard +2 from 10 April 1945, summer"},
    {0, "Калининград", 1, 7, 1980, 12, 0, "MSK", 3, 3, false, false, "Moscow time 1946-1989"},
    {0, "Калининград", 1, 7, 2010, 12, 0, "EEST", 3, 2, true, false, "standard +2 with summer time"},
    {0, "Калининград", 1, 7, 2011, 12, 0, "+03", 3, 3, false, false, "+3 all year from 27 March 2011"},
    {0, "Калининград", 1, 7, 2015, 12, 0, "EET", 2, 2, false, false, "+2 from 26 October 2014"},
    // Europe/Kyiv
    {1, "Киев", 1, 1, 1870, 12, 0, "LMT", kHms(2, 2, 4), 0, false, true, "before Kyiv mean time (1880)"},
    {1, "Киев", 1, 7, 1942, 12, 0, "CEST", 2, 1, true, false, "wartime Central European summer time"},
    {1, "Киев", 1, 7, 1985, 12, 0, "MSD", 4, 3, true, false, "Moscow summer time"},
    {1, "Киев", 1, 7, 1990, 12, 0, "EEST", 3, 2, true, false, "standard +2 from 1 July 1990, summer"},
    {1, "Киев", 1, 1, 1991, 12, 0, "EEST", 3, 2, true, false, "summer time through the winter 1990/91"},
    {1, "Киев", 1, 7, 2020, 12, 0, "EEST", 3, 2, true, false, "European summer time"},
    {1, "Киев", 1, 1, 2020, 12, 0, "EET", 2, 2, false, false, "European winter"},
    // Europe/Minsk
    {1, "Минск", 1, 7, 1900, 12, 0, "MMT", kHms(1, 50, 0), float(kHms(1, 50, 0)), false, false, "Minsk mean time"},
    {1, "Минск", 1, 7, 1943, 12, 0, "CEST", 2, 1, true, false, "wartime Central European summer time"},
    {1, "Минск", 1, 7, 1985, 12, 0, "MSD", 4, 3, true, false, "Moscow summer time"},
    {1, "Минск", 1, 7, 1990, 12, 0, "MSK", 3, 3, false, false, "no summer time in 1990"},
    {1, "Минск", 1, 7, 2000, 12, 0, "EEST", 3, 2, true, false, "standard +2 with summer time"},
    {1, "Минск", 1, 7, 2012, 12, 0, "+03", 3, 3, false, false, "+3 all year from 27 March 2011"},
    // Asia/Tashkent
    {1, "Ташкент", 1, 1, 1920, 12, 0, "LMT", kHms(4, 37, 11), 0, false, true, "before standard time (1924)"},
    {1, "Ташкент", 1, 7, 1985, 12, 0, "+07", 7, 6, true, false, "standard +6 with summer time"},
    {1, "Ташкент", 1, 7, 1991, 12, 0, "+06", 6, 5, true, false, "standard +5 from 31 March 1991, summer"},
    {1, "Ташкент", 1, 7, 2000, 12, 0, "+05", 5, 5, false, false, "+5 from 1992"},
    // Asia/Kolkata
    {3, "Калькутта", 1, 1, 1850, 12, 0, "LMT", kHms(5, 53, 28), 0, false, true, "before Howrah mean time (1854)"},
    {3, "Дели", 1, 1, 1900, 12, 0, "MMT", kHms(5, 21, 10), float(kHms(5, 21, 10)), false, false,
     "Madras time, the railways' standard 1870-1906"},
    {3, "Дели", 1, 7, 1941, 12, 0, "IST", 5.5, 5.5f, false, false, "Indian standard time"},
    {3, "Дели", 1, 1, 1942, 12, 0, "+0630", 6.5, 5.5f, true, false, "war time from October 1941"},
    {3, "Дели", 1, 7, 1942, 12, 0, "IST", 5.5, 5.5f, false, false, "standard time 15 May - September 1942"},
    {3, "Дели", 1, 7, 1943, 12, 0, "+0630", 6.5, 5.5f, true, false, "war time again"},
    {3, "Дели", 1, 7, 1945, 12, 0, "+0630", 6.5, 5.5f, true, false, "war time until 15 October 1945"},
    {3, "Дели", 1, 1, 1946, 12, 0, "IST", 5.5, 5.5f, false, false, "Indian standard time since"},
    // America/New_York: the zone is signed west of UT
    {6, "Нью-Йорк", 1, 7, 1883, 12, 0, "LMT", -kHms(4, 56, 2), 0, false, true, "before railway time (1883)"},
    {6, "Нью-Йорк", 1, 7, 1910, 12, 0, "EST", -5, -5, false, false, "standard time, no summer time"},
    {6, "Нью-Йорк", 1, 7, 1918, 12, 0, "EDT", -4, -5, true, false, "the first federal summer time"},
    {6, "Нью-Йорк", 1, 7, 1930, 12, 0, "EDT", -4, -5, true, false, "the city's own summer time"},
    {6, "Нью-Йорк", 1, 1, 1944, 12, 0, "EWT", -4, -5, true, false, "war time all year 1942-1945"},
    {6, "Нью-Йорк", 1, 2, 1974, 12, 0, "EDT", -4, -5, true, false, "summer time from 6 January 1974"},
    {6, "Нью-Йорк", 1, 4, 1985, 12, 0, "EST", -5, -5, false, false, "summer time from the last Sunday of April"},
    {6, "Нью-Йорк", 1, 4, 2010, 12, 0, "EDT", -4, -5, true, false, "summer time from the second Sunday of March"},
    {6, "Нью-Йорк", 1, 1, 2024, 12, 0, "EST", -5, -5, false, false, "winter"},
    // West of Greenwich, clocks ahead of UT: the zone keeps its plus
    {2, "Мадрид", 1, 7, 2000, 12, 0, "CEST", 2, 1, true, false, "Central European summer time"},
    {2, "Мадрид", 1, 1, 2000, 12, 0, "CET", 1, 1, false, false, "Central European time"},
    // A saving of two hours: zone = standard + saving − 1 with DST
    {2, "Лондон", 1, 7, 1944, 12, 0, "BDST", 2, 1, true, false, "British double summer time"},
    {2, "Лондон", 1, 1, 1944, 12, 0, "BST", 1, 0, true, false, "wartime summer time through the winter"},
    {2, "Лондон", 1, 7, 1969, 12, 0, "BST", 1, 1, false, false, "British standard time 1968-1971"},
    // The database's negative saving: Irish winter is ordinary time
    {2, "Дублин", 1, 1, 2000, 12, 0, "GMT", 0, 0, false, false, "Irish winter"},
    {2, "Дублин", 1, 7, 2000, 12, 0, "IST", 1, 1, false, false, "Irish standard time"},
};
// clang-format on

TEST(ZoneHistory, AtlasPlacesFollowTheDatabasesHistory) {
  // All rows share one test body. A failed EXPECT lets the remaining rows run, while the ASSERT on
  // the lookup error ends the whole test at that row.
  for (const Case& c : kCases) {
    const int row = RowOf(c.region, c.place);
    // The order is day, month, year, as dates are written in the table. The same record goes into
    // the lookup that follows.
    const MomentRecord civil = Civil(c.day, c.month, c.year, c.hour, c.minute);
    // The table is walked by a loop, so a failure's own position would not tell which row it came
    // from; the trace adds the place, the date and the reason.
    SCOPED_TRACE(testing::Message() << c.place << " " << c.day << "." << c.month << "." << c.year << ": " << c.why);
    const ZoneHistory h = LookUpAtlasZoneHistory(c.region, row, civil);
    ASSERT_EQ(h.error, ZoneLookupError::kNone);
    // Every row is set at noon, away from the night hours at which the clock changes tested
    // further down happen, so one reading is expected.
    EXPECT_EQ(h.reading, ClockReading::kUnique);
    EXPECT_EQ(h.rule.abbreviation, c.abbreviation);
    // 1e-9 of an hour is 3.6 microseconds, so an offset rounded to minutes would fail: 2:30
    // instead of 2:30:17 is off by 0.0047.
    EXPECT_NEAR(h.rule.utOffsetHours, c.utOffset, 1e-9);
    EXPECT_EQ(h.choices.dst, c.dst);
    EXPECT_EQ(h.choices.lmt, c.lmt);
    // The record's zone, resolved as the chart computation resolves it,
    // is the database's offset: before standard time the mean time of the
    // place's own meridian, which for the region's own city (the rows
    // here) lies within a minute of the database's mean time.
    const double eastLongitude = EastLongitude(RegionRow(c.region, row));
    // The way back: the three filled choices and the longitude are turned into an offset again.
    // Zone 3 with DST for Moscow in July 1985 has to come out as 4, the offset the database gave.
    const double resolved = ResolveZoneHours(h.choices.zone, h.choices.dst, h.choices.lmt, eastLongitude);
    if (c.lmt) {
      // One minute of time is a quarter of a degree of longitude, as 15 degrees make an hour. The
      // zone is left unchecked here because the mean time has to come from the longitude.
      EXPECT_NEAR(resolved, c.utOffset, 1.0 / 60);
    } else {
      // The zone is a float, and a value such as 5:21:10 is not exact in it: near 5 the rounding
      // error can reach about 2.4e-7, which is why this limit is wider than the 1e-9 used for the
      // rule.
      EXPECT_NEAR(h.choices.zone, c.zone, 1e-6);
      EXPECT_NEAR(resolved, c.utOffset, 1e-6);
    }
  }
}

// The standard offset and the saving the rule line reports.
TEST(ZoneHistory, SummerTimeIsCountedFromTheStandardOffset) {
  // The two parts whose sum is the clocks' offset. They are the rule's own split, not the
  // record's: Moscow in June 1918 is 2:31:19 plus 2 here, but zone 3:31:19 with DST in kCases.
  struct Saving {
    int region;
    const char* place;
    int day, month, year;
    double standard, saving;
  };
  // clang-format off
  const Saving kSavings[] = {
      {0, "Москва", 1, 7, 1985, 3, 1},  {0, "Москва", 1, 7, 1991, 2, 1},    {0, "Москва", 15, 6, 1918, kHms(2, 31, 19), 2},
      {0, "Москва", 1, 7, 1919, 3, 1},  {0, "Самара", 1, 7, 1991, 2, 1},    {0, "Самара", 1, 7, 2010, 3, 1},
      {2, "Лондон", 1, 7, 1944, 0, 2},  {2, "Лондон", 1, 1, 1944, 0, 1},    {3, "Дели", 1, 7, 1943, 5.5, 1},
      {1, "Киев", 1, 1, 1991, 2, 1},    {6, "Нью-Йорк", 1, 1, 1944, -5, 1}, {2, "Дублин", 1, 1, 2000, 0, 0},
  };
  // clang-format on
  for (const Saving& s : kSavings) {
    SCOPED_TRACE(testing::Message() << s.place << " " << s.day << "." << s.month << "." << s.year);
    const ZoneHistory h =
        LookUpAtlasZoneHistory(s.region, RowOf(s.region, s.place), Civil(s.day, s.month, s.year, 12, 0));
    // The parts are checked separately because the sum hides a shift between them: Moscow stood at
    // UT+3 in July 1975 as 3 + 0 and in July 1991 as 2 + 1.
    EXPECT_NEAR(h.rule.standardHours, s.standard, 1e-9);
    EXPECT_NEAR(h.rule.savingHours, s.saving, 1e-9);
  }
}

// Clock times the clocks jumped over or showed twice: both offsets are
// named, the one before the change is taken.
TEST(ZoneHistory, SkippedAndRepeatedClockTimesNameBothOffsets) {
  // One clock time inside a change, with what is expected on each side of it. The plain fields
  // belong to the offset in force before the change, the "after" ones to the offset that follows.
  struct Change {
    int region;
    const char* place;
    int day, month, year, hour, minute;
    // Follows from the two offsets: clocks going forward skip times (-5 to -4 in New York in
    // March), clocks going back repeat them (-4 to -5 in November).
    ClockReading reading;
    double before, after;  // UT offsets
    // The zone and the DST flag move independently. New York keeps zone -5 and only its DST flips,
    // while Moscow in 2011 goes from zone 3 to 4 with DST off on both sides.
    float zone, afterZone;
    bool dst, afterDst;
    const char* line;
  };
  // clang-format off
  const Change kChanges[] = {
      {6, "Нью-Йорк", 14, 3, 2021, 2, 30, ClockReading::kSkipped, -5, -4, -5, -5, false, true,
       "America/New_York: 02:30:00 не было: часы переведены с UT-5 (EST) на UT-4 (EDT); взято EST, UT-5"},
      {6, "Нью-Йорк", 7, 11, 2021, 1, 30, ClockReading::kRepeated, -4, -5, -5, -5, true, false,
       "America/New_York: 01:30:00 было дважды: UT-4 (EDT), затем UT-5 (EST); взято первое, EDT, UT-4, "
       "летнее время"},
      {0, "Москва", 27, 3, 2011, 2, 30, ClockReading::kSkipped, 3, 4, 3, 4, false, false,
       "Europe/Moscow: 02:30:00 не было: часы переведены с UT+3 (MSK) на UT+4 (MSK); взято MSK, UT+3"},
      {0, "Москва", 26, 10, 2014, 1, 30, ClockReading::kRepeated, 4, 3, 4, 3, false, false,
       "Europe/Moscow: 01:30:00 было дважды: UT+4 (MSK), затем UT+3 (MSK); взято первое, MSK, UT+4"},
      {0, "Владивосток", 26, 10, 2014, 1, 30, ClockReading::kRepeated, 11, 10, 11, 10, false, false,
       "Asia/Vladivostok: 01:30:00 было дважды: UT+11 (+11), затем UT+10 (+10); взято первое, +11, UT+11"},
  };
  // clang-format on
  for (const Change& c : kChanges) {
    const MomentRecord civil = Civil(c.day, c.month, c.year, c.hour, c.minute);
    SCOPED_TRACE(testing::Message() << c.place << " " << c.day << "." << c.month << "." << c.year);
    const ZoneHistory h = LookUpAtlasZoneHistory(c.region, RowOf(c.region, c.place), civil);
    ASSERT_EQ(h.error, ZoneLookupError::kNone);
    EXPECT_EQ(h.reading, c.reading);
    // For a skipped time the earlier offset is carried on past the change: 02:30 on 14 March 2021
    // in New York is read at UT-5, which is 07:30 UT, half an hour after the clocks were moved.
    // For a repeated time it is the first of the two passes.
    EXPECT_NEAR(h.rule.utOffsetHours, c.before, 1e-9);
    EXPECT_NEAR(h.after.utOffsetHours, c.after, 1e-9);
    EXPECT_FLOAT_EQ(h.choices.zone, c.zone);
    EXPECT_FLOAT_EQ(h.afterChoices.zone, c.afterZone);
    EXPECT_EQ(h.choices.dst, c.dst);
    EXPECT_EQ(h.afterChoices.dst, c.afterDst);
    // The moment is passed again because the text quotes the clock time. The whole string is
    // compared, so any change of wording or punctuation in the description has to be made here
    // too.
    EXPECT_EQ(DescribeZoneHistory(h, civil), c.line);
    // The second choice must be as usable as the first: for the New York spring change zone -5
    // with DST gives -4. Longitude 0 is no place's own, so the result has to come from the zone
    // and DST alone.
    EXPECT_NEAR(ResolveZoneHours(h.afterChoices.zone, h.afterChoices.dst, false, 0), c.after, 1e-6);
  }
  // A minute on either side of the New York spring change is unique.
  const int ny = RowOf(6, "Нью-Йорк");
  // 1:59 is the last whole minute before the jump and 3:00 the first clock time after it, so 2:00
  // is skipped but 3:00 is not.
  EXPECT_EQ(LookUpAtlasZoneHistory(6, ny, Civil(14, 3, 2021, 1, 59)).reading, ClockReading::kUnique);
  EXPECT_EQ(LookUpAtlasZoneHistory(6, ny, Civil(14, 3, 2021, 3, 0)).reading, ClockReading::kUnique);
}

// The lines differ by case: mean time is named without an offset, an ordinary saving adds only the
// words for summer time, and a saving of two hours also spells out the standard offset and the
// zone with DST that stands for it. Moscow in 2012 shows that a raised standard offset is not
// called summer time.
TEST(ZoneHistory, RuleLinesSayWhatWasApplied) {
  struct Line {
    int region;
    const char* place;
    int day, month, year;
    const char* line;
  };
  // clang-format off
  const Line kLines[] = {
      {0, "Москва", 1, 7, 1985, "Europe/Moscow: MSD, UT+4, летнее время"},
      {0, "Москва", 1, 7, 2012, "Europe/Moscow: MSK, UT+4"},
      {0, "Москва", 1, 1, 1850, "Europe/Moscow: LMT, местное среднее время"},
      {0, "Москва", 1, 1, 1900, "Europe/Moscow: MMT, UT+2:30:17"},
      {3, "Дели", 1, 7, 1943, "Asia/Kolkata: +0630, UT+6:30, летнее время"},
      {2, "Лондон", 1, 7, 1944, "Europe/London: BDST, UT+2, летнее время +2 ч к UT+0 (зона +1 и DST)"},
      {6, "Нью-Йорк", 1, 7, 1985, "America/New_York: EDT, UT-4, летнее время"},
  };
  // clang-format on
  for (const Line& l : kLines) {
    const MomentRecord civil = Civil(l.day, l.month, l.year, 12, 0);
    const ZoneHistory h = LookUpAtlasZoneHistory(l.region, RowOf(l.region, l.place), civil);
    // Noon on these dates gives a single reading, so the expected lines hold just the applied
    // rule, without the wording for skipped or repeated times.
    EXPECT_EQ(DescribeZoneHistory(h, civil), l.line);
  }
}

// Dates of the Julian calendar and BC dates lie before every region's
// standard time; the Julian day is the chart's own day.
TEST(ZoneHistory, EarlyAndBcDatesAreLocalMeanTime) {
  const int moscow = RowOf(0, "Москва");
  // The last argument marks the year as BC. 31.12.9999 appears here with it and must be mean time;
  // the same date without it is checked below and must have Moscow's fixed UT+3.
  for (const MomentRecord& civil :
       {Civil(4, 10, 1582, 12, 0), Civil(1, 1, 500, 12, 0, 0, 1), Civil(31, 12, 9999, 23, 59, 59, 1)}) {
    const ZoneHistory h = LookUpAtlasZoneHistory(0, moscow, civil);
    ASSERT_EQ(h.error, ZoneLookupError::kNone);
    // Only the choices are checked, since for mean time the zone number is not what sets the
    // offset.
    EXPECT_TRUE(h.choices.lmt);
    EXPECT_FALSE(h.choices.dst);
  }
  // The far future keeps today's rules: Moscow's fixed clocks, and the
  // summer time of New York past the changes the zone files list (2037).
  EXPECT_NEAR(LookUpAtlasZoneHistory(0, moscow, Civil(31, 12, 9999, 12, 0)).rule.utOffsetHours, 3, 1e-9);
  const int ny = RowOf(6, "Нью-Йорк");
  // The rows of 2100 depend on the calendar as well as on the rule. 2100 is no leap year, so 1
  // March is a Monday and the second Sunday is the 14th; counted as a leap year, the 14th would be
  // a Monday and 02:30 would exist.
  struct Future {
    MomentRecord civil;
    double utOffset;
    ClockReading reading;
  };
  // clang-format off
  const Future kFuture[] = {
      {Civil(1, 7, 2038, 12, 0), -4, ClockReading::kUnique},
      {Civil(1, 1, 2099, 12, 0), -5, ClockReading::kUnique},
      {Civil(1, 7, 2099, 12, 0), -4, ClockReading::kUnique},
      {Civil(14, 3, 2100, 2, 30), -5, ClockReading::kSkipped},   // second Sunday of March 2100
      {Civil(7, 3, 2100, 2, 30), -5, ClockReading::kUnique},     // a week earlier
      {Civil(7, 11, 2100, 1, 30), -4, ClockReading::kRepeated},  // first Sunday of November 2100
  };
  // clang-format on
  for (const Future& f : kFuture) {
    SCOPED_TRACE(testing::Message() << f.civil.day << "." << f.civil.month << "." << f.civil.year);
    const ZoneHistory h = LookUpAtlasZoneHistory(6, ny, f.civil);
    // In the skipped and repeated rows this is the offset before the change: -5 for the March
    // night and -4 for the November one, as in the test of 2021 above.
    EXPECT_NEAR(h.rule.utOffsetHours, f.utOffset, 1e-9);
    EXPECT_EQ(h.reading, f.reading);
  }
}

// Two different errors are kept apart: a row that has no time zone to look up, and a zone name
// that the database does not know.
TEST(ZoneHistory, PlacesWithoutARegionAndUnknownRegionsAreReported) {
  const MomentRecord civil = Civil(1, 7, 2000, 12, 0);
  // This row is a grid point, named by its coordinates. Finding it by name proves that it exists,
  // so the error comes from its missing zone and not from a bad index.
  EXPECT_EQ(LookUpAtlasZoneHistory(9, RowOf(9, "50п0_30e0_3z"), civil).error, ZoneLookupError::kNoTimeZone);
  // A row number past the end of the region gives the same error as a row without a zone.
  EXPECT_EQ(LookUpAtlasZoneHistory(0, 9999, civil).error, ZoneLookupError::kNoTimeZone);
  const ZoneHistory unknown = LookUpZoneHistory("Europe/Atlantis", civil);
  EXPECT_EQ(unknown.error, ZoneLookupError::kUnknownTimeZone);
  // With no rule found there is nothing to describe, and the result is an empty text, not an error
  // message.
  EXPECT_EQ(DescribeZoneHistory(unknown, civil), "");
  // A region given by name works as an atlas row does.
  EXPECT_NEAR(LookUpZoneHistory("Asia/Kolkata", Civil(1, 7, 1943, 12, 0)).rule.utOffsetHours, 6.5, 1e-9);
}

// Walks the whole atlas, so a place added with a misspelled or missing zone fails here even if no
// history row above uses it. It needs a system with its zone files under /usr/share/zoneinfo.
TEST(ZoneHistory, EveryAtlasPlaceHasARegionOfTheInstalledDatabase) {
  EXPECT_FALSE(TimeZoneDatabaseVersion().empty());
  // Counts named places only. The total at the end guards against rows lost from the atlas, which
  // the checks inside the loop could not notice.
  int places = 0;
  for (int region = 0; region < RegionCount(); ++region) {
    for (int row = 0; row < RegionRowCount(region); ++row) {
      const PlaceRecord place = RegionRow(region, row);
      const std::string zone = RegionRowTimeZone(region, row);
      SCOPED_TRACE(testing::Message() << region << "/" << row << " " << place.name << " " << zone);
      // The grid points are named by their coordinates and zone; every other row is a place.
      const bool gridPoint = place.name[0] >= '0' && place.name[0] <= '9';
      // Checks both directions at once: a named place without a zone fails, and so does a grid
      // point that has one.
      EXPECT_EQ(zone.empty(), gridPoint);
      if (gridPoint) continue;
      ++places;
      // A regular file is asked for because the directory also holds folders: an empty zone, or
      // "America" alone, would exist as a path but is no zone.
      EXPECT_TRUE(std::filesystem::is_regular_file("/usr/share/zoneinfo/" + zone));
      EXPECT_TRUE(TimeZoneExists(zone));
      // The full path from the row through its zone to a rule, at one plain date; the checks above
      // cover only the name.
      EXPECT_EQ(LookUpAtlasZoneHistory(region, row, Civil(1, 7, 2000, 12, 0)).error, ZoneLookupError::kNone);
    }
  }
  // The sum is 378. Adding or removing a named place in the atlas means changing the matching term
  // here.
  EXPECT_EQ(places, 252 + 57 + 30 + 24 + 3 + 10 + 2);  // Greenwich leads three grid regions
  // Indexes out of range, a negative region here and the row just past the last one below, must
  // give an empty string. EXPECT_STREQ tells it from a null pointer, which would fail.
  EXPECT_STREQ(RegionRowTimeZone(-1, 0), "");
  EXPECT_STREQ(RegionRowTimeZone(0, RegionRowCount(0)), "");
}

// Parts that are zero at the end are dropped: 4 has hours only, 5.5 adds minutes, and seconds
// appear only when there are some. Zero takes the plus sign.
TEST(ZoneHistory, UtOffsetsAreWrittenToTheSecond) {
  EXPECT_EQ(FormatUtOffset(4), "UT+4");
  EXPECT_EQ(FormatUtOffset(-5), "UT-5");
  EXPECT_EQ(FormatUtOffset(0), "UT+0");
  EXPECT_EQ(FormatUtOffset(5.5), "UT+5:30");
  // The sign stands once, before the hours, and covers the whole offset of 17762 seconds. 2/3600
  // is not exact in binary, so the value has to be rounded to the nearest second; cutting it off
  // could print 01. The seconds keep their leading zero.
  EXPECT_EQ(FormatUtOffset(-kHms(4, 56, 2)), "UT-4:56:02");
  EXPECT_EQ(FormatUtOffset(kHms(2, 30, 17)), "UT+2:30:17");
}

}  // namespace
}  // namespace tarkon
