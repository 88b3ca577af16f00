#include "jyotish/special_points_report.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace tarkon {
namespace {

// The Russian names and abbreviations of the 51 points, in record order.
// clang-format off
constexpr const char* kNames[51][2] = {
    {"Бхава Л", "BL"},     {"Хора Л", "HL"},       {"Гхати Л", "GL"},     {"Шри Л", "SL"},
    {"Манди", "Md"},       {"Гулика", "Gk"},       {"Дхума", "Dh"},       {"Вьятипата", "Vp"},
    {"Паривеша", "Pv"},    {"Индрачапа", "Ic"},    {"Упакету", "Uk"},     {"Кала", "Kl"},
    {"Мритью", "Mr"},      {"Артхапрахара", "Ap"}, {"Ямагхантака", "Yg"}, {"Пунья", "Pu"},
    {"Гаурава", "Gr"},     {"Раджья", "Rj"},       {"Видья", "Vd"},       {"Шастра", "Ss"},
    {"Шраддха", "Sd"},     {"Путра", "Pt"},        {"Джалапатха", "Jp"},  {"Карма", "Kr"},
    {"Ваник", "Va"},       {"Джадья", "Jd"},       {"Кали", "Ki"},        {"Парадара", "Pd"},
    {"Виваха", "Vi"},      {"Вьяпара", "Vr"},      {"Сатру", "St"},       {"Бандхана", "Bh"},
    {"Апамритью", "Am"},   {"Лабха", "Lh"},        {"Йасас", "Ys"},       {"Митра", "Mi"},
    {"Махатмья", "Mh"},    {"Аша", "As"},          {"Самартха", "Sm"},    {"Братри", "Bt"},
    {"Питри", "Pi"},       {"Матри", "Mt"},        {"Джива", "Jv"},       {"Рога", "Rg"},
    {"Бандху", "Bh"},      {"Мритью", "Mu"},       {"Парадеша", "Ps"},    {"Артха", "Ah"},
    {"Карьясиддхи", "Ks"}, {"Сантапа", "Sp"},      {"Прити", "Pr"},
};
// clang-format on

// The name column: the name left-aligned in twelve characters (one byte a
// character in Windows-1251), a blank, the abbreviation and two blanks.
std::string NameColumns(int r) {
  const std::string name = kNames[r][0];
  return name + std::string(12 - name.size(), ' ') + " " + kNames[r][1] + "  ";
}

// Three records filled by hand; the other 48 stay at 0° Aries (Ashvini,
// pada 1, navamsa Aries, house 1).
CTKDoc Fixture() {
  CTKDoc doc;
  SpecialPoint& bl = doc.specialPoints[0];  // Libra 12°10'0.939", Svati pada 2, navamsa Capricorn
  bl.sign = 6, bl.degrees = 12, bl.minutes = 10, bl.seconds = 0.939;
  bl.house = 0, bl.navamsaSign = 9, bl.nakshatra = 14, bl.pada = 1;
  SpecialPoint& punya = doc.specialPoints[15];  // seconds that would round to 60
  punya.sign = 3, punya.degrees = 5, punya.minutes = 7, punya.seconds = 59.96;
  punya.house = 11, punya.navamsaSign = 11, punya.nakshatra = 26, punya.pada = 3;
  SpecialPoint& preeti = doc.specialPoints[50];
  preeti.sign = 11, preeti.degrees = 29, preeti.minutes = 59, preeti.seconds = 5.26;
  preeti.house = 9, preeti.navamsaSign = 4, preeti.nakshatra = 9, preeti.pada = 0;
  return doc;
}

TEST(SpecialPointsReport, WholeReportOfAChartFilledByHand) {
  const std::string dash = std::string(62, '-') + "\r\n";
  std::string expected = "ВИШЕША ЛАГНЫ (СПЕЦИАЛЬНЫЕ ЛАГНЫ), УПАГРАХИ (ТЕНЕВЫЕ ПЛАНЕТЫ) И САХАМЫ (ПАРСЫ) КАРТЫ\r\n\r\n" +
                         dash + "Планета      Pl  Долгота         Hm   D-9  Накшатра     Пада\r\n" + dash;
  for (int r = 0; r < 51; ++r) {
    if (r == 4 || r == 15) expected += dash;
    expected += NameColumns(r);
    switch (r) {
      case 0:
        // Svati is nakshatra 15, ruled by Rahu; Capricorn's lord is Saturn.
        expected += "Lib 12°10'00.9\" H01  Cap  SVA Z15(Ra)  P2(Sa)\r\n";
        break;
      case 15:
        // 59.96" prints as 59.9, never as 60.0 of the next minute.
        expected += "Can  5°07'59.9\" H12  Pis  REV Z27(Me)  P4(Ju)\r\n";
        break;
      case 50: expected += "Pis 29°59'05.3\" H10  Leo  MAK Z10(Ke)  P1(Su)\r\n"; break;
      default: expected += "Ari  0°00'00.0\" H01  Ari  ASV Z01(Ke)  P1(Ma)\r\n";
    }
  }
  expected += dash;

  EXPECT_EQ(SpecialPointsReport(Fixture()), expected);
}

// Spot checks that pin the hand-made expectation above to literal bytes:
// the row of Bhava lagna, with the Windows-1251 name padded to 12 characters.
TEST(SpecialPointsReport, RowBytesOfBhavaLagna) {
  const std::string report = SpecialPointsReport(Fixture());
  const std::string row = "Бхава Л      BL  Lib 12°10'00.9\" H01  Cap  SVA Z15(Ra)  P2(Sa)\r\n";
  EXPECT_NE(report.find(row), std::string::npos);
  EXPECT_EQ(std::strlen("Бхава Л"), 7u) << "one byte a character";
}

}  // namespace
}  // namespace tarkon
