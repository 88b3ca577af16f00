#include "jyotish/panchanga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/chart_pipeline.h"
#include "jyotish/panchanga_moments.h"
#include "jyotish/panchanga_tables.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

constexpr double kMinute = 1.0 / 1440.0;  // days

// --- The limbs of two longitudes ------------------------------------------------

TEST(PanchangaLimbs, TithiAndKaranaFollowTheMoonsLeadOverTheSun) {
  struct Case {
    const char* what;
    double moon, sun;
    int tithi, karana;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"new moon exactly: Pratipada, Kimstughna",  0.0,       0.0,   1,  1},
      {"just below the first karana bound",        5.999999,  0.0,   1,  1},
      {"on the first karana bound",                6.0,       0.0,   1,  2},
      {"just below the first tithi bound",         11.999999, 0.0,   1,  2},
      {"on the first tithi bound",                 112.0,     100.0, 2,  3},
      {"full moon: the dark half begins",          180.0,     0.0,   16, 31},
      {"just before the full moon: Purnima",       179.99,    0.0,   15, 30},
      {"the last movable karana",                  341.9,     0.0,   29, 57},
      {"the first closing karana",                 342.0,     0.0,   29, 58},
      {"Amavasya: the Moon just behind the Sun",   10.0,      10.5,  30, 60},
      {"Amavasya across 0° of longitude",          359.9,     0.2,   30, 60},
      {"Pratipada across 0° of longitude",         0.2,       359.9, 1,  1},
      {"Pratipada: the Moon just past the Sun",    10.5,      10.0,  1,  1},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(TithiOf(c.moon, c.sun), c.tithi) << c.what;
    EXPECT_EQ(KaranaOf(c.moon, c.sun), c.karana) << c.what;
  }
}

TEST(PanchangaLimbs, YogaCountsTheSumOfTheLongitudesInStepsOf13Degrees20) {
  struct Case {
    double moon, sun;
    int yoga;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {0.0,   0.0,   1},   // Вишкумбха
      {13.3,  0.0,   1},
      {10.0,  3.5,   2},   // 13.5
      {199.9, 200.0, 3},   // 399.9 − 360 = 39.9
      {200.0, 200.0, 4},   // 40 = 3 × 13°20', on the bound
      {180.0, 180.0, 1},   // 360 wraps to 0
      {359.0, 0.5,   27},  // Вайдхрити
  };
  // clang-format on
  for (const Case& c : kCases) EXPECT_EQ(YogaOf(c.moon, c.sun), c.yoga) << c.moon << " + " << c.sun;
}

TEST(PanchangaLimbs, NamesFollowTheNumbers) {
  struct Case {
    int number;
    const char* tithi;
    const char* karana;
  };
  // clang-format off
  const Case kCases[] = {
      {1,  "Шукла Пратипат",  "Кимстугхна"},
      {2,  "Шукла Двития",    "Бава"},
      {8,  "Шукла Аштами",    "Вишти"},
      {9,  "Шукла Навами",    "Бава"},
      {14, "Шукла Чатурдаши", "Ваниджа"},
      {15, "Пурнима",         "Вишти"},
      {16, "Кришна Пратипат", "Бава"},
      {25, "Кришна Дашами",   "Каулава"},
      {30, "Амавасья",        "Бава"},
      {57, "",                "Вишти"},
      {58, "",                "Шакуни"},
      {59, "",                "Чатушпада"},
      {60, "",                "Нага"},
      {0,  "",                ""},
      {61, "",                ""},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(TithiFullName(c.number), c.tithi) << c.number;
    EXPECT_STREQ(KaranaName(c.number), c.karana) << c.number;
  }
  EXPECT_STREQ(PanchangaYogaName(1), "Вишкумбха");
  EXPECT_STREQ(PanchangaYogaName(17), "Вьятипата");
  EXPECT_STREQ(PanchangaYogaName(27), "Вайдхрити");
  EXPECT_STREQ(PanchangaYogaName(28), "");
}

// --- Parts of the daytime -----------------------------------------------------------

TEST(PanchangaDaytime, KalamsTakeTheirEighthByVara) {
  struct Case {
    int vara, rahu, gulika, yamaganda;
  };
  constexpr Case kCases[] = {
      {0, 8, 7, 5}, {1, 2, 6, 4}, {2, 7, 5, 3}, {3, 5, 4, 2}, {4, 6, 3, 1}, {5, 4, 2, 7}, {6, 3, 1, 6}, {7, 8, 7, 5},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(RahuKalamPart(c.vara), c.rahu) << c.vara;
    EXPECT_EQ(GulikaKalamPart(c.vara), c.gulika) << c.vara;
    EXPECT_EQ(YamagandaPart(c.vara), c.yamaganda) << c.vara;
  }
}

TEST(PanchangaDaytime, PartsCutTheDaytimeEqually) {
  // A daytime of twelve hours from 06:00: eighths of 1 h 30 min, fifteenths
  // of 48 min.
  const double sunrise = 100.25, sunset = 100.75;
  const TimeSpan last = DaytimePart(sunrise, sunset, 8, 8);
  EXPECT_NEAR(last.start, 100.0 + 16.5 / 24, 1e-12);
  EXPECT_NEAR(last.end, sunset, 1e-12);
  const TimeSpan second = DaytimePart(sunrise, sunset, 2, 8);
  EXPECT_NEAR(second.start, 100.0 + 7.5 / 24, 1e-12);
  EXPECT_NEAR(second.end, 100.0 + 9.0 / 24, 1e-12);
  const TimeSpan abhijit = DaytimePart(sunrise, sunset, 8, 15);
  EXPECT_NEAR(abhijit.start, 100.0 + (11.0 + 36.0 / 60) / 24, 1e-12);
  EXPECT_NEAR(abhijit.end, 100.0 + (12.0 + 24.0 / 60) / 24, 1e-12);
}

// --- The panchanga of a record filled by hand ---------------------------------------

// The Vedic day's sunrise, the bracketing sunset and sunrise are three
// different moments, so the test sees which one each field takes.
CTKDoc HandChart(int weekday, int dayFlag, double localMjd) {
  CTKDoc doc;
  doc.natalMoment.weekday = weekday;
  doc.natalMoment.mjd = localMjd;
  doc.natalMoment.zoneHours = 3;
  doc.natalDayBirth = dayFlag;
  doc.natalSunEvents.sunrise = 1000.2;
  doc.natalSunEvents.sunset = 999.7;
  doc.natalSunEvents.vedicDaySunrise = 999.2;
  doc.bodies[kMo].sidereal = 100.0;
  doc.bodies[kSu].sidereal = 40.0;
  doc.bodies[kMo].nakshatra = 7;
  return doc;
}

TEST(PanchangaOfRecord, VaraIsTheWeekdayOfTheVedicDay) {
  struct Case {
    const char* what;
    int weekday, dayFlag;
    double localMjd;
    int vara;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"a day birth keeps its weekday",                   4, 1, 1000.4, 4},
      {"a night birth before noon takes the previous day", 4, 0, 1000.2, 3},
      {"a Sunday night before noon is Saturday's",        0, 0, 1000.1, 6},
      {"a night birth after noon keeps its weekday",      4, 0, 1000.9, 4},
      {"a night birth exactly at noon counts as after",   4, 0, 1000.5, 4},
  };
  // clang-format on
  for (const Case& c : kCases) {
    const Panchanga p = PanchangaOfRecord(HandChart(c.weekday, c.dayFlag, c.localMjd));
    EXPECT_EQ(p.vara, c.vara) << c.what;
    // The daytime is that of the Vedic day, by day and by night alike.
    EXPECT_EQ(p.sunrise, 999.2) << c.what;
    EXPECT_EQ(p.sunset, 999.7) << c.what;
  }
}

TEST(PanchangaOfRecord, LimbNumbersAndKalamsComeFromTheRecord) {
  // A night birth at 04:48 on a Thursday: Wednesday's daytime 999.2 .. 999.7.
  const Panchanga p = PanchangaOfRecord(HandChart(4, 0, 1000.2));
  EXPECT_EQ(p.tithi.number, 6);      // 60° ahead: the sixth tithi
  EXPECT_EQ(p.karana.number, 11);    // floor(60 / 6) + 1
  EXPECT_EQ(p.yoga.number, 11);      // 140 × 27 / 360 = 10.5
  EXPECT_EQ(p.nakshatra.number, 8);  // the record's index 7, Пушья
  const double eighth = 0.5 / 8;
  // Wednesday: Rahu kalam the fifth eighth, gulika the fourth, yamaganda the second.
  EXPECT_NEAR(p.rahuKalam.start, 999.2 + 4 * eighth, 1e-12);
  EXPECT_NEAR(p.rahuKalam.end, 999.2 + 5 * eighth, 1e-12);
  EXPECT_NEAR(p.gulikaKalam.start, 999.2 + 3 * eighth, 1e-12);
  EXPECT_NEAR(p.yamaganda.start, 999.2 + 1 * eighth, 1e-12);
  EXPECT_NEAR(p.abhijit.start, 999.2 + 7 * 0.5 / 15, 1e-12);
  EXPECT_NEAR(p.abhijit.end, 999.2 + 8 * 0.5 / 15, 1e-12);
}

// --- Computed charts ---------------------------------------------------------------

CTKDoc ComputedChart(int day, int month, int year, int hour, int minute, float zone, int latDeg, int lonDeg,
                     int ayanamsaKind) {
  CTKDoc doc;
  doc.natalPlace.latDeg = static_cast<uint8_t>(latDeg);
  doc.natalPlace.lonDeg = static_cast<uint8_t>(lonDeg);
  doc.natalPlace.zone = zone;
  doc.natalMoment.day = day;
  doc.natalMoment.month = month;
  doc.natalMoment.year = year;
  doc.natalMoment.hour = hour;
  doc.natalMoment.minute = minute;
  doc.transitPlace = doc.natalPlace;
  doc.transitMoment = doc.natalMoment;
  doc.ayanamsaKind = ayanamsaKind;
  doc.yearKind = 1;
  ComputeChart(doc);
  return doc;
}

TEST(ComputePanchanga, PolarDaytimeIsTwelveHoursByTheHalfArcRule) {
  // 70° north at midsummer (Wednesday 21 June 2000): the Sun never sets, and
  // the engine takes a half-arc of six hours either side of its transit. At
  // noon the birth is a day birth of Wednesday; at 02:00 the day flag, judged
  // on the ecliptic, calls the midnight Sun down, so the birth belongs to
  // Tuesday's Vedic day and takes Tuesday's daytime.
  struct Case {
    int hour, dayFlag, vara;
  };
  constexpr Case kCases[] = {{12, 1, 3}, {2, 0, 2}};
  for (const Case& c : kCases) {
    const CTKDoc doc = ComputedChart(21, 6, 2000, c.hour, 0, 2, 70, 25, 1);
    ASSERT_EQ(doc.natalMoment.weekday, 3);
    ASSERT_EQ(doc.natalDayBirth, c.dayFlag) << c.hour;
    const Panchanga p = PanchangaOfRecord(doc);
    EXPECT_EQ(p.vara, c.vara) << c.hour;
    EXPECT_EQ(p.sunrise, doc.natalSunEvents.vedicDaySunrise) << c.hour;
    EXPECT_EQ(p.sunset, doc.natalSunEvents.sunset) << c.hour;
    EXPECT_NEAR(p.sunset - p.sunrise, 0.5, 1e-9) << c.hour;
    EXPECT_NEAR(p.rahuKalam.end - p.rahuKalam.start, 0.5 / 8, 1e-9) << c.hour;
    EXPECT_NEAR(p.abhijit.end - p.abhijit.start, 0.5 / 15, 1e-9) << c.hour;
    // The daytime of the Vedic day holds a day birth and lies before a night one.
    const double birth = doc.natalMoment.mjd - doc.natalMoment.zoneHours / 24;
    if (c.dayFlag == 1) {
      EXPECT_LT(p.sunrise, birth);
      EXPECT_GT(p.sunset, birth);
    } else {
      EXPECT_LT(p.sunset, birth);
      EXPECT_GT(p.sunrise, birth - 1);
    }
  }
}

// The step of each limb's quantity at UT MJD t, from the engine's positions.
int StepAt(int limb, double t, int ayanamsaKind) {
  AstroContext ctx;
  const SunMoonLongitudes at = SiderealSunMoon(ctx, t, ayanamsaKind);
  switch (limb) {
    case 0: return TithiOf(at.moon, at.sun);
    case 1: return static_cast<int>(at.moon * 27 / 360) + 1;
    case 2: return YogaOf(at.moon, at.sun);
    default: return KaranaOf(at.moon, at.sun);
  }
}

int Next(int number, int count) { return number % count + 1; }
int Previous(int number, int count) { return (number + count - 2) % count + 1; }

TEST(ComputePanchanga, LimbsBeginAndEndWhereTheirQuantityCrossesItsBounds) {
  struct Case {
    const char* what;
    int day, month, year, hour, minute;
    float zone;
    int latDeg, lonDeg, ayanamsaKind;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"a night birth before sunrise, Lahiri",   27, 11, 1986, 6,  42, 3,  55, 37,  1},
      {"a day birth, Raman",                     12, 4,  1961, 9,  7,  6,  40, 74,  2},
      {"tropical, across the new moon",          6,  1,  2000, 20, 0,  0,  51, 0,   0},
      {"an evening birth, Krishnamurti",         3,  8,  1975, 21, 30, 5,  28, 77,  3},
      {"an old chart, Yukteshwar",               15, 3,  1650, 12, 0,  2,  48, 2,   5},
  };
  // clang-format on
  constexpr int kCounts[] = {30, 27, 27, 60};
  for (const Case& c : kCases) {
    const CTKDoc doc =
        ComputedChart(c.day, c.month, c.year, c.hour, c.minute, c.zone, c.latDeg, c.lonDeg, c.ayanamsaKind);
    const Panchanga p = ComputePanchanga(doc);
    const double birth = doc.natalMoment.mjd - doc.natalMoment.zoneHours / 24;
    const PanchangaLimb* limbs[] = {&p.tithi, &p.nakshatra, &p.yoga, &p.karana};
    for (int i = 0; i < 4; ++i) {
      const PanchangaLimb& limb = *limbs[i];
      const int n = kCounts[i];
      SCOPED_TRACE(std::string(c.what) + ", limb " + std::to_string(i));
      EXPECT_EQ(StepAt(i, birth, doc.ayanamsaKind), limb.number);
      EXPECT_LE(limb.start, birth);
      EXPECT_GT(limb.end, birth);
      EXPECT_LT(limb.end - limb.start, 1.5);
      EXPECT_EQ(StepAt(i, limb.start - kMinute, doc.ayanamsaKind), Previous(limb.number, n));
      EXPECT_EQ(StepAt(i, limb.start + kMinute, doc.ayanamsaKind), limb.number);
      EXPECT_EQ(StepAt(i, limb.end - kMinute, doc.ayanamsaKind), limb.number);
      EXPECT_EQ(StepAt(i, limb.end + kMinute, doc.ayanamsaKind), Next(limb.number, n));
    }
    // A karana is half of its tithi: one of its bounds is the tithi's.
    EXPECT_TRUE(p.karana.start == p.tithi.start || p.karana.end == p.tithi.end) << c.what;
  }
}

TEST(ComputePanchanga, AmavasyaEndsAtTheNewMoon) {
  // The new moon of 6 January 2000 fell at 18:14 UT (18:15 of Terrestrial
  // Time, the time the engine's theories run on). Two hours before it the
  // tithi is the 30th and ends then; Pratipada begins there.
  const CTKDoc doc = ComputedChart(6, 1, 2000, 16, 0, 0, 51, 0, 1);
  const Panchanga p = ComputePanchanga(doc);
  ASSERT_EQ(p.tithi.number, 30);
  EXPECT_NEAR(p.tithi.end, 51549.0 + (18 + 15.0 / 60) / 24, 3 * kMinute);
  EXPECT_EQ(p.karana.number, 60);
  EXPECT_EQ(p.karana.end, p.tithi.end);
}

}  // namespace
}  // namespace tarkon
