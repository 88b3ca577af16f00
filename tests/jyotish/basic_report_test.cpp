#include "jyotish/basic_report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_fixture.h"
#include "support/expected_text.h"

namespace tarkon {
namespace {

// Sign, house, navamsa sign, nakshatra and pada count from 0, while the report counts from 1. The
// lagna's house 0, nakshatra 1 and pada 2 print as H01, Z02 and P3.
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
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("01.01.2000", "12:00:00", {.weekday = 6, .zoneHours = 3.0, .mjd = 51544.5});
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

TEST(BasicInformationReport, WholeReport) {
  // The passport, the planet table and the varga table of the chart above.
  const std::string expected = ExpectedText("basic_report.expected.txt");
  EXPECT_EQ(BasicInformationReport(BasicChart()), expected);
}

}  // namespace
}  // namespace tarkon
