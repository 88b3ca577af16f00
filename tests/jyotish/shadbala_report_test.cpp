#include "jyotish/shadbala_report.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace tarkon {
namespace {

// A chart filled by hand: the seven planets share Leo, so each is every
// other's temporary enemy (1) and the combined relation falls one step from
// the natural one (friend → neutral, neutral → enemy, enemy → great enemy).
// The strength values are chosen to show every column; the varga points are
// those of the Sun's sign (the Sun's 45 of mooltrikona in D-1, 30 elsewhere;
// neutral 7.5 for Mo, Ma, Me, Ju, great enemy 1.875 for Ve, Sa), except the
// Sun in D-150 and the transit chart, which the report must not show.
std::unique_ptr<CTKDoc> HandFilledChart() {
  auto doc = std::make_unique<CTKDoc>();
  //                                      -  Su Mo Ma Me Ju Ve Sa
  // clang-format off
  const std::array<std::array<int32_t, 8>, 8> combined = {{
      {},
      {0, 5, 0, 0, 1, 0, 3, 3},  // Su
      {0, 0, 5, 1, 0, 1, 1, 1},  // Mo
      {0, 0, 0, 5, 3, 0, 1, 1},  // Ma
      {0, 0, 3, 1, 5, 1, 0, 1},  // Me
      {0, 0, 0, 0, 3, 5, 3, 1},  // Ju
      {0, 3, 3, 1, 0, 1, 5, 0},  // Ve
      {0, 3, 3, 3, 0, 1, 0, 5},  // Sa
  }};
  // clang-format on
  struct Strength {
    double uchcha, saptavargaja, ojaYugma, kendradi, drekkana, sthana, dig, naisargika, total;
  };
  // clang-format off
  const Strength strength[8] = {
      {},
      {60, 225, 30, 60, 15, 390, 10, 60, 460},
      {0, 52.5, 0, 60, 0, 112.5, 16.07, 51.43, 180},
      {30.5, 52.5, 15, 60, 15, 173, 9.86, 17.14, 200},
      {12.25, 52.5, 15, 60, 0, 139.75, 44.55, 25.7, 210},
      {45, 52.5, 30, 60, 15, 202.5, 23.22, 34.28, 260},
      {59.75, 13.5, 0, 60, 0, 133.25, 43.9, 42.85, 220},
      {1.5, 13.5, 15, 60, 0, 90, 41.43, 8.57, 140},
  };
  // clang-format on
  const double points[8] = {0, 30, 7.5, 7.5, 7.5, 7.5, 1.875, 1.875};
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& p = doc->bodies[k];
    for (int i = kSu; i <= kSa; ++i) p.temporaryRelations[i] = i == k ? 5 : 1;
    p.combinedRelations = combined[k];
    const Strength& s = strength[k];
    p.strength.uchcha = s.uchcha;
    p.strength.saptavargaja = s.saptavargaja;
    p.strength.ojaYugma = s.ojaYugma;
    p.strength.kendradi = s.kendradi;
    p.strength.drekkana = s.drekkana;
    p.strength.sthana = s.sthana;
    p.strength.dig = s.dig;
    p.strength.naisargika = s.naisargika;
    p.strength.total = s.total;
    for (auto& v : p.placements) v.vargaPoints = points[k];
    p.placements[0].vargaPoints = 99;
  }
  doc->bodies[kSu].placements[1].vargaPoints = 45;
  doc->bodies[kSu].placements[24].vargaPoints = 7.5;
  doc->houses[0].cusp = 125.5;
  doc->houses[3].cusp = 215.25;
  doc->houses[6].cusp = 305.5;
  doc->houses[9].cusp = 35.25;
  return doc;
}

TEST(StrengthReport, WholeReportOfAHandFilledChart) {
  const std::string dash(66, '-');
  const std::string rule = dash + "\r\n";
  const std::string zeros = "  0.00   0.00   0.00   0.00   0.00   0.00   0.00 \r\n";
  const std::string leo = "  7.50   7.50   7.50   7.50   1.88   1.88 \r\n";  // Mo .. Sa in the Sun's sign

  std::string expected;
  expected += "ПОСТОЯННЫЕ, ВРЕМЕННЫЕ И КОМБИНИРОВАННЫЕ ОТНОШЕНИЯ ПЛАНЕТ\r\n";
  expected += rule;
  expected += "           Su      Mo      Ma      Me      Ju      Ve      Sa    \r\n";
  expected += "           P T CB  P T CB  P T CB  P T CB  P T CB  P T CB  P T CB\r\n";
  expected += rule;
  expected += "Солнце             F E N   F E N   N E E   F E N   E E GE  E E GE  \r\n";
  expected += "Луна       F E N           N E E   F E N   N E E   N E E   N E E   \r\n";
  expected += "Марс       F E N   F E N           E E GE  F E N   N E E   N E E   \r\n";
  expected += "Меркурий   F E N   E E GE  N E E           N E E   F E N   N E E   \r\n";
  expected += "Юпитер     F E N   F E N   F E N   E E GE          E E GE  N E E   \r\n";
  expected += "Венера     E E GE  E E GE  N E E   F E N   N E E           F E N   \r\n";
  expected += "Сатурн     E E GE  E E GE  E E GE  F E N   N E E   F E N           \r\n";
  expected += rule;
  expected += "ВАРИАНТЫ ОТНОШЕНИЙ ПЛАНЕТ:\r\n";
  expected += "N - Нейтральный (Neutral), F - Друг (Friend), E - Враг (Enemy),\r\n";
  expected += "GF - Лучший Друг (Great Friend), GE - Злейший Враг (Great Enemy),\r\n";
  expected += "ОБОЗНАЧЕНИЯ КЛАССА ОТНОШЕНИЙ:\r\n";
  expected += "P - Постоянные (Permanent), T - Временные (Temporary),\r\n";
  expected += "CB - Комбинированные (Combined)\r\n";
  expected += dash + "\r\n\r\n";

  const std::string planets = "                   Su     Mo     Ma     Me     Ju     Ve     Sa   \r\n";
  expected += "СИЛЫ ПЛАНЕТ - ШАТ БАЛА\r\n";
  expected += rule + planets + rule;
  expected += "СТХАНА БАЛА - СИЛА ПОЛОЖЕНИЯ\r\n" + rule;
  expected += "Учча              60.00   0.00  30.50  12.25  45.00  59.75   1.50 \r\n";
  expected += "Саптаваргаджа    225.00  52.50  52.50  52.50  52.50  13.50  13.50 \r\n";
  expected += "Оджаюгмарасьямша  30.00   0.00  15.00  15.00  30.00   0.00  15.00 \r\n";
  expected += "Кендра            60.00  60.00  60.00  60.00  60.00  60.00  60.00 \r\n";
  expected += "Дреккана          15.00   0.00  15.00   0.00  15.00   0.00   0.00 \r\n";
  expected += "Суммарно         390.00 112.50 173.00 139.75 202.50 133.25  90.00 \r\n";
  expected += rule + "ДИК БАЛА - СИЛА НАПРАВЛЕНИЯ\r\n" + rule;
  expected += "Дик Бала          10.00  16.07   9.86  44.55  23.22  43.90  41.43 \r\n";
  expected += rule + "КАЛА БАЛА - ВРЕМЕННАЯ СИЛА\r\n" + rule;
  expected += "Натхоннатха      " + zeros;
  expected += "Пакша            " + zeros;
  expected += "Трибхага         " + zeros;
  expected += "Абда             " + zeros;
  expected += "Маса             " + zeros;
  expected += "Вара             " + zeros;
  expected += "Хора             " + zeros;
  expected += "Аяна             " + zeros;
  expected += "Юддха            " + zeros;
  expected += "Суммарно         " + zeros;
  expected += rule + "ЧЕСТА БАЛА - СИЛА ДВИЖЕНИЯ\r\n" + rule;
  expected += "Честа Бала       " + zeros;
  expected += rule + "НАИСАРГИКА БАЛА - ПОСТОЯННАЯ СИЛА\r\n" + rule;
  expected += "Найсаргика Бала   60.00  51.43  17.14  25.70  34.28  42.85   8.57 \r\n";
  expected += rule + "ДРИК БАЛА - СИЛА АСПЕКТОВ\r\n" + rule;
  expected += "Дрик Бала        " + zeros;
  expected += rule;
  expected += "ШАТ БАЛА         460.00 180.00 200.00 210.00 260.00 220.00 140.00 \r\n";
  expected += "ШАТ БАЛА (РУПЫ)    7.67   3.00   3.33   3.50   4.33   3.67   2.33 \r\n";

  expected += dash + "\r\n\r\n";
  expected += "СТХАНА БАЛА В ВАРГАХА\r\n";
  expected += rule + planets + rule;
  // The names fill a column of 18 characters, the length of the longest,
  // "Двадаша-Двадашамша", so every row's values stand in the same columns.
  expected += "Раши               45.00 " + leo;
  expected += "Хора               30.00 " + leo;
  expected += "Дреккана           30.00 " + leo;
  expected += "Чатуртхамша        30.00 " + leo;
  expected += "Панчамша           30.00 " + leo;
  expected += "Шаштхамша          30.00 " + leo;
  expected += "Саптамша           30.00 " + leo;
  expected += "Аштамша            30.00 " + leo;
  expected += "Навамша            30.00 " + leo;
  expected += "Дашамша            30.00 " + leo;
  expected += "Рудрамша           30.00 " + leo;
  expected += "Двадашамша         30.00 " + leo;
  expected += "Шодашамша          30.00 " + leo;
  expected += "Вимшамша           30.00 " + leo;
  expected += "Чатурвимшамша      30.00 " + leo;
  expected += "Накшатрамша        30.00 " + leo;
  expected += "Тримшамша          30.00 " + leo;
  expected += "Кхаведамша         30.00 " + leo;
  expected += "Акшаведамша        30.00 " + leo;
  expected += "Шаштьямша          30.00 " + leo;
  expected += "Нава-Навамша       30.00 " + leo;
  expected += "Аштоттарамша       30.00 " + leo;
  expected += "Двадаша-Двадашамша 30.00 " + leo;
  expected += "Нади амша           7.50 " + leo;
  expected += rule;
  expected += "ASC = 125.50 \r\n";
  expected += "DSC = 305.50 \r\n";
  expected += " MC =  35.25 \r\n";
  expected += " IC = 215.25 \r\n";

  EXPECT_EQ(StrengthReport(*HandFilledChart()), expected);
}

}  // namespace
}  // namespace tarkon
