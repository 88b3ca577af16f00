#include "chart/relations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/chart_derivation_reference.h"

namespace tarkon {
namespace {

enum Sign : int { Ari, Tau, Gem, Can, Leo, Vir, Lib, Sco, Sag, Cap, Aqu, Pis };

TEST(HouseClass, GroupsKendrasTrikonasDusthanasAndTheRest) {
  // House index 0..11 = houses 1..12.
  constexpr int kExpected[12] = {1, 4, 4, 1, 2, 3, 1, 3, 2, 1, 4, 3};
  for (int h = 0; h < 12; ++h) EXPECT_EQ(HouseClass(h), kExpected[h]) << "house " << h + 1;
}

TEST(RelationCode, AddsFullAspectAndSignAspect) {
  struct Case {
    const char* what;
    int signOfI, signOfJ, bodyJ;
    int code;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"conjunction with Jupiter", Leo, Leo, kJu, 2},
      {"conjunction in a dual sign adds no sign aspect", Gem, Gem, kSa, 2},
      // The 7th, aspected by every graha.
      {"7th between movable signs", Lib, Ari, kSu, 1},
      {"7th between fixed signs", Sco, Tau, kMo, 1},
      {"7th between dual signs is also a sign aspect", Sag, Gem, kVe, 4},
      // Jupiter and the nodes: 5th and 9th.
      {"Jupiter's 9th", Sag, Ari, kJu, 1},
      {"Rahu's 9th", Sag, Ari, kRa, 1},
      {"Ketu's 5th", Pis, Sco, kKe, 1},
      {"Jupiter's 5th onto a fixed sign from a movable one", Leo, Ari, kJu, 4},
      {"the Sun has no 9th", Sag, Ari, kSu, 0},
      // Mars: 4th and 8th.
      {"Mars' 4th", Can, Ari, kMa, 1},
      {"Mars' 8th with the sign aspect", Sco, Ari, kMa, 4},
      {"Mars has no 3rd", Gem, Ari, kMa, 0},
      {"the Moon has no 4th", Can, Ari, kMo, 0},
      // Saturn: 3rd and 10th.
      {"Saturn's 3rd", Gem, Ari, kSa, 1},
      {"Saturn's 10th", Cap, Ari, kSa, 1},
      {"Saturn's 10th between dual signs", Pis, Gem, kSa, 4},
      {"Mercury has no 10th", Cap, Ari, kMe, 0},
      // Sign aspects: movable onto fixed except the next sign.
      {"Aries onto Leo", Leo, Ari, kSu, 3},
      {"Aries onto Scorpio", Sco, Ari, kSu, 3},
      {"Aries onto Aquarius", Aqu, Ari, kSu, 3},
      {"Aries not onto the adjacent Taurus", Tau, Ari, kSu, 0},
      // Fixed onto movable except the sign before.
      {"Taurus onto Cancer", Can, Tau, kSu, 3},
      {"Taurus onto Libra", Lib, Tau, kSu, 3},
      {"Taurus onto Capricorn", Cap, Tau, kSu, 3},
      {"Taurus not onto the adjacent Aries", Ari, Tau, kSu, 0},
      {"Leo not onto the adjacent Cancer", Can, Leo, kSu, 0},
      // Dual onto dual.
      {"Gemini onto Virgo", Vir, Gem, kSu, 3},
      {"Gemini onto Pisces", Pis, Gem, kSu, 3},
      // No sign aspect between movable signs, fixed signs, or with a dual sign.
      {"Aries and Cancer", Can, Ari, kSu, 0},
      {"Taurus and Leo", Leo, Tau, kSu, 0},
      {"Aries and Gemini", Gem, Ari, kSu, 0},
      {"Gemini and Leo", Leo, Gem, kSu, 0},
  };
  // clang-format on
  for (const Case& c : kCases) EXPECT_EQ(RelationCode(c.signOfI, c.signOfJ, c.bodyJ), c.code) << c.what;
}

TEST(RelationCode, SameSignIsAlwaysConjunctionOnly) {
  for (int sign = 0; sign < 12; ++sign)
    for (int j = kSu; j <= kKe; ++j) EXPECT_EQ(RelationCode(sign, sign, j), 2) << "sign " << sign << " body " << j;
}

TEST(RelationCode, SignAspectsAreMutual) {
  for (int a = 0; a < 12; ++a)
    for (int b = 0; b < 12; ++b) {
      if (a == b) continue;
      // The Sun's only full aspect is the 7th, which is mutual too.
      EXPECT_EQ(RelationCode(a, b, kSu), RelationCode(b, a, kSu)) << a << " " << b;
    }
}

TEST(ComputeNatalRelations, FillsHouseClassAndCodesOfTheTenBodies) {
  auto doc = std::make_unique<CTKDoc>();
  // Lagna in Aries; Jupiter in Sagittarius; the rest with the lagna.
  for (int b = kLa; b <= kKe; ++b) doc->bodies[b].sign = Ari;
  doc->bodies[kJu].sign = Sag;
  doc->bodies[kJu].house = 8;
  doc->bodies[kUr].sign = Lib;  // not one of the ten bodies: casts nothing
  ComputeNatalRelations(*doc);

  EXPECT_EQ(doc->bodies[kLa].relations[0], 1);
  EXPECT_EQ(doc->bodies[kLa].relations[kJu], 1);  // Jupiter's 5th from Sagittarius
  EXPECT_EQ(doc->bodies[kLa].relations[kSu], 2);
  EXPECT_EQ(doc->bodies[kJu].relations[0], 2);    // the 9th house is a trikona
  EXPECT_EQ(doc->bodies[kJu].relations[kJu], 2);  // a body towards itself
  EXPECT_EQ(doc->bodies[kJu].relations[kRa], 1);  // Rahu's 9th from Aries
  EXPECT_EQ(doc->bodies[kJu].relations[kMa], 0);
  EXPECT_EQ(doc->bodies[kUr].relations, (std::array<int32_t, 10>{}));
}

TEST(ComputeNatalRelations, MatchesTheReferenceCharts) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = PositionsOnly(charts[c]);
    ComputeNatalRelations(*doc);
    for (int b = kLa; b <= kKe; ++b)
      for (int j = 0; j < 10; ++j)
        EXPECT_EQ(doc->bodies[b].relations[j], charts[c]["bodies"][b]["relations"][j].get<int>())
            << Where(static_cast<int>(c), b) << " element " << j;
  }
}

// The reference records are whole computed charts, in which the six-fold
// strength has since replaced element 0 of the planets Su..Sa in every chart
// by their relationship towards their sign's lord; the house class stands
// there only for the lagna and the nodes.
TEST(ComputePlacementRelations, MatchesTheReferenceChartsInAllPlacements) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = PositionsOnly(charts[c]);
    for (int p = 0; p < kPlacementCount; ++p) ComputePlacementRelations(*doc, p);
    for (int b = kLa; b <= kKe; ++b)
      for (int p = 0; p < kPlacementCount; ++p)
        for (int j = (b >= kSu && b <= kSa) ? 1 : 0; j < 10; ++j)
          EXPECT_EQ(doc->bodies[b].placements[p].relations[j],
                    charts[c]["bodies"][b]["placements"][p]["relations"][j].get<int>())
              << Where(static_cast<int>(c), b, p) << " element " << j;
  }
}

// Every sign of every body, in every house: the rows a chart's relations are
// written with agree with the codes one by one, and neither touches the
// bytes around them.
TEST(ComputePlacementRelations, AgreesWithTheCodesOfEverySignPair) {
  constexpr int kChart = 7;
  auto doc = std::make_unique<CTKDoc>();
  for (int first = 0; first < 12; ++first)
    for (int step = 0; step < 12; ++step) {
      for (int j = kLa; j <= kKe; ++j) {
        VargaPlacement& p = doc->bodies[j].placements[kChart];
        p.sign = static_cast<uint8_t>((first + step * j + j / 3) % 12);
        p.house = static_cast<uint8_t>((p.sign + step) % 12);
        p.part = 0xa5;
        p.lordRelation = 0x5a;
        p.bindus[0] = 0xc3;
      }
      ComputePlacementRelations(*doc, kChart);
      for (int i = kLa; i <= kKe; ++i) {
        const VargaPlacement& p = doc->bodies[i].placements[kChart];
        const std::string where =
            "first " + std::to_string(first) + " step " + std::to_string(step) + " body " + std::to_string(i);
        EXPECT_EQ(p.relations[0], HouseClass(p.house)) << where;
        for (int j = kSu; j <= kKe; ++j)
          EXPECT_EQ(p.relations[j], RelationCode(p.sign, doc->bodies[j].placements[kChart].sign, j))
              << where << " from " << j;
        EXPECT_EQ(p.part, 0xa5) << where;
        EXPECT_EQ(p.lordRelation, 0x5a) << where;
        EXPECT_EQ(p.bindus[0], 0xc3) << where;
      }
    }
}

}  // namespace
}  // namespace tarkon
