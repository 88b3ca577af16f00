/*
 * Runs ComputeCharaKarakas on hand-picked longitudes and on the reference charts. Both tests check
 * the ranking from its two sides, the body listed at each rank in charaKarakas and the karakaRank
 * stored in the body, so the two must agree. Longitudes go in through placements[1] in the first
 * test and through PositionsOnly in the second.
 */
#include "chart/chara_karakas.h"

#include <gtest/gtest.h>

#include <array>

#include "support/chart_derivation_reference.h"

namespace tarkon {
namespace {

struct Case {
  const char* what;
  std::array<double, 8> longitudes;  // rasi longitudes of Su, Mo, Ma, Me, Ju, Ve, Sa, Ra
  // Index is the rank, value the body id. In the first case Rahu at 297 stands 27° into its sign
  // and counts 30 - 27 = 3, which beats Saturn's 2 for rank 6.
  std::array<int32_t, 8> karakas;    // AK, AmK, BK, MK, PiK, PK, GK, DK
};

// clang-format off
const Case kCases[] = {
    {"equal degrees of the Sun and the Moon put the Sun first",
     {25, 55, 80, 105, 130, 155, 182, 297},  // 25 25 20 15 10 5 2, Rahu at 27° counts 3
     {kSu, kMo, kMa, kMe, kJu, kVe, kRa, kSa}},
    {"Rahu at 1.5° of Pisces counts 28.5 and is atmakaraka",
     {28, 30.5, 70, 95, 140, 165, 190, 331.5},  // 28 0.5 10 5 20 15 10
     {kRa, kSu, kJu, kVe, kMa, kSa, kMe, kMo}},
    {"Rahu's reversed degrees tying with Saturn's follow it",
     {29, 58, 87, 116, 145, 174, 282, 48},  // 29 28 27 26 25 24 12, Rahu at 18° counts 12
     {kSu, kMo, kMa, kMe, kJu, kVe, kSa, kRa}},
    {"all equal keep body order",
     {15, 45, 75, 105, 135, 165, 195, 225},
     {kSu, kMo, kMa, kMe, kJu, kVe, kSa, kRa}},
};
// clang-format on

TEST(ComputeCharaKarakas, RanksTheEightGrahasByDegreesLargestFirst) {
  for (const Case& c : kCases) {
    auto doc = std::make_unique<CTKDoc>();
    // Needs the eight body ids to run on from kSu in the order of the longitudes.
    for (int i = 0; i < 8; ++i) doc->bodies[kSu + i].placements[1].longitude = c.longitudes[i];
    doc->bodies[kKe].placements[1].longitude = 359.9;  // Ketu is never a chara karaka
    doc->bodies[kUr].karakaRank = 3;
    ComputeCharaKarakas(*doc);

    EXPECT_EQ(doc->charaKarakas, c.karakas) << c.what;
    for (int r = 0; r < 8; ++r) EXPECT_EQ(doc->bodies[c.karakas[r]].karakaRank, r) << c.what;
    // Ranks run 0..7, so 8 marks a body that holds no karaka.
    EXPECT_EQ(doc->bodies[kLa].karakaRank, 8) << c.what;
    EXPECT_EQ(doc->bodies[kKe].karakaRank, 8) << c.what;
    EXPECT_EQ(doc->bodies[kUr].karakaRank, 3) << "other bodies keep theirs";
  }
}

TEST(ComputeCharaKarakas, MatchesTheReferenceCharts) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = PositionsOnly(charts[c]);
    ComputeCharaKarakas(*doc);
    for (int r = 0; r < 8; ++r)
      EXPECT_EQ(doc->charaKarakas[r], charts[c]["charaKarakas"][r].get<int>()) << "chart " << c << " rank " << r;
    for (int b = kLa; b <= kKe; ++b)
      EXPECT_EQ(doc->bodies[b].karakaRank, charts[c]["bodies"][b]["karakaRank"].get<int>()) << Where(c, b);
  }
}

}  // namespace
}  // namespace tarkon
