#include "jyotish/ashtakavarga_report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_fixture.h"
#include "support/expected_text.h"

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
    PlaceInChart(doc, 1, p.body, p.longitude);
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
  const std::string expected = ExpectedText("ashtakavarga_report.expected.txt");
  EXPECT_EQ(AshtakavargaReport(Chart()), expected);
}

}  // namespace
}  // namespace tarkon
