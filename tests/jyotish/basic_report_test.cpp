#include "jyotish/basic_report.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

struct NatalFields {
  int sign, degree, minute;
  double seconds;
  int retrograde, house, navamsaSign, nakshatra, pada;
};

// The natal fields of Lagna .. Pluto; they need not agree with each other,
// since the report prints each as stored.
// clang-format off
constexpr NatalFields kNatal[13] = {
    {0, 5, 7, 3.25, 0, 0, 2, 1, 2},      // La
    {4, 15, 30, 45.5, 0, 4, 7, 9, 0},    // Su
    {3, 29, 59, 0.0, 0, 3, 11, 8, 3},    // Mo
    {9, 28, 0, 12.5, 1, 9, 0, 21, 1},    // Ma
    {5, 10, 10, 10.0, 1, 5, 5, 13, 2},   // Me
    {8, 0, 0, 0.0, 0, 8, 8, 18, 0},      // Ju
    {11, 27, 1, 1.0, 0, 11, 11, 26, 3},  // Ve
    {6, 20, 45, 30.0, 1, 6, 6, 14, 1},   // Sa
    {10, 3, 3, 3.0, 1, 10, 10, 23, 0},   // Ra
    {4, 3, 3, 3.0, 1, 4, 4, 9, 0},       // Ke
    {1, 12, 0, 0.0, 0, 1, 1, 3, 1},      // Ur
    {2, 1, 2, 3.0, 1, 2, 2, 6, 2},       // Ne
    {7, 9, 9, 9.0, 0, 7, 3, 17, 3},      // Pl
};
// clang-format on

// A chart born 01.01.2000 12:00 at 55n45 37e37 (zone 3): sunrise 06:00 UT and
// sunset 12:00 UT, the Moon and the Sun at 0° Aries in the rasi chart, and
// body b in sign (b + p) mod 12 of varga p.
CTKDoc BasicChart() {
  CTKDoc doc;
  doc.surname = "Иванов";
  doc.givenName = "Иван";
  doc.placeName = "Москва";
  doc.natalPlace = PlaceRecord{0, "", 55, 45, 37, 37, 0, 0, 3.0f};
  doc.natalMoment = MomentRecord{2000, 1, 1, 12, 0, 0, 6, 3.0, 51544.5, 0, 0, 0};
  doc.natalSunEvents = SunEvents{51544.25, 51544.5, 51544.25, 280.0};
  doc.chartNumber = 7;
  doc.socionicType = 3;
  doc.ayanamsaKind = 1;
  doc.ayanamsaValue = 23.5;
  for (int b = 0; b < 13; ++b) {
    const NatalFields& f = kNatal[b];
    CPlanet& p = doc.bodies[b];
    p.sign = f.sign;
    p.degree = f.degree;
    p.minute = f.minute;
    p.seconds = f.seconds;
    p.retrograde = f.retrograde;
    p.house = f.house;
    p.navamsaSign = f.navamsaSign;
    p.nakshatra = f.nakshatra;
    p.pada = f.pada;
  }
  for (int b = 0; b < 10; ++b) {
    for (int v = 1; v < kPlacementCount; ++v) doc.bodies[b].placements[v].sign = static_cast<uint8_t>((b + v) % 12);
  }
  return doc;
}

const std::string k62(62, '-');
const std::string k64(64, '-');

TEST(BasicInformationReport, WholeReport) {
  // clang-format off
  const std::string expected =
      "ОСНОВНАЯ ИНФОРМАЦИЯ КАРТЫ\r\n\r\n" + k62 +
      "\r\nИмя               | Иванов Иван"
      "\r\nВремя рождения    | 01.01.2000 12:00:00"
      "\r\nМесто рождения    | Москва"
      "\r\nКоординаты        | 55n45 37e37 Zone:3"
      "\r\n" +
      k62 +
      "\r\nНомер гороскопа   | 7"
      "\r\nСоционический тип | Робеспьер"
      "\r\nАянамса           | 23°30'0.0\" - Лахири (Читрапакша)"
      "\r\n" +
      k62 +
      "\r\nЮлианский день    | 51544.5000"
      "\r\nДень J2000.0      | 0.0000"
      "\r\nВосход            | 01.01.2000 09:00:00"
      "\r\nЗакат             | 01.01.2000 15:00:00"
      "\r\nДень недели       | Суббота"
      "\r\nНакшатра          | Ашвини - Z01(Ke) (0.0%)"
      "\r\nПада              | P1(Ma) - N001 (0.0%) Слог: \"ЧУ\""
      "\r\nЛунный день       | D01 - Q1 (четверть) (0.0%)"
      "\r\nТитхи             | T01 - Шукла Пратипат"
      "\r\n" +
      k62 + "\r\n" +
      "Планета  Pl  Долгота             Hm   D-9  Накшатра     Пада\r\n" + k62 + "\r\n" +
      "Лагна    La  Ari  5°07'03.25\"    H01  Gem  BHA Z02(Ve)  P3(Me)\r\n"
      "Солнце   Su  Leo 15°30'45.50\"    H05  Sco  MAK Z10(Ke)  P1(Ma)\r\n"
      "Луна     Mo  Can 29°59'00.00\"    H04  Pis  ASL Z09(Me)  P4(Ju)\r\n"
      "Марс     Ma  Cap 28°00'12.50\" R  H10  Ari  SRA Z22(Mo)  P2(Ma)\r\n"
      "Меркурий Me  Vir 10°10'10.00\" R  H06  Vir  CIT Z14(Ma)  P3(Me)\r\n"
      "Юпитер   Ju  Sag  0°00'00.00\"    H09  Sag  MUL Z19(Ke)  P1(Ju)\r\n"
      "Венера   Ve  Pis 27°01'01.00\"    H12  Pis  REV Z27(Me)  P4(Ju)\r\n"
      "Сатурн   Sa  Lib 20°45'30.00\" R  H07  Lib  SVA Z15(Ra)  P2(Ve)\r\n"
      "Раху     Ra  Aqu  3°03'03.00\" R  H11  Aqu  SAT Z24(Ra)  P1(Sa)\r\n"
      "Кету     Ke  Leo  3°03'03.00\" R  H05  Leo  MAK Z10(Ke)  P1(Su)\r\n"
      "Уран     Ur  Tau 12°00'00.00\"    H02  Tau  ROH Z04(Mo)  P2(Ve)\r\n"
      "Нептун   Ne  Gem  1°02'03.00\" R  H03  Gem  PUN Z07(Ju)  P3(Me)\r\n"
      "Плутон   Pl  Sco  9°09'09.00\"    H08  Can  JYE Z18(Me)  P4(Mo)\r\n" +
      k62 + "\r\n" + "\r\nПОЛОЖЕНИЕ ПЛАНЕТ В ВАРГАХ\r\n" + k64 + "\r\n" +
      "Варга              D-X   La  Su  Mo  Ma  Me  Ju  Ve  Sa  Ra  Ke \r\n" + k64 + "\r\n" +
      "Раши               D-1   Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu\r\n"
      "Хора               D-2   Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis\r\n"
      "Дреккана           D-3   Can Leo Vir Lib Sco Sag Cap Aqu Pis Ari\r\n"
      "Чатуртхамша        D-4   Leo Vir Lib Sco Sag Cap Aqu Pis Ari Tau\r\n"
      "Панчамша           D-5   Vir Lib Sco Sag Cap Aqu Pis Ari Tau Gem\r\n"
      "Шаштхамша          D-6   Lib Sco Sag Cap Aqu Pis Ari Tau Gem Can\r\n"
      "Саптамша           D-7   Sco Sag Cap Aqu Pis Ari Tau Gem Can Leo\r\n"
      "Аштамша            D-8   Sag Cap Aqu Pis Ari Tau Gem Can Leo Vir\r\n"
      "Навамша            D-9   Cap Aqu Pis Ari Tau Gem Can Leo Vir Lib\r\n"
      "Дашамша            D-10  Aqu Pis Ari Tau Gem Can Leo Vir Lib Sco\r\n"
      "Рудрамша           D-11  Pis Ari Tau Gem Can Leo Vir Lib Sco Sag\r\n"
      "Двадашамша         D-12  Ari Tau Gem Can Leo Vir Lib Sco Sag Cap\r\n"
      "Шодашамша          D-16  Tau Gem Can Leo Vir Lib Sco Sag Cap Aqu\r\n"
      "Вимшамша           D-20  Gem Can Leo Vir Lib Sco Sag Cap Aqu Pis\r\n"
      "Чатурвимшамша      D-24  Can Leo Vir Lib Sco Sag Cap Aqu Pis Ari\r\n"
      "Накшатрамша        D-27  Leo Vir Lib Sco Sag Cap Aqu Pis Ari Tau\r\n"
      "Тримшамша          D-30  Vir Lib Sco Sag Cap Aqu Pis Ari Tau Gem\r\n"
      "Кхаведамша         D-40  Lib Sco Sag Cap Aqu Pis Ari Tau Gem Can\r\n"
      "Акшаведамша        D-45  Sco Sag Cap Aqu Pis Ari Tau Gem Can Leo\r\n"
      "Шаштьямша          D-60  Sag Cap Aqu Pis Ari Tau Gem Can Leo Vir\r\n"
      "Нава-Навамша       D-81  Cap Aqu Pis Ari Tau Gem Can Leo Vir Lib\r\n"
      "Аштоттарамша       D-108 Aqu Pis Ari Tau Gem Can Leo Vir Lib Sco\r\n"
      "Двадаша-Двадашамша D-144 Pis Ari Tau Gem Can Leo Vir Lib Sco Sag\r\n"
      "Нади амша          D-150 Ari Tau Gem Can Leo Vir Lib Sco Sag Cap\r\n" +
      k64 + "\r\n";
  // clang-format on
  EXPECT_EQ(BasicInformationReport(BasicChart()), expected);
}

}  // namespace
}  // namespace tarkon
