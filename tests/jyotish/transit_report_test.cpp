#include "jyotish/transit_report.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

// Lagna .. Pluto at the transit moment: longitude, its sign and nakshatra.
struct TransitBody {
  double longitude;
  int sign, nakshatra;
};

// clang-format off
constexpr TransitBody kTransitBodies[13] = {
    {15.5, 0, 1},     {277.5, 9, 20},   {100.0, 3, 7},   {200.75, 6, 15}, {46.25, 1, 3},
    {330.5, 11, 24},  {93.5, 3, 7},     {340.25, 11, 25}, {5.75, 0, 0},   {185.75, 6, 13},
    {60.5, 2, 4},     {359.75, 11, 26}, {240.25, 8, 18},
};
// clang-format on

// Bindus before and after the reductions of Sun .. Rahu in their own natal
// ashtakavarga at their transit sign; every other sign holds 9, which no
// column or entry may show.
struct Bindus {
  int before, after;
};
constexpr Bindus kBindusAtTransitSign[8] = {{5, 2}, {4, 1}, {3, 0}, {8, 8}, {0, 0}, {6, 3}, {2, 1}, {7, 4}};

// Natal Moon in Cancer, nakshatra Pushya (7). The transit moment 15.06.2024
// 10:30 at 23n02 72e35 in zone 6 (the birth place is in zone 3), with sunrise
// at 00:00 UT and sunset at 12:00 UT.
CTKDoc TransitChart() {
  CTKDoc doc;
  doc.natalMoment.zoneHours = 3.0;
  doc.natalPlace.zone = 3.0f;
  doc.bodies[kMo].placements[1].sign = 3;
  doc.bodies[kMo].nakshatra = 7;
  doc.transitTitle = "Текущий Транзит";
  doc.transitPlaceName = "Ахмадабад";
  doc.transitPlace = PlaceRecord{0, "", 23, 2, 72, 35, 0, 0, 6.0f};
  doc.transitMoment = MomentRecord{2024, 6, 15, 10, 30, 0, 6, 6.0, 60476.4375, 0, 0, 0};
  doc.transitSunEvents = SunEvents{60476.0, 60476.5, 60476.0, 60.0};
  for (int b = 0; b < 13; ++b) {
    VargaPlacement& t = doc.bodies[b].placements[0];
    t.longitude = kTransitBodies[b].longitude;
    t.sign = static_cast<uint8_t>(kTransitBodies[b].sign);
    t.part = static_cast<uint8_t>(kTransitBodies[b].nakshatra);
  }
  for (int b = kSu; b <= kRa; ++b) {
    VargaPlacement& natal = doc.bodies[b].placements[1];
    natal.bindus.fill(9);
    natal.reducedBindus.fill(9);
    natal.bindus[kTransitBodies[b].sign] = static_cast<uint8_t>(kBindusAtTransitSign[b - kSu].before);
    natal.reducedBindus[kTransitBodies[b].sign] = static_cast<uint8_t>(kBindusAtTransitSign[b - kSu].after);
  }
  return doc;
}

// The fixture library: entry N of each file has the heading "<word> N" and
// the body "Текст <word> N."; it has no ve-t.txt.
InterpretationLibrary FixtureLibrary() { return {std::string(TARKON_TEST_DATA_DIR) + "/INT2"}; }

// An entry as the reader gives it with capitalised headings.
std::string Entry(const std::string& heading, const std::string& word, int n) {
  const std::string number = std::to_string(n);
  return heading + " " + number + "\r\n\r\nТекст " + word + " " + number + ".\r\n\r\n";
}

const std::string k66(66, '-');

TEST(CurrentTransitReport, WholeReport) {
  const std::string missingVenus = "Can't open file INT/ve-t.txt, error = 2!!!\r\n";
  // clang-format off
  const std::string expected =
      "ТЕКУЩИЕ ТРАНЗИТЫ\r\n\r\n" + k66 +
      "\r\nТип транзита      | Текущий Транзит"
      "\r\nВремя транзита    | 15.06.2024 10:30:00"
      "\r\nМесто транзита    | Ахмадабад"
      "\r\nКоординаты        | 23n02 72e35 Zone:6"
      "\r\n" +
      k66 +
      "\r\nЮлианский день    | 60476.4375"
      "\r\nДень J2000.0      | 8931.9375"
      "\r\nВосход            | 15.06.2024 06:00:00"
      "\r\nЗакат             | 15.06.2024 18:00:00"
      "\r\nДень недели       | Суббота"
      "\r\nНакшатра          | Пушья - Z08(Sa) (50.0%)"
      "\r\nПада              | P3(Ve) - N031 (0.0%) Слог: \"ХО\""
      "\r\nЛунный день       | D16 - Q3 (четверть) (20.8%)"
      "\r\nТитхи             | T01 - Кришна Пратипат"
      "\r\n" +
      k66 + "\r\n" + "Планета  Долгота      Накшатра    Пада   MoHm AV  Тара\r\n" + k66 + "\r\n" +
      "Лагна    Ari 15°30.0' BHA Z02(Ve):P1(Su) MH10     4: Кшема    (+)\r\n"
      "Солнце   Cap  7°30.0' UAS Z21(Su):P4(Ju) MH07 5/2 5: Пратйак  (-)\r\n"
      "Луна     Can 10°00.0' PUS Z08(Sa):P3(Ve) MH01 4/1 1: Джанма (+/-)\r\n" +
      k66 + "\r\n" +
      "Марс     Lib 20°45.0' VIS Z16(Ju):P1(Ma) MH04 3/0 9: П. Митра (+)\r\n"
      "Меркурий Tau 16°15.0' ROH Z04(Mo):P2(Ve) MH11 8/8 6: Садхана  (+)\r\n"
      "Юпитер   Pis  0°30.0' PBH Z25(Ju):P4(Mo) MH09 0/0 9: П. Митра (+)\r\n"
      "Венера   Can  3°30.0' PUS Z08(Sa):P1(Su) MH01 6/3 1: Джанма (+/-)\r\n"
      "Сатурн   Pis 10°15.0' UBH Z26(Sa):P3(Ve) MH09 2/1 1: Джанма (+/-)\r\n"
      "Раху     Ari  5°45.0' ASV Z01(Ke):P2(Ve) MH10 7/4 3: Випат    (-)\r\n" +
      k66 + "\r\n" +
      "Кету     Lib  5°45.0' CIT Z14(Ma):P4(Ma) MH04     7: Найдхана (-)\r\n"
      "Уран     Gem  0°30.0' MRI Z05(Ma):P3(Ve) MH12     7: Найдхана (-)\r\n"
      "Нептун   Pis 29°45.0' REV Z27(Me):P4(Ju) MH09     2: Сампат   (+)\r\n"
      "Плутон   Sag  0°15.0' MUL Z19(Ke):P1(Ma) MH06     3: Випат    (-)\r\n" +
      k66 + "\r\n\r\n" +
      // The Moon in Pushya (nature class 2), tara 1 from the natal Moon.
      "ЛУНА - В НАКШАТРЕ ПУШЬЯ, ПРОШЛО 50.0% НАКШАТРЫ\r\n" + Entry("НАКШАТРА", "накшатра", 22) +
      Entry("ПРИРОДА", "природа", 3) + Entry("ТАРА", "тара", 1) + k66 + "\r\n" +
      // Elongation 182.5°: lunar day 16 takes the entry of lunar day 1.
      "ЛУНА - В 3-Й ЧЕТВЕРТИ (2.8%), ПРОШЛО 20.8% ЛУННОГО ДНЯ\r\n" + Entry("ЛУННЫЙ ДЕНЬ", "лунный день", 1) + k66 +
      "\r\n" +
      "ЛУНА - В ЗНАКЕ РАК, ПРОШЛО 33.3% ЗНАКА\r\n" + Entry("ЛУНА", "луна", 1) + Entry("ЛУНА", "луна", 17) + k66 +
      "\r\n" +
      "СОЛНЦЕ - В ЗНАКЕ КОЗЕРОГ, ПРОШЛО 25.0% ЗНАКА\r\n" + Entry("СОЛНЦЕ", "солнце", 7) +
      Entry("СОЛНЦЕ", "солнце", 18) + k66 + "\r\n" +
      "ЮПИТЕР - В ЗНАКЕ РЫБЫ, ПРОШЛО 1.7% ЗНАКА\r\n" + Entry("ЮПИТЕР", "юпитер", 9) + Entry("ЮПИТЕР", "юпитер", 13) +
      k66 + "\r\n" +
      "САТУРН - В ЗНАКЕ РЫБЫ, ПРОШЛО 34.2% ЗНАКА\r\n" + Entry("САТУРН", "сатурн", 9) + Entry("САТУРН", "сатурн", 15) +
      k66 + "\r\n" +
      "МАРС - В ЗНАКЕ ВЕСЫ, ПРОШЛО 69.2% ЗНАКА\r\n" + Entry("МАРС", "марс", 4) + Entry("МАРС", "марс", 16) + k66 +
      "\r\n" +
      "МЕРКУРИЙ - В ЗНАКЕ ТЕЛЕЦ, ПРОШЛО 54.2% ЗНАКА\r\n" + Entry("МЕРКУРИЙ", "меркурий", 11) +
      Entry("МЕРКУРИЙ", "меркурий", 21) + k66 + "\r\n" +
      // No ve-t.txt in the library: the failure line at each entry's place.
      "ВЕНЕРА - В ЗНАКЕ РАК, ПРОШЛО 11.7% ЗНАКА\r\n" + missingVenus + missingVenus + k66 + "\r\n" +
      // Rahu has the house entry only.
      "РАХУ - В ЗНАКЕ ОВЕН, ПРОШЛО 19.2% ЗНАКА\r\n" + Entry("РАХУ", "раху", 10) + k66 + "\r\n";
  // clang-format on
  EXPECT_EQ(CurrentTransitReport(TransitChart(), FixtureLibrary()), expected);
}

}  // namespace
}  // namespace tarkon
