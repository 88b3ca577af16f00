#include "jyotish/position_text.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_fixture.h"

// Literals in this file are compiled to Windows-1251, as the program's are;
// the first test pins a few of those bytes down so the rest may be written
// in plain Cyrillic.

namespace tarkon {
namespace {

TEST(PositionText, PrintsWindows1251Bytes) {
  // The degree sign is byte 0xB0; "Ашвини" and "Слог" are single bytes per letter.
  EXPECT_EQ(FormatNatalPosition(0, 0, 0, 0.0),
            "Ari  0\xB0"
            "00'00.00\" ");
  EXPECT_EQ(FormatNakshatraCode(0), "Z01(Ke)");
  CTKDoc doc;
  EXPECT_EQ(FormatNakshatraLine(1, doc, false), "\xC0\xF8\xE2\xE8\xED\xE8 - Z01(Ke) (0.0%)");
  EXPECT_EQ(FormatPadaLine(1, doc, false), "P1(Ma) - N001 (0.0%) \xD1\xEB\xEE\xE3: \"\xD7\xD3\"");
}

// The four forms of a natal position, including the mend that keeps a printed
// seconds field from reading 60.
TEST(PositionText, NatalPositionForms) {
  using Fn = std::string (*)(int, int, int, double);
  struct Case {
    Fn fn;
    int sign, degree, minute;
    double seconds;
    const char* expected;
  };
  // clang-format off
  const Case kCases[] = {
      {FormatNatalPosition, 0, 5, 7, 3.25, "Ari  5°07'03.25\" "},
      {FormatNatalPosition, 11, 29, 59, 59.994, "Pis 29°59'59.99\" "},
      // 59.996 rounds to 60.00; the field reads 59.99 and nothing carries.
      {FormatNatalPosition, 4, 12, 34, 59.996, "Leo 12°34'59.99\" "},
      {FormatNatalPosition, 9, 0, 0, 0.004, "Cap  0°00'00.00\" "},
      {FormatNatalPositionLatex, 6, 18, 3, 41.5, " Lib 18°03'41.50\" "},
      {FormatNatalPositionLatex, 6, 18, 3, 59.999, " Lib 18°03'59.99\" "},
      {FormatNatalPositionTenths, 2, 9, 15, 3.3, "Gem  9°15'3.3\" "},
      {FormatNatalPositionTenths, 2, 9, 15, 42.04, "Gem  9°15'42.0\" "},
      {FormatNatalPositionTenths, 2, 9, 15, 59.96, "Gem  9°15'59.9\" "},
      {FormatNatalPositionTenths, 2, 9, 15, 59.94, "Gem  9°15'59.9\" "},
      {FormatNatalPositionTenthsPadded, 7, 1, 0, 3.3, "Sco  1°00'03.3\" "},
      {FormatNatalPositionTenthsPadded, 7, 1, 0, 59.97, "Sco  1°00'59.9\" "},
      // A sign index out of range wraps round the zodiac, never past the table.
      {FormatNatalPosition, 13, 1, 2, 3.0, "Tau  1°02'03.00\" "},
      {FormatNatalPosition, -1, 1, 2, 3.0, "Pis  1°02'03.00\" "},
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_EQ(c.fn(c.sign, c.degree, c.minute, c.seconds), c.expected) << c.expected;
}

// Degrees Trunc(Frac(L / 30) × 30) and decimal minutes Frac(L) × 60 of the
// placement's longitude, with the placement's own sign.
TEST(PositionText, PlacementPosition) {
  struct Case {
    double longitude;
    uint8_t sign;
    const char* expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {45.5, 1, "Tau 15°30.0' "},
      {7.05, 0, "Ari  7°03.0' "},
      {359.999, 11, "Pis 29°59.9' "},
      // Frac(L) × 60 = 59.97 would print 60.0.
      {359.9995, 11, "Pis 29°59.9' "},
      {210.0, 7, "Sco  0°00.0' "},
  };
  // clang-format on
  for (const auto& c : kCases) {
    VargaPlacement p;
    p.longitude = c.longitude;
    p.sign = c.sign;
    EXPECT_EQ(FormatPlacementPosition(p), c.expected) << c.longitude;
  }
}

TEST(PositionText, ColumnsAndCodes) {
  EXPECT_EQ(FormatRetrogradeMarker(true), "R  ");
  EXPECT_EQ(FormatRetrogradeMarker(false), "   ");
  EXPECT_EQ(FormatHouseColumn(0), "H01  ");
  EXPECT_EQ(FormatHouseColumn(11), "H12  ");

  // Vimshottari lords repeat every nine nakshatras: Ke Ve Su Mo Ma Ra Ju Sa Me.
  struct NakCase {
    int nakshatra;
    const char* expected;
  };
  // clang-format off
  constexpr NakCase kNak[] = {
      {0, "Z01(Ke)"}, {1, "Z02(Ve)"}, {3, "Z04(Mo)"}, {8, "Z09(Me)"},
      {9, "Z10(Ke)"}, {17, "Z18(Me)"}, {26, "Z27(Me)"}, {27, "Z01(Ke)"},
  };
  // clang-format on
  for (const auto& c : kNak) EXPECT_EQ(FormatNakshatraCode(c.nakshatra), c.expected) << c.nakshatra;

  // Pada number 1..4 and the lord of the navamsa sign (absolute pada mod 12).
  struct PadaCase {
    int absolutePada;
    const char* expected;
  };
  constexpr PadaCase kPada[] = {
      {0, "P1(Ma)"}, {1, "P2(Ve)"}, {4, "P1(Su)"}, {15, "P4(Mo)"}, {107, "P4(Ju)"}, {108, "P1(Ma)"},
  };
  for (const auto& c : kPada) EXPECT_EQ(FormatPadaCode(c.absolutePada), c.expected) << c.absolutePada;
}

TEST(PositionText, SyllableAndCalendarTables) {
  struct Case {
    int absolutePada;
    const char* syllable;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {0, "ЧУ"},     {3, "ЛА"},    {12, "О"},      {21, "КХАМ"},  {49, "ШАВ"},  {71, "Ю"},
      {73, "Ё"},     {77, "ТХХА"}, {101, "СЙАМ"},  {107, "ЧИ"},   {108, "ЧУ"},  {-1, "ЧИ"},
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_STREQ(PadaSyllable(c.absolutePada), c.syllable) << c.absolutePada;

  EXPECT_STREQ(PakshaName(0), "");
  EXPECT_STREQ(PakshaName(1), "Кришна");
  EXPECT_STREQ(PakshaName(2), "Шукла");
  EXPECT_STREQ(PakshaName(3), "");
  EXPECT_STREQ(TithiName(0), "Пратипат");
  EXPECT_STREQ(TithiName(14), "Пурнима");
  EXPECT_STREQ(TithiName(15), "Амавасья");
  EXPECT_STREQ(TithiName(16), "");
}

// The four lines of the Moon for a Moon and Sun placed by hand in the natal chart.
TEST(PositionText, MoonLines) {
  struct Case {
    double moon, sun;
    const char* nakshatra;
    const char* pada;
    const char* lunarDay;
    const char* tithi;
  };
  // clang-format off
  const Case kCases[] = {
      {0, 0, "Ашвини - Z01(Ke) (0.0%)", "P1(Ma) - N001 (0.0%) Слог: \"ЧУ\"", "D01 - Q1 (четверть) (0.0%)",
       "T01 - Шукла Пратипат"},
      // Full moon: elongation 180°.
      {180, 0, "Читра - Z14(Ma) (50.0%)", "P3(Ve) - N055 (0.0%) Слог: \"РО\"", "D16 - Q3 (четверть) (0.0%)",
       "T01 - Кришна Пратипат"},
      // Elongation in [168°, 180°): the full moon, no paksha, two blanks.
      {174, 0, "Читра - Z14(Ma) (5.0%)", "P1(Su) - N053 (20.0%) Слог: \"ПАЙ\"", "D15 - Q2 (четверть) (50.0%)",
       "T15 -  Пурнима"},
      // Elongation in [348°, 360°): the new moon.
      {354, 0, "Ревати - Z27(Me) (55.0%)", "P3(Sa) - N107 (20.0%) Слог: \"ЧА\"", "D30 - Q4 (четверть) (50.0%)",
       "T15 -  Амавасья"},
      {0, 30, "Ашвини - Z01(Ke) (0.0%)", "P1(Ma) - N001 (0.0%) Слог: \"ЧУ\"", "D28 - Q4 (четверть) (50.0%)",
       "T13 - Кришна Трайодаши"},
      {100, 65, "Пушья - Z08(Sa) (50.0%)", "P3(Ve) - N031 (0.0%) Слог: \"ХО\"", "D03 - Q1 (четверть) (91.7%)",
       "T03 - Шукла Трития"},
      {359, 200, "Ревати - Z27(Me) (92.5%)", "P4(Ju) - N108 (70.0%) Слог: \"ЧИ\"", "D14 - Q2 (четверть) (25.0%)",
       "T14 - Шукла Чатурдаши"},
      // The Moon behind the Sun in longitude: the elongation wraps.
      {200, 359, "Вишакха - Z16(Ju) (0.0%)", "P1(Ma) - N061 (0.0%) Слог: \"ТХИ\"", "D17 - Q3 (четверть) (75.0%)",
       "T02 - Кришна Двития"},
      {50, 320, "Рохини - Z04(Mo) (75.0%)", "P4(Mo) - N016 (0.0%) Слог: \"ВИ\"", "D08 - Q2 (четверть) (50.0%)",
       "T08 - Шукла Аштами"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    CTKDoc doc;
    doc.bodies[kMo].placements[1].longitude = c.moon;
    doc.bodies[kSu].placements[1].longitude = c.sun;
    SCOPED_TRACE(testing::Message() << "Moon " << c.moon << " Sun " << c.sun);
    EXPECT_EQ(FormatNakshatraLine(1, doc, false), c.nakshatra);
    EXPECT_EQ(FormatPadaLine(1, doc, false), c.pada);
    EXPECT_EQ(FormatLunarDayLine(1, doc, false), c.lunarDay);
    EXPECT_EQ(FormatTithiLine(1, doc), c.tithi);
  }
}

TEST(PositionText, MoonLinesReadTheChosenPlacementAndLatexPercent) {
  CTKDoc doc;
  doc.bodies[kMo].placements[1].longitude = 0;
  doc.bodies[kSu].placements[1].longitude = 0;
  doc.bodies[kMo].placements[0].longitude = 100;  // the transit
  doc.bodies[kSu].placements[0].longitude = 65;
  EXPECT_EQ(FormatNakshatraLine(0, doc, true), "Пушья - Z08(Sa) (50.0\\%)");
  EXPECT_EQ(FormatPadaLine(0, doc, true), "P3(Ve) - N031 (0.0\\%) Слог: \"ХО\"");
  EXPECT_EQ(FormatLunarDayLine(0, doc, true), "D03 - Q1 (четверть) (91.7\\%)");
  EXPECT_EQ(FormatTithiLine(0, doc), "T03 - Шукла Трития");
  EXPECT_EQ(FormatTithiLine(1, doc), "T01 - Шукла Пратипат");

  // 12.5 % of Ashvini: (12.5\%) in LaTeX, (12.5%) elsewhere.
  doc.bodies[kMo].placements[1].longitude = 5.0 / 3.0;
  EXPECT_EQ(FormatNakshatraLine(1, doc, true), "Ашвини - Z01(Ke) (12.5\\%)");
  EXPECT_EQ(FormatNakshatraLine(1, doc, false), "Ашвини - Z01(Ke) (12.5%)");
}

TEST(PositionText, Coordinates) {
  struct Case {
    uint8_t latDeg, latMin, south, lonDeg, lonMin, west;
    float zone;
    int dst, lmt;
    const char* expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {55, 45, 0, 37, 37, 0, 3, 1, 0, "55n45 37e37 Zone:3+DST"},
      {55, 45, 0, 37, 37, 0, 3, 0, 0, "55n45 37e37 Zone:3"},
      // A western zone entered as 5 is held signed and printed so.
      {40, 43, 0, 74, 0, 1, -5, 0, 0, "40n43 74w00 Zone:-5"},
      {33, 5, 1, 70, 40, 1, -4, 1, 0, "33s05 70w40 Zone:-4+DST"},
      {28, 36, 0, 77, 12, 0, 5.5, 0, 0, "28n36 77e12 Zone:5.5"},
      {0, 0, 0, 0, 0, 0, 0, 0, 0, "0n00 0e00 Zone:0"},
      {40, 25, 0, 3, 42, 1, 1, 0, 0, "40n25 3w42 Zone:1"},
      // Local mean time: neither the zone nor "+DST".
      {55, 45, 0, 37, 37, 0, 3, 1, 1, "55n45 37e37 LMT"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    PlaceRecord place;
    place.latDeg = c.latDeg;
    place.latMin = c.latMin;
    place.south = c.south;
    place.lonDeg = c.lonDeg;
    place.lonMin = c.lonMin;
    place.west = c.west;
    place.zone = c.zone;
    MomentRecord moment;
    moment.dst = c.dst;
    moment.lmt = c.lmt;
    EXPECT_EQ(FormatCoordinates(place, moment), c.expected);
  }
}

TEST(PositionText, BirthAndTransitUseTheirOwnPlaceAndFlags) {
  CTKDoc doc;
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("07.03.1985", "14:05:09 LMT", {.weekday = 4, .zoneHours = 3.0});
  doc.transitPlace = PlaceAt("59n57", "30e19", 2);
  doc.transitMoment = MomentAt("15.08.0044 BC", "06:30:00 DST", {.zoneHours = 3.0});

  EXPECT_EQ(FormatBirthCoordinates(doc), "55n45 37e37 LMT");
  EXPECT_EQ(FormatTransitCoordinates(doc), "59n57 30e19 Zone:2+DST");
  EXPECT_EQ(FormatBirthDateTime(doc), "07.03.1985 14:05:09");
  EXPECT_EQ(FormatTransitDateTime(doc), "15.08.0044 BC 06:30:00");
}

TEST(PositionText, SunEventTime) {
  struct Case {
    double localMjd;
    const char* expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {51544.5, "01.01.2000 12:00:00"},
      {0.0, "17.11.1858 00:00:00"},
      {46131.265625, "07.03.1985 06:22:30"},  // 6.375 h
      // 6 h 0 min 10.546875 s: truncated, not rounded.
      {46131.2501220703125, "07.03.1985 06:00:10"},
      {-100840.0, "15.10.1582 00:00:00"},
      {-100841.0, "04.10.1582 00:00:00"},  // the last Julian date
      // Astronomical years, never "BC": 1 BC is year 0, 44 BC year −43.
      {-678943.0, "01.01.0000 00:00:00"},
      {-694574.25, "15.03.-043 18:00:00"},
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_EQ(FormatSunEventTime(c.localMjd), c.expected) << c.localMjd;
}

TEST(PositionText, Ayanamsa) {
  struct Case {
    double degrees;
    int kind;
    const char* expected;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {23.875, 1, "23°52'30.0\" - Лахири (Читрапакша)"},
      {5.5625, 2, "05°33'45.0\" - Раман"},
      {0.0, 0, "00°00'0.0\" - Тропическая"},
      {24.0 + 1.0 / 60 + 5.21 / 3600, 10, "24°01'5.2\" - Шилл Понд"},
      // Seconds that would print 60.0.
      {10.0 + 20.0 / 60 + 59.96 / 3600, 3, "10°20'59.9\" - Кришнамурти (KP)"},
      // Before its zero year the ayanamsa is negative: the sign, then the magnitude.
      {-4.5467, 1, "-04°32'48.1\" - Лахири (Читрапакша)"},
      {-0.875, 9, "-00°52'30.0\" - (Лахири+Раман)/2"},
      {-(10.0 + 20.0 / 60 + 59.96 / 3600), 1, "-10°20'59.9\" - Лахири (Читрапакша)"},
      // An unknown system is computed as Lahiri and named so.
      {23.875, 42, "23°52'30.0\" - Лахири (Читрапакша)"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    CTKDoc doc;
    doc.ayanamsaValue = c.degrees;
    doc.ayanamsaKind = c.kind;
    EXPECT_EQ(FormatAyanamsa(doc), c.expected) << c.degrees;
  }
}

TEST(PositionText, ChartFields) {
  CTKDoc doc;
  doc.chartNumber = 1234;
  doc.socionicType = 16;
  doc.transitInterval = 30.0;
  EXPECT_EQ(FormatChartNumber(doc), "КАРТА No. 1234");
  EXPECT_EQ(FormatPlainChartNumber(doc), "1234");
  EXPECT_EQ(FormatSocionicType(doc), "Штирлиц");
  EXPECT_EQ(FormatInterval(doc), "Интервал: 30 дней");
  doc.transitInterval = 7.5;
  EXPECT_EQ(FormatInterval(doc), "Интервал: 7.5 дней");

  doc.socionicType = 0;
  EXPECT_EQ(FormatSocionicType(doc), "Не известен");
  doc.socionicType = 17;  // out of range: "none", not the next table
  EXPECT_EQ(FormatSocionicType(doc), "Не известен");

  EXPECT_EQ(FormatWeekday(0), "Воскресенье");
  EXPECT_EQ(FormatWeekday(4), "Четверг");
  EXPECT_EQ(FormatWeekday(6), "Суббота");
  EXPECT_EQ(FormatWeekday(7), "Воскресенье");
}

}  // namespace
}  // namespace tarkon
