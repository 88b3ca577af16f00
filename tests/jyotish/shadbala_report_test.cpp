#include "jyotish/shadbala_report.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "support/expected_text.h"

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
  // Fields not set below keep the values of a new document; the rows of zeros expected for the
  // kala, cheshta and drik parts rest on that.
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
    // 5 is the code of a planet towards itself; the report leaves these diagonal cells blank.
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
    // Placement 0 is the transit chart. No expected row holds 99.00, so the comparison fails if
    // the report reads this placement.
    p.placements[0].vargaPoints = 99;
  }
  // This line and the next overwrite what the loop stored, so they have to follow it. They set the
  // Sun's column of the first and the last varga row apart from the rows between.
  doc->bodies[kSu].placements[1].vargaPoints = 45;
  doc->bodies[kSu].placements[24].vargaPoints = 7.5;
  // Indices 0, 3, 6 and 9 are the ascendant, IC, descendant and MC. Four different values reveal a
  // swapped label, as the report prints them in the order 0, 6, 9, 3.
  doc->houses[0].cusp = 125.5;
  doc->houses[3].cusp = 215.25;
  doc->houses[6].cusp = 305.5;
  doc->houses[9].cusp = 35.25;
  return doc;
}

TEST(StrengthReport, WholeReportOfAHandFilledChart) {
  // The relationship table, the six strengths with the rupas, the varga
  // points (the varga names fill a column of 18 characters, the length of
  // "Двадаша-Двадашамша", so every row stands in the same columns) and
  // the four cusps.
  const std::string expected = ExpectedText("strength_report.expected.txt");
  EXPECT_EQ(StrengthReport(*HandFilledChart()), expected);
}

}  // namespace
}  // namespace tarkon
