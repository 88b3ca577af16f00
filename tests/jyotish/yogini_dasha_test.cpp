#include "jyotish/yogini_dasha.h"

#include <gtest/gtest.h>

#include <cstddef>

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

TEST(YoginiDasha, TheBirthYoginiFollowsTheMoonsNakshatra) {
  struct Case {
    int nakshatra;  // 1..27, Ашвини = 1
    int yogini;
    const char* name;
  };
  // clang-format off
  const Case kCases[] = {
      {1,  4, "Бхрамари"},  // Ашвини: (1 + 3) mod 8
      {5,  8, "Санката"},   // Мригашира: 8 mod 8 = 0, read as 8
      {6,  1, "Мангала"},   // Ардра
      {7,  2, "Пингала"},   // Пунарвасу
      {13, 8, "Санката"},   // Хаста: 16 mod 8 = 0
      {14, 1, "Мангала"},   // Читра
      {27, 6, "Улка"},      // Ревати: 30 mod 8
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(BirthYogini(c.nakshatra), c.yogini) << c.nakshatra;
    EXPECT_STREQ(YoginiOf(c.yogini).russianName, c.name) << c.nakshatra;
  }
  int years = 0;
  for (int y = 1; y <= kYoginiCount; ++y) years += YoginiOf(y).years;
  EXPECT_EQ(years, kYoginiCycleYears);
  EXPECT_EQ(YoginiOf(8).lord, kRa);
  EXPECT_EQ(NextYogini(8), 1);
}

// Born at MJD 51544.5 with the Moon at 70° (Ардра, a quarter of it run) and
// a year of 360 days.
CTKDoc ArdraChart() {
  CTKDoc doc;
  doc.natalMoment.mjd = 51544.5;
  doc.bodies[kMo].sidereal = 70.0;
  doc.bodies[kMo].nakshatra = 5;
  doc.yearKind = 1;
  doc.yearLength = 360;
  return doc;
}

TEST(YoginiDasha, TheBirthPeriodBeganThePartOfTheNakshatraRunBeforeBirth) {
  const auto periods = YoginiPeriods(ArdraChart());
  ASSERT_FALSE(periods.empty());
  // Мангала's one year, a quarter of it (90 days) before birth.
  EXPECT_EQ(periods[0].yogini, 1);
  EXPECT_DOUBLE_EQ(periods[0].start, 51544.5 - 90);
  EXPECT_DOUBLE_EQ(periods[0].end, 51544.5 + 270);
  EXPECT_EQ(periods[1].yogini, 2);
  EXPECT_DOUBLE_EQ(periods[1].end, 51544.5 + 270 + 720);
  // Three cycles (108 years) and then Мангала, Пингала, Дханья, Бхрамари and
  // Бхадрика, which begins 118 years after the first start, before 120
  // years past birth; Улка would begin 123 years after it.
  ASSERT_EQ(periods.size(), 29u);
  EXPECT_EQ(periods.back().yogini, 5);
  EXPECT_DOUBLE_EQ(periods.back().start, 51454.5 + 118 * 360.0);
  EXPECT_DOUBLE_EQ(periods.back().end, 51454.5 + 123 * 360.0);
  for (size_t i = 1; i < periods.size(); ++i) {
    EXPECT_EQ(periods[i].start, periods[i - 1].end) << i;
    EXPECT_EQ(periods[i].yogini, NextYogini(periods[i - 1].yogini)) << i;
  }
}

TEST(YoginiDasha, AMoonAtTheStartOfHastaBeginsSankataAtBirth) {
  CTKDoc doc = ArdraChart();
  doc.bodies[kMo].sidereal = 160.0;  // 12 × 13°20'
  doc.bodies[kMo].nakshatra = 12;
  doc.yearLength = 365.25;
  const auto periods = YoginiPeriods(doc);
  ASSERT_FALSE(periods.empty());
  EXPECT_EQ(periods[0].yogini, 8);
  EXPECT_DOUBLE_EQ(periods[0].start, 51544.5);
  EXPECT_DOUBLE_EQ(periods[0].end, 51544.5 + 8 * 365.25);
}

TEST(YoginiDasha, SubPeriodsRunFromThePeriodsOwnYoginiInProportionToTheirYears) {
  // Бхрамари's four years of 360 days: 4 × years(Q) / 36 × 360 = 40 × years(Q).
  const auto subs = YoginiSubPeriods(4, 1000.0, 1000.0 + 1440);
  constexpr int kYoginis[] = {4, 5, 6, 7, 8, 1, 2, 3};
  constexpr double kDays[] = {160, 200, 240, 280, 320, 40, 80, 120};
  double start = 1000.0;
  for (int k = 0; k < kYoginiCount; ++k) {
    EXPECT_EQ(subs[k].yogini, kYoginis[k]) << k;
    EXPECT_DOUBLE_EQ(subs[k].start, start) << k;
    EXPECT_NEAR(subs[k].end - subs[k].start, kDays[k], 1e-9) << k;
    start = subs[k].end;
  }
  EXPECT_EQ(subs[7].end, 1000.0 + 1440);

  // Every period of a chart is divided the same way and filled exactly.
  CTKDoc doc = ArdraChart();
  doc.yearLength = 365.2425;
  for (const YoginiPeriod& p : YoginiPeriods(doc)) {
    EXPECT_EQ(p.sub[0].yogini, p.yogini);
    EXPECT_EQ(p.sub[0].start, p.start);
    EXPECT_EQ(p.sub[7].end, p.end);
    for (const YoginiSpan& s : p.sub) {
      const double expected = YoginiOf(p.yogini).years * YoginiOf(s.yogini).years / 36.0 * 365.2425;
      EXPECT_NEAR(s.end - s.start, expected, 1e-7);
    }
  }
}

TEST(YoginiDasha, ARecordWithoutAYearLengthTakesItsYearKindsLength) {
  CTKDoc doc = ArdraChart();
  doc.yearLength = 0;
  doc.yearKind = 2;  // 365.25
  const auto periods = YoginiPeriods(doc);
  ASSERT_FALSE(periods.empty());
  EXPECT_DOUBLE_EQ(periods[0].end - periods[0].start, 365.25);
}

}  // namespace
}  // namespace tarkon
