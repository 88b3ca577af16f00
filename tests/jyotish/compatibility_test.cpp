#include "jyotish/compatibility.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "jyotish/compatibility_kuta_tables.h"
#include "support/chart_fixture.h"

namespace tarkon {
namespace {

// A partner's Moon at a longitude, in the sign that longitude falls in.
PartnerMoon MoonAt(double longitude) { return PartnerMoonAt(longitude, static_cast<int>(longitude / 30)); }

Couple Pair(double man, double woman) {
  Couple c;
  c.man = MoonAt(man);
  c.woman = MoonAt(woman);
  return c;
}

// Longitudes used below, with the nakshatra (number, Ashvini = 1) and sign:
//   5 Ashvini/Aries, 20 Bharani/Aries, 27 Krittika/Aries, 35 Krittika/Taurus,
//   42 and 45 Rohini/Taurus, 55 Mrigashira/Taurus, 100 Pushya/Cancer,
//   110 Ashlesha/Cancer, 125 Magha/Leo, 140 Purva Phalguni/Leo, 165 Hasta/Virgo,
//   175 Chitra/Virgo, 185 Chitra/Libra, 215 Anuradha/Scorpio,
//   230 Jyeshtha/Scorpio, 325 Purvabhadra/Aquarius, 350 Revati/Pisces.

TEST(PartnerMoon, QuantitiesFromTheLongitude) {
  struct Case {
    double longitude;
    int sign, nakshatra, padaCount, padaInNakshatra, navamsaSign;
  };
  // clang-format off
  const Case cases[] = {
      {0.0, 0, 0, 0, 1, 0},
      {45.125, 1, 3, 13, 2, 1},       // Rohini: 3.384 stars, 13.54 padas
      {200.25, 6, 15, 60, 1, 0},      // Vishakha pada 1
      {359.99, 11, 26, 107, 4, 11},   // the last pada of Revati
      {365.0, 0, 0, 1, 2, 1},         // a longitude past 360 is brought back
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longitude);
    const PartnerMoon m = PartnerMoonAt(c.longitude, c.sign);
    EXPECT_EQ(m.sign, c.sign);
    EXPECT_EQ(m.nakshatra, c.nakshatra);
    EXPECT_EQ(m.padaCount, c.padaCount);
    EXPECT_EQ(m.padaInNakshatra, c.padaInNakshatra);
    EXPECT_EQ(m.navamsaSign, c.navamsaSign);
  }
}

TEST(Couple, WomansChartMakesTheTransitTheMan) {
  auto doc = std::make_unique<CTKDoc>();
  PlaceInChart(*doc, 1, kMo, 45.125);  // natal Moon, Rohini
  PlaceInChart(*doc, 0, kMo, 200.25);  // transit Moon, Vishakha
  for (int sex : {0, 1, 2}) {
    SCOPED_TRACE(sex);
    doc->sex = sex;
    const Couple c = CoupleOfChart(*doc);
    const bool womanNatal = sex == 2;
    EXPECT_EQ(c.manIsNatal, !womanNatal);
    EXPECT_EQ(c.man.nakshatra, womanNatal ? 15 : 3);
    EXPECT_EQ(c.woman.nakshatra, womanNatal ? 3 : 15);
    EXPECT_EQ(c.man.sign, womanNatal ? 6 : 1);
  }
}

using Kuta = KutaResult (*)(const Couple&);

// Each row: the two Moons, one kuta, its text and points.
TEST(Kutas, TextsAndPoints) {
  struct Case {
    const char* what;
    double man, woman;
    Kuta kuta;
    const char* text;
    int points;
  };
  // clang-format off
  const Case cases[] = {
      // Dina: the woman's star counted to the man's, mod 9.
      {"dina count 3", 27, 5, DinaKuta, "0 - Нет, 3 накшатра (0,2,4,6,8)", 0},
      {"dina count 9", 110, 5, DinaKuta, "3 - Есть, 0 накшатра (0,2,4,6,8)", 3},
      {"dina across Revati", 5, 350, DinaKuta, "3 - Есть, 2 накшатра (0,2,4,6,8)", 3},
      {"dina same star", 42, 45, DinaKuta, "0 - Нет, 1 накшатра (0,2,4,6,8)", 0},
      // Gana.
      {"gana rakshasa woman", 5, 27, GanaKuta, "0 - Плохо, Ж: Ракшас, М: Дева.", 0},
      {"gana rakshasa man", 27, 5, GanaKuta, "2 - Средне, Ж: Дева, М: Ракшас.", 2},
      {"gana both rakshasa", 27, 35, GanaKuta, "6 - Хорошо, общая гана: Ракшас.", 6},
      // Mahendra and Stri Dirgha only report.
      {"mahendra count 4", 42, 5, MahendraKuta, "Есть, 4 накшатра (4,7,10,...)", 0},
      {"mahendra same star", 42, 45, MahendraKuta, "Нет, 1 накшатра (4,7,10,...)", 0},
      {"stri dirgha count 10", 125, 5, StriDirghaKuta, "Есть, 10 накшатра (М-Ж > 9)", 0},
      {"stri dirgha count 9", 110, 5, StriDirghaKuta, "Нет, 9 накшшатра (М-Ж > 9)", 0},
      // Yoni: the table is read [woman][man] and differs in two places.
      {"yoni woman horse, man hare", 215, 5, YoniKuta, "3 - Хорошо. Ж: Муж. Лошадь, М: Жен. Заяц.", 3},
      {"yoni woman hare, man horse", 5, 215, YoniKuta, "1 - Плохо. Ж: Жен. Заяц, М: Муж. Лошадь.", 1},
      {"yoni woman buffalo, man lion", 325, 165, YoniKuta, "1 - Плохо. Ж: Жен. Буйвол, М: Муж. Лев.", 1},
      {"yoni woman lion, man buffalo", 165, 325, YoniKuta, "2 - Средне. Ж: Муж. Лев, М: Жен. Буйвол.", 2},
      {"yoni same", 42, 45, YoniKuta, "4 - Очень хорошо. Ж: Муж. Змея, М: Муж. Змея.", 4},
      // Rasi by the man's sign counted from the woman's.
      {"rasi 7th", 185, 5, RasiKuta, "7 - Хорошо (7). Здоровье, согласие, счастье.", 7},
      {"rasi 2nd", 45, 5, RasiKuta, "0 - Плохо (2). Плохие результаты.", 0},
      {"rasi 6th", 165, 5, RasiKuta, "0 - Плохо (6). Потеря детей.", 0},
      {"rasi 12th", 5, 45, RasiKuta, "7 - Хорошо (12). Долгая жизнь пары.", 7},
      {"rasi same sign, man's star first", 5, 20, RasiKuta, "7 - Хорошо. Тот же знак. ", 7},
      {"rasi same sign, woman's star first", 20, 5, RasiKuta, "0 - Плохо. Общий знак. Звезда Ж перед М.", 0},
      {"rasi good common star", 42, 45, RasiKuta, "7 - Хорошо. Общий знак. Хорошая общая звезда.", 7},
      {"rasi bad common star", 20, 15, RasiKuta, "0 - Плохо. Общий знак. Плохая общая звезда.", 0},
      {"rasi ordinary common star", 5, 10, RasiKuta, "3 - Средне. Общий знак. Обычная общая звезда.", 3},
      // Graha Maitram by the lords of the two signs.
      {"maitram friends", 100, 125, GrahaMaitramKuta, "5 - Хорошо, Ж: Солнце, М: Луна.", 5},
      {"maitram friend and neutral", 5, 100, GrahaMaitramKuta, "3 - Средне, Ж: Луна, М: Марс.", 3},
      {"maitram enemy", 45, 125, GrahaMaitramKuta, "0 - Плохо, Ж: Солнце, М: Венера.", 0},
      {"maitram one lord", 215, 5, GrahaMaitramKuta, "0 - Плохо, Ж: Марс, М: Марс.", 0},
      // Vasya.
      {"vasya mutual", 165, 62, VasyaKuta, "2 - Хорошо, взаимный магнетический контроль.", 2},
      {"vasya one way", 215, 5, VasyaKuta, "1 - Средне, односторонний магнетический контроль.", 1},
      {"vasya none", 5, 5, VasyaKuta, "0 - Нет магнетического контроля.", 0},
      // Rajju: a shared group is bad, with a message by the group.
      {"rajju different", 20, 5, RajjuKuta, "Хорошо: разные Раджджу.", 0},
      {"rajju group 0", 5, 10, RajjuKuta, "Плохо: постоянные скитания.", 0},
      {"rajju group 1", 20, 15, RajjuKuta, "Плохо: вероятна бедность.", 0},
      {"rajju group 2", 27, 30, RajjuKuta, "Плохо: вероятна смерть детей.", 0},
      {"rajju group 3", 42, 45, RajjuKuta, "Плохо: жена может умереть.", 0},
      {"rajju group 4", 55, 58, RajjuKuta, "Плохо: муж может умереть.", 0},
      // Vedha: the woman's star afflicted by the man's.
      {"vedha Ashvini by Jyeshtha", 230, 5, VedhaKuta, "Плохо: звезды поражены.", 0},
      {"vedha Vishakha by Krittika", 27, 205, VedhaKuta, "Плохо: звезды поражены.", 0},
      {"vedha Krittika, man Rohini", 42, 27, VedhaKuta, "Хорошо: нет поражения звезд.", 0},
      {"vedha none for Chitra", 5, 175, VedhaKuta, "Хорошо: нет поражения звезд.", 0},
      // Varna.
      {"varna equal", 5, 10, VarnaKuta, "1 - Хорошо, общая варна: Вайшья.", 1},
      {"varna woman lower", 100, 45, VarnaKuta, "1 - Хорошо, Ж: Шудра, М: Брахман.", 1},
      {"varna woman higher", 45, 100, VarnaKuta, "0 - Плохо, Ж: Брахман, М: Шудра.", 0},
      // Nadi: by the stars, a shared Kapha or Vata by the padas.
      {"nadi different", 20, 5, NadiKuta, "8 - Хорошо, Ж: Вата, М: Питта.", 8},
      {"nadi both pitta", 20, 15, NadiKuta, "0 - Плохо, оба: Питта.", 0},
      {"nadi kapha, padas differ", 42, 45, NadiKuta, "8 - Хорошо, Ж: Питта, М: Вата. в Капха.", 8},
      {"nadi kapha, padas agree", 27, 27.5, NadiKuta, "0 - Плохо, оба: Капха. в Капха.", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const KutaResult r = c.kuta(Pair(c.man, c.woman));
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(r.points, c.points);
  }
}

TEST(Kutas, OnlyEightCountTowardsTheTotal) {
  // Same nakshatra Rohini in Taurus: every reporting kuta speaks (Mahendra,
  // Stri Dirgha "Нет", the common rajju), none adds to the total.
  const auto kutas = EvaluateKutas(Pair(42, 45));
  const bool scored[kKutaCount] = {true, true, false, false, true, true, true, true, false, false, true, true};
  for (int k = 0; k < kKutaCount; ++k) EXPECT_EQ(kutas[k].scored, scored[k]) << k;
  EXPECT_EQ(kutas[8].text, "Плохо: жена может умереть.");
  EXPECT_EQ(KutaTotal(kutas), 26);  // 0 + 6 + 4 + 7 + 0 + 0 + 1 + 8
}

TEST(Kutas, TotalsAndVerdicts) {
  struct Case {
    double man, woman;
    int total;
    const char* verdict;
  };
  // clang-format off
  const Case cases[] = {
      {45.125, 200.25, 18, "Плохой союз."},    // 0 + 0 + 2 + 7 + 0 + 1 + 0 + 8
      {5, 185, 19, "Возможный союз."},         // 3 + 0 + 1 + 7 + 0 + 0 + 0 + 8
      {100.5, 125.75, 25, "Возможный союз."},  // 3 + 0 + 1 + 7 + 5 + 0 + 1 + 8
      {42, 45, 26, "Прекрасный союз."},        // 0 + 6 + 4 + 7 + 0 + 0 + 1 + 8
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const int total = KutaTotal(EvaluateKutas(Pair(c.man, c.woman)));
    EXPECT_EQ(total, c.total);
    EXPECT_STREQ(UnionVerdict(total), c.verdict);
  }
}

}  // namespace
}  // namespace tarkon
