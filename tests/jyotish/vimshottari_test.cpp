#include "jyotish/vimshottari.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkon {
namespace {

constexpr double kBirth = 51544.5;  // 1 January 2000, 12:00

// 13°20' and 26°40', the starts of the second and third nakshatras.
const double kBharaniStart = 40.0 / 3.0;
const double kKrittikaStart = 80.0 / 3.0;

TEST(VimshottariBirthPeriod, LordAndStartFromTheMoonsNakshatra) {
  struct Case {
    const char* what;
    double moon;
    double year;
    int cycleIndex;
    double start;    // expected start of the birth period
    double balance;  // days left at birth
  };
  // clang-format off
  const Case cases[] = {
      {"0° Aries: Ketu from birth, full length", 0.0, 360.0, 0, kBirth, 2520.0},
      {"13°20': Venus from birth", kBharaniStart, 360.0, 1, kBirth, 7200.0},
      {"26°40' less a rounding step: Venus almost all before birth", std::nextafter(kKrittikaStart, 0.0), 360.0, 1, kBirth - 7200.0,
       0.0},
      {"10°: three quarters of Ketu run", 10.0, 365.2425, 0, kBirth - 0.75 * 7 * 365.2425, 0.25 * 7 * 365.2425},
      {"200° = start of Vishakha (15): Jupiter from birth", 200.0, 365.25, 6, kBirth, 16 * 365.25},
      {"middle of Revati (26): Mercury, half run", 353.33333333333333, 360.0, 8, kBirth - 0.5 * 17 * 360,
       0.5 * 17 * 360},
      {"370° reads as 10°", 370.0, 365.2425, 0, kBirth - 0.75 * 7 * 365.2425, 0.25 * 7 * 365.2425},
      {"-350° reads as 10°", -350.0, 365.2425, 0, kBirth - 0.75 * 7 * 365.2425, 0.25 * 7 * 365.2425},
  };
  // clang-format on
  for (const Case& c : cases) {
    const BirthPeriod p = VimshottariBirthPeriod(c.moon, kBirth, c.year);
    EXPECT_EQ(p.cycleIndex, c.cycleIndex) << c.what;
    EXPECT_NEAR(p.start, c.start, 1e-6) << c.what;
    EXPECT_NEAR(p.balanceDays, c.balance, 1e-6) << c.what;
    EXPECT_NEAR(p.start + VimshottariYears(p.cycleIndex) * c.year - kBirth, p.balanceDays, 1e-6) << c.what;
  }
  // A nakshatra's start is a birth at the period's start, exactly.
  EXPECT_EQ(VimshottariBirthPeriod(0.0, kBirth, 360.0).start, kBirth);
  EXPECT_EQ(VimshottariBirthPeriod(kBharaniStart, kBirth, 360.0).start, kBirth);
  EXPECT_GT(VimshottariBirthPeriod(std::nextafter(kKrittikaStart, 0.0), kBirth, 360.0).balanceDays, 0.0);
}

TEST(VimshottariBirthPeriod, ReadsTheNatalMoonBirthMomentAndYearLengthOfTheChart) {
  CTKDoc doc;
  doc.bodies[kMo].sidereal = 10.0;
  doc.bodies[kMo].placements[0].longitude = 200.0;  // the transit Moon
  doc.natalMoment.mjd = kBirth;
  doc.transitMoment.mjd = kBirth + 9000;
  doc.yearLength = 360.0;
  doc.yearKind = 0;  // the stored length wins over the kind
  const BirthPeriod p = VimshottariBirthPeriod(doc);
  EXPECT_EQ(p.cycleIndex, 0);
  EXPECT_DOUBLE_EQ(p.start, kBirth - 1890.0);
  EXPECT_DOUBLE_EQ(p.balanceDays, 630.0);

  // A record that holds no year length (never computed) uses its year kind.
  doc.yearLength = 0;
  doc.yearKind = 2;
  EXPECT_DOUBLE_EQ(VimshottariYearLength(doc), 365.25);
  EXPECT_DOUBLE_EQ(VimshottariBirthPeriod(doc).balanceDays, 0.25 * 7 * 365.25);
}

TEST(SubPeriodEnd, SumsTheYearsOfTheSubLordsModNine) {
  // A parent of 120 days makes each sub-period end at the running sum of years.
  struct Case {
    int k;
    int first;
    double end;
  };
  // clang-format off
  const Case cases[] = {
      {0, 0, 7},     // Ketu–Ketu
      {1, 0, 27},    // + Venus
      {0, 7, 19},    // Saturn–Saturn
      {1, 7, 36},    // + Mercury
      {2, 7, 43},    // + Ketu: the cycle wraps
      {3, 7, 63},    // + Venus
      {1, 8, 24},    // Mercury, then Ketu
      {7, 1, 113},   // all but the last (Ketu, 7)
      {8, 5, 120},   // the whole parent
      {-1, 3, 0},    // before the first: the parent's start
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SubPeriodEnd(c.k, 0.0, 120.0, c.first), c.end) << "k " << c.k << " first " << c.first;
    EXPECT_DOUBLE_EQ(SubPeriodEnd(c.k, 1000.0, 1240.0, c.first), 1000.0 + 2 * c.end)
        << "k " << c.k << " first " << c.first;
  }
  // With the 360-day year a Ketu period lasts 2520 days and Ketu–Ketu 147.
  EXPECT_DOUBLE_EQ(SubPeriodEnd(0, kBirth, kBirth + 2520.0, 0) - kBirth, 147.0);
}

TEST(SubPeriodEnd, LastSubPeriodEndsExactlyAtTheParentsEnd) {
  // Parents whose start + 120 × length / 120 rounds off the end.
  const double parents[][2] = {{0.2, 0.9},
                               {3.3, 48651.70990972222},
                               {kBirth - 1917.523125, kBirth + 639.174375},
                               {-680494.023125, -677937.325625}};
  for (const auto& p : parents) {
    for (int first = 0; first < 9; ++first) {
      EXPECT_EQ(SubPeriodEnd(8, p[0], p[1], first), p[1]) << p[0] << " " << p[1] << " first " << first;
    }
  }
}

TEST(VimshottariPeriods, NinePeriodsOfOneCycleFromTheBirthPeriod) {
  CTKDoc doc;
  doc.bodies[kMo].sidereal = kBharaniStart;  // Venus from birth
  doc.natalMoment.mjd = kBirth;
  doc.yearLength = 360.0;
  const auto periods = VimshottariPeriods(doc);
  EXPECT_EQ(periods[0].start, kBirth);
  double start = kBirth;
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(periods[i].cycleIndex, (1 + i) % 9) << i;
    EXPECT_EQ(periods[i].start, start) << i;
    EXPECT_DOUBLE_EQ(periods[i].end - periods[i].start, 360.0 * kVimshottariYears[(1 + i) % 9]) << i;
    start = periods[i].end;
  }
  EXPECT_DOUBLE_EQ(periods[8].end, kBirth + 120 * 360.0);
  EXPECT_EQ(VimshottariLordBody(periods[0].cycleIndex), kVe);
  EXPECT_EQ(VimshottariLordBody(periods[8].cycleIndex), kKe);
}

TEST(VimshottariSubPeriods, BeginWithTheParentsLordAndFillItEndToEnd) {
  // Awkward numbers: the 365.2425-day year and a birth at a fraction of a day.
  CTKDoc doc;
  doc.bodies[kMo].sidereal = 123.456;
  doc.natalMoment.mjd = 46131.586909722224;
  doc.yearLength = 365.2425;
  for (const DashaPeriod& period : VimshottariPeriods(doc)) {
    const auto subs = VimshottariSubPeriods(period);
    EXPECT_EQ(subs[0].cycleIndex, period.cycleIndex);
    EXPECT_EQ(subs[0].start, period.start);
    EXPECT_EQ(subs[8].end, period.end);
    for (int k = 0; k < 9; ++k) {
      EXPECT_EQ(subs[k].cycleIndex, (period.cycleIndex + k) % 9);
      if (k > 0) {
        EXPECT_EQ(subs[k].start, subs[k - 1].end);
      }
      EXPECT_NEAR(subs[k].end - subs[k].start,
                  (period.end - period.start) * kVimshottariYears[subs[k].cycleIndex] / 120.0, 1e-6);
      const auto subSubs = VimshottariSubPeriods(subs[k]);
      EXPECT_EQ(subSubs[0].cycleIndex, subs[k].cycleIndex);
      EXPECT_EQ(subSubs[0].start, subs[k].start);
      EXPECT_EQ(subSubs[8].end, subs[k].end);
    }
  }
}

}  // namespace
}  // namespace tarkon
