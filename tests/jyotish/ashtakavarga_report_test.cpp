#include "jyotish/ashtakavarga_report.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

struct Planet {
  int body;
  double longitude;  // rasi; the lagna stands in Aries
  int drekkanaSign;
  double navamsaLongitude;
  int retrograde;
};

// Sun exalted in Aries, Moon exalted in Taurus (in Venus's sign), Mars
// exalted in Capricorn (10th), Mercury debilitated in Pisces (12th, own sign
// in the drekkana), Jupiter retrograde in Sagittarius (9th), Venus
// vargottama in Gemini, Saturn in its own Aquarius (11th).
// clang-format off
constexpr Planet kPlanets[] = {
    {kSu, 15, 0, 30, 0},  {kMo, 45, 0, 90, 0},   {kMa, 285, 0, 150, 0}, {kMe, 350, 5, 45, 0},
    {kJu, 250, 0, 120, 1}, {kVe, 80, 0, 75, 0},  {kSa, 300, 0, 210, 0},
};
// clang-format on

// Rasi-chart arrays: before-values base + sign mod 3 (the SAV their sum over
// Sun .. Saturn), after-values mostly empty.
constexpr int kBase[] = {0, 3, 3, 2, 4, 4, 4, 2, 3};

struct Reduced {
  int body, sign, value;
};

// clang-format off
constexpr Reduced kReduced[] = {
    {kLa, 0, 10}, {kLa, 6, 3}, {kLa, 9, 12}, {kSu, 0, 2}, {kSu, 4, 1}, {kMo, 1, 3}, {kMe, 3, 1},
    {kMe, 11, 2}, {kJu, 8, 6}, {kVe, 7, 1},  {kVe, 2, 2}, {kSa, 10, 3}, {kRa, 5, 1},
};
// clang-format on

CTKDoc Chart() {
  CTKDoc doc;
  doc.bodies[kLa].placements[9].longitude = 60;
  doc.bodies[kLa].placements[9].sign = 2;
  for (const Planet& p : kPlanets) {
    CPlanet& b = doc.bodies[p.body];
    const int sign = static_cast<int>(p.longitude / 30);
    b.placements[1].longitude = p.longitude;
    b.placements[1].sign = static_cast<uint8_t>(sign);
    b.placements[1].house = static_cast<uint8_t>(sign);
    b.placements[3].sign = static_cast<uint8_t>(p.drekkanaSign);
    b.placements[9].longitude = p.navamsaLongitude;
    b.placements[9].sign = static_cast<uint8_t>(static_cast<int>(p.navamsaLongitude / 30));
    b.retrograde = p.retrograde;
  }
  doc.bodies[kMo].latitude = 2.0;
  for (int s = 0; s < 12; ++s) {
    int sav = 0;
    for (int b = kSu; b <= kRa; ++b) {
      doc.bodies[b].placements[1].bindus[s] = static_cast<uint8_t>(kBase[b] + s % 3);
      if (b <= kSa) sav += kBase[b] + s % 3;
    }
    doc.bodies[kLa].placements[1].bindus[s] = static_cast<uint8_t>(sav);
  }
  for (const Reduced& r : kReduced)
    doc.bodies[r.body].placements[1].reducedBindus[r.sign] = static_cast<uint8_t>(r.value);
  return doc;
}

// Pindas (rasi multipliers 7 10 8 4 10 5 7 8 9 5 11 12; graha multipliers at
// the planets' signs: Aries 5, Taurus 5, Capricorn 8, Pisces 5, Sagittarius
// 10, Gemini 7, Aquarius 5):
//   La 10·7 + 3·7 + 12·5 = 151, 10·5 + 12·8 = 146;  Su 24, 10;  Mo 30, 15;
//   Ma 0, 0;  Me 4 + 24 = 28, 10;  Ju 54, 60;  Ve 8 + 16 = 24, 14;  Sa 33, 15.
// Amsayu: La 2; Su 1·3 = 3; Mo 3·3·2/3 = 6 (Venus its enemy); Ma 5·3·(1 − 1/3)
// = 10 (10th, no enemy reduction for Mars); Me 1.5·2·(1 − 0.5)·2/3 = 1
// (12th, Jupiter its enemy); Ju 4·3·(1 − 0.125) = 10.5 (retrograde, 9th);
// Ve 2.5·2 = 5; Sa 7·2·(1 − 0.5) = 7 (11th): 44.5.
// Ashtakavargayu, years SP·7/27: Su 238/27; Mo 315/27 less 1/3 (enemy) =
// 210/27; Ma 0; Me 266/27 less 0.5 (debilitated, 12th) = 133/27; Ju 798/27 −
// 27 = 69/27 less 0.125 = 60.375/27; Ve 266/27; Sa 336/27 less 0.5 (11th) =
// 168/27; sum 1075.375/27 · 324/365 = 35.3548.
// Nakshatrayu: 297·7/27 = 77 · 324/365 = 68.3507.
TEST(AshtakavargaReport, PrintsTablePindasAndLongevity) {
  const std::string rule = std::string(64, '-') + "\r\n";
  // clang-format off
  const std::string expected =
      "АШТАКАВАРГА ТЕКУЩЕЙ КАРТЫ\r\n" + rule +
      "           Su    Mo    Ma    Me    Ju    Ve    Sa    Ra    SAV  \r\n"
      "           B A   B A   B A   B A   B A   B A   B A   B A   B  A \r\n" +
      rule +
      "Овен       3/2   3/0   2/0   4/0   4/0   4/0   2/0   3/0   22/10\r\n"
      "Телец      4/0   4/3   3/0   5/0   5/0   5/0   3/0   4/0   29/0 \r\n"
      "Близнецы   5/0   5/0   4/0   6/0   6/0   6/2   4/0   5/0   36/0 \r\n"
      "Рак        3/0   3/0   2/0   4/1   4/0   4/0   2/0   3/0   22/0 \r\n"
      "Лев        4/1   4/0   3/0   5/0   5/0   5/0   3/0   4/0   29/0 \r\n"
      "Дева       5/0   5/0   4/0   6/0   6/0   6/0   4/0   5/1   36/0 \r\n"
      "Весы       3/0   3/0   2/0   4/0   4/0   4/0   2/0   3/0   22/3 \r\n"
      "Скорпион   4/0   4/0   3/0   5/0   5/0   5/1   3/0   4/0   29/0 \r\n"
      "Стрелец    5/0   5/0   4/0   6/0   6/6   6/0   4/0   5/0   36/0 \r\n"
      "Козерог    3/0   3/0   2/0   4/0   4/0   4/0   2/0   3/0   22/12\r\n"
      "Водолей    4/0   4/0   3/0   5/0   5/0   5/0   3/3   4/0   29/0 \r\n"
      "Рыбы       5/0   5/0   4/0   6/2   6/0   6/0   4/0   5/0   36/0 \r\n" +
      rule + "B - до (before) редукции, A - после (after) редукции.\r\n" + "\r\nШОДХЬЯ ПИНДА\r\n" + rule +
      "               La    Su    Mo    Ma    Me    Ju    Ve    Sa\r\n" + rule +
      "Раши Пинда     151.0 24.0  30.0  0.0   28.0  54.0  24.0  33.0  \r\n"
      "Граха Пинда    146.0 10.0  15.0  0.0   10.0  60.0  14.0  15.0  \r\n"
      "Шодхья Пинда   297.0 34.0  45.0  0.0   38.0  114.0 38.0  48.0  \r\n" +
      rule + "\r\nПРОДОЛЖИТЕЛЬНОСТЬ ЖИЗНИ\r\n" + rule +
      "Mетод Амсаю:        44.50 лет\r\n"
      "Метод Аштакаваргаю: 35.35 лет\r\n"
      "Метод Накшатраю:    68.35 лет\r\n" +
      rule;
  // clang-format on
  EXPECT_EQ(AshtakavargaReport(Chart()), expected);
}

}  // namespace
}  // namespace tarkon
