#include "reports/slow_transit_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "astro/calendar.h"
#include "reports/published_slow_transit_tables.h"
#include "reports/sign_ingresses.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// A chart whose transit moment is `day`.`month`.`year` at noon on the clock
// of zone `zone`, in ayanamsa `ayanamsa`.
CTKDoc TransitChart(int year, int month, int day, double zone, int ayanamsa) {
  CTKDoc doc;
  doc.ayanamsaKind = ayanamsa;
  doc.transitMoment.year = year;
  doc.transitMoment.month = month;
  doc.transitMoment.day = day;
  doc.transitMoment.hour = 12;
  doc.transitMoment.zoneHours = zone;
  doc.transitMoment.mjd = CivilToMjd(year, month, day, 12, 0, 0, 0);
  return doc;
}

// The dates of a row, as local MJDs of the days printed.
struct RowDates {
  double start = 0, end = 0;
};

RowDates DatesOf(const std::string& text) {
  int d1 = 0, m1 = 0, y1 = 0, d2 = 0, m2 = 0, y2 = 0;
  const std::size_t colon = text.find(':');
  if (colon == std::string::npos ||
      std::sscanf(text.c_str() + colon + 1, " %d.%d.%d - %d.%d.%d", &d1, &m1, &y1, &d2, &m2, &y2) != 6)
    return {NAN, NAN};
  return {CivilToMjd(y1, m1, d1, 0, 0, 0, 0), CivilToMjd(y2, m2, d2, 0, 0, 0, 0)};
}

bool Retrograde(const std::string& text) { return text.find("(R)") != std::string::npos; }

// A published date and the one it should read.
struct Correction {
  std::string wrong, right;
};

void ExpectRowsAsPublished(const std::vector<SlowTransitRow>& computed, const Row* published, std::size_t count,
                           const std::vector<Correction>& corrections) {
  ASSERT_GE(computed.size(), count);
  for (std::size_t i = 0; i < count; ++i) {
    std::string expected = published[i].text;
    for (const Correction& c : corrections)
      for (std::size_t at = expected.find(c.wrong); at != std::string::npos; at = expected.find(c.wrong, at + 1))
        expected.replace(at, c.wrong.size(), c.right);
    SCOPED_TRACE(expected + " | " + computed[i].text);
    EXPECT_EQ(computed[i].sign, published[i].sign);
    EXPECT_EQ(Retrograde(computed[i].text), Retrograde(expected));
    const RowDates want = DatesOf(expected), got = DatesOf(computed[i].text);
    EXPECT_LE(std::fabs(got.start - want.start), 1.0);
    EXPECT_LE(std::fabs(got.end - want.end), 1.0);
  }
}

// Lahiri's zodiac on the clock of Moscow, from December 2011: every row of
// the published tables, its sign, its "(R)" and both dates within a day.
TEST(SlowTransitRows, LahiriRowsAgreeWithThePublishedTables) {
  const SlowTransitRows rows = ComputeSlowTransitRows(TransitChart(2011, 12, 1, 3, 1), true);
  // The table's own error: Saturn entered Capricorn on 24 January 2020, not
  // on 24 October.
  ExpectRowsAsPublished(rows.saturn, kPublishedSaturn, std::size(kPublishedSaturn), {{"24.10.2020", "24.01.2020"}});
  ExpectRowsAsPublished(rows.jupiter, kPublishedJupiter, std::size(kPublishedJupiter), {});
}

// The tables in another zodiac have dates of their own: the tropical
// ingresses of Saturn and Jupiter from the middle of 2020, Moscow time, as
// the Swiss Ephemeris gives them.
TEST(SlowTransitRows, AnotherAyanamsaHasItsOwnDates) {
  // clang-format off
  const Row saturn[] = {
      {11, "Сатурн в Водолее:   22.03.2020 - 02.07.2020"},
      {10, "Сатурн в Козероге (R): 02.07.2020 - 17.12.2020"},
      {11, "Сатурн в Водолее:   17.12.2020 - 07.03.2023"},
      {12, "Сатурн в Рыбах:     07.03.2023 - 25.05.2025"},
      {1, "Сатурн в Овне:      25.05.2025 - 01.09.2025"},
      {12, "Сатурн в Рыбах (R): 01.09.2025 - 14.02.2026"},
  };
  const Row jupiter[] = {
      {10, "Юпитер в Козероге:      02.12.2019 - 19.12.2020"},
      {11, "Юпитер в Водолее:       19.12.2020 - 14.05.2021"},
      {12, "Юпитер в Рыбах:         14.05.2021 - 28.07.2021"},
      {11, "Юпитер в Водолее (R):   28.07.2021 - 29.12.2021"},
      {12, "Юпитер в Рыбах:         29.12.2021 - 11.05.2022"},
      {1, "Юпитер в Овне:          11.05.2022 - 28.10.2022"},
      {12, "Юпитер в Рыбах (R):     28.10.2022 - 20.12.2022"},
      {1, "Юпитер в Овне:          20.12.2022 - 16.05.2023"},
      {2, "Юпитер в Тельце:        16.05.2023 - 26.05.2024"},
      {3, "Юпитер в Близнецах:     26.05.2024 - 10.06.2025"},
  };
  // clang-format on
  const SlowTransitRows rows = ComputeSlowTransitRows(TransitChart(2020, 6, 1, 3, 0), false);
  ExpectRowsAsPublished(rows.saturn, saturn, std::size(saturn), {});
  ExpectRowsAsPublished(rows.jupiter, jupiter, std::size(jupiter), {});
  EXPECT_TRUE(rows.sun.empty());
}

// Any transit year gets its own twenty years: the first row holds the
// transit moment, each row begins where the one before ended in the next
// sign or, moving backwards, in the previous one ("(R)"), and the rows run
// until the last stay that begins within twenty years of the first.
TEST(SlowTransitRows, TwentyYearsFromTheTransitMomentInAnyYear) {
  struct Case {
    int year, ayanamsa;
  };
  for (const Case c : {Case{2045, 1}, Case{1950, 1}, Case{2100, 3}, Case{-500, 1}}) {
    SCOPED_TRACE(std::to_string(c.year));
    const CTKDoc doc = TransitChart(c.year, 6, 15, 3, c.ayanamsa);
    const double transitDay = std::floor(doc.transitMoment.mjd);
    const SlowTransitRows rows = ComputeSlowTransitRows(doc, true);
    for (const std::vector<SlowTransitRow>* planet : {&rows.saturn, &rows.jupiter}) {
      ASSERT_GE(planet->size(), planet == &rows.saturn ? 7u : 16u);
      const RowDates first = DatesOf(planet->front().text);
      EXPECT_LE(first.start, transitDay);
      EXPECT_GE(first.end, transitDay);
      for (std::size_t i = 1; i < planet->size(); ++i) {
        const SlowTransitRow& before = (*planet)[i - 1];
        const SlowTransitRow& row = (*planet)[i];
        SCOPED_TRACE(row.text);
        EXPECT_EQ(DatesOf(row.text).start, DatesOf(before.text).end);
        const int step = (row.sign - before.sign + 12) % 12;
        EXPECT_TRUE(step == 1 || step == 11);
        EXPECT_EQ(Retrograde(row.text), step == 11);
      }
      const double years = (DatesOf(planet->back().text).start - first.start) / 365.25;
      EXPECT_LT(years, kSlowTransitYears);
      EXPECT_GT(DatesOf(planet->back().text).end - first.start, kSlowTransitYears * 365.25 - 1);
    }
    ASSERT_EQ(rows.sun.size(), 12u);
  }
}

// The Sun's round of the transit's year: from its first ingress in the year,
// twelve rows, each ending where the next begins. In Lahiri's zodiac in
// 2024 they are the published days within one; in the tropical zodiac the
// year begins with Aquarius and the Sun enters Capricorn at the solstice.
TEST(SlowTransitRows, TheSunsRoundOfTheTransitYear) {
  const SlowTransitRows lahiri = ComputeSlowTransitRows(TransitChart(2024, 8, 1, 3, 1), true);
  ASSERT_EQ(lahiri.sun.size(), 12u);
  for (std::size_t i = 0; i < 12; ++i) {
    SCOPED_TRACE(std::string(kPublishedSun[i].text) + " | " + lahiri.sun[i].text);
    EXPECT_EQ(lahiri.sun[i].sign, kPublishedSun[i].sign);
    int d1 = 0, m1 = 0, d2 = 0, m2 = 0, e1 = 0, n1 = 0, e2 = 0, n2 = 0;
    ASSERT_EQ(std::sscanf(kPublishedSun[i].text + 20, "%d.%d - %d.%d", &d1, &m1, &d2, &m2), 4);
    ASSERT_EQ(std::sscanf(lahiri.sun[i].text.c_str() + 20, "%d.%d - %d.%d", &e1, &n1, &e2, &n2), 4);
    const int endYear = i == 11 ? 2025 : 2024;
    EXPECT_LE(std::fabs(CivilToMjd(2024, n1, e1, 0, 0, 0, 0) - CivilToMjd(2024, m1, d1, 0, 0, 0, 0)), 1.0);
    EXPECT_LE(std::fabs(CivilToMjd(endYear, n2, e2, 0, 0, 0, 0) - CivilToMjd(endYear, m2, d2, 0, 0, 0, 0)), 1.0);
  }
  const SlowTransitRows tropical = ComputeSlowTransitRows(TransitChart(2024, 8, 1, 3, 0), true);
  ASSERT_EQ(tropical.sun.size(), 12u);
  EXPECT_EQ(tropical.sun.front().text, "Солнце в Водолее:   20.01 - 19.02");
  EXPECT_EQ(tropical.sun.back().text, "Солнце в Козероге:  21.12 - 19.01");  // 23:00 in Moscow, 2025
}

// The printed form: the label padded with blanks to 20 characters (Saturn,
// the Sun) or 24 (Jupiter), at least one blank after a longer one.
TEST(SlowTransitRows, RowTextForms) {
  const double start = CivilToMjd(2017, 6, 21, 10, 0, 0, 0), end = CivilToMjd(2017, 10, 26, 23, 59, 0, 0);
  EXPECT_EQ(SaturnRowText(6, false, start, end), "Сатурн в Весах:     21.06.2017 - 26.10.2017");
  EXPECT_EQ(SaturnRowText(7, true, start, end), "Сатурн в Скорпионе (R): 21.06.2017 - 26.10.2017");
  EXPECT_EQ(SaturnRowText(7, false, start, end), "Сатурн в Скорпионе: 21.06.2017 - 26.10.2017");
  EXPECT_EQ(JupiterRowText(4, false, start, end), "Юпитер во Льве:         21.06.2017 - 26.10.2017");
  EXPECT_EQ(JupiterRowText(2, true, start, end), "Юпитер в Близнецах (R): 21.06.2017 - 26.10.2017");
  EXPECT_EQ(SunRowText(0, start, end), "Солнце в Овнах:     21.06 - 26.10");
  EXPECT_EQ(SunRowText(2, start, end), "Солнце в Близнецах: 21.06 - 26.10");
}

// An ingress is found to better than a minute: a minute before it the body
// still stands in the previous sign, a minute after it in the new one.
TEST(SlowTransitRows, IngressesToBetterThanAMinute) {
  constexpr double kMinute = 1.0 / 1440;
  const double t0 = CivilToMjd(2031, 3, 1, 0, 0, 0, 0);
  for (SlowBody body : {SlowBody::Sun, SlowBody::Jupiter, SlowBody::Saturn}) {
    SignStay stay = StayAt(body, t0, 1);
    for (int i = 0; i < 6; ++i) {
      const SignStay next = NextStay(body, stay, 1);
      ASSERT_TRUE(std::isfinite(next.startUt));
      EXPECT_EQ(static_cast<int>(SlowBodyLongitude(body, next.startUt - kMinute, 1) / 30), stay.sign);
      EXPECT_EQ(static_cast<int>(SlowBodyLongitude(body, next.startUt + kMinute, 1) / 30), next.sign);
      stay = next;
    }
  }
}

// A transit moment that is not a number gives no rows.
TEST(SlowTransitRows, NoTransitMomentNoRows) {
  CTKDoc doc = TransitChart(2024, 1, 1, 3, 1);
  doc.transitMoment.mjd = NAN;
  const SlowTransitRows rows = ComputeSlowTransitRows(doc, true);
  EXPECT_TRUE(rows.saturn.empty() && rows.jupiter.empty() && rows.sun.empty());
}

}  // namespace
}  // namespace tarkon
