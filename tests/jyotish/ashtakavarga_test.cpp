#include "jyotish/ashtakavarga.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>

#include "support/chart_fixture.h"
#include "support/reference_charts.h"

namespace tarkon {
namespace {

using nlohmann::json;

// --- Reductions ---------------------------------------------------------------

struct TrikonaCase {
  int firstSign;  // the triplicity firstSign, +4, +8
  std::array<int, 3> before;
  std::array<int, 3> after;
};

// clang-format off
constexpr TrikonaCase kTrikonaCases[] = {
    {0, {0, 0, 5}, {0, 0, 0}},  // two empty signs empty the third
    {1, {0, 3, 5}, {0, 3, 5}},  // exactly one empty sign: unchanged
    {2, {4, 4, 4}, {0, 0, 0}},  // all equal: all cleared
    {3, {2, 5, 7}, {0, 3, 5}},  // the least taken from each
    {0, {0, 0, 0}, {0, 0, 0}},
    {1, {6, 3, 6}, {3, 0, 3}},
    {2, {5, 5, 8}, {0, 0, 3}},
    {3, {7, 0, 0}, {0, 0, 0}},
};
// clang-format on

TEST(ReduceTrikona, ReducesEachTriplicity) {
  for (const TrikonaCase& c : kTrikonaCases) {
    SCOPED_TRACE(testing::Message() << "triplicity from sign " << c.firstSign << " values " << c.before[0] << ","
                                    << c.before[1] << "," << c.before[2]);
    // The other triplicities hold a pattern the reduction leaves alone
    // (one empty sign each).
    SignCounts counts{};
    for (int s = 0; s < 12; ++s) counts[s] = static_cast<uint8_t>(s < 4 ? 0 : s);
    for (int i = 0; i < 3; ++i) counts[c.firstSign + 4 * i] = static_cast<uint8_t>(c.before[i]);
    SignCounts expected = counts;
    for (int i = 0; i < 3; ++i) expected[c.firstSign + 4 * i] = static_cast<uint8_t>(c.after[i]);
    ReduceTrikona(counts);
    EXPECT_EQ(counts, expected);
  }
}

struct EkadhipatyaCase {
  int first, second;  // signs of the pair, in the rule's order
  int p, q;           // values of the first and the second sign
  bool firstOccupied, secondOccupied;
  int pAfter, qAfter;
};

// clang-format off
constexpr EkadhipatyaCase kEkadhipatyaCases[] = {
    {10, 9, 3, 5, false, false, 3, 3},  // neither occupied: the larger lowered
    {10, 9, 5, 3, false, false, 3, 3},
    {11, 8, 4, 4, false, false, 0, 0},  // neither occupied, equal: both cleared
    {0, 7, 0, 5, false, false, 0, 5},   // a value 0: unchanged
    {0, 7, 5, 0, true, false, 5, 0},
    {1, 6, 3, 5, true, true, 3, 5},     // both occupied: unchanged
    {1, 6, 5, 3, false, true, 3, 3},    // only the second occupied, first larger
    {2, 5, 2, 3, false, true, 0, 3},    // only the second occupied, first smaller
    {2, 5, 3, 3, false, true, 0, 3},    // ... or equal
    {11, 8, 3, 5, true, false, 3, 3},   // only the first occupied, second larger
    {0, 7, 5, 2, true, false, 5, 0},    // only the first occupied, second smaller
};
// clang-format on

TEST(ReduceEkadhipatya, ReducesEachPairOfOneLord) {
  for (const EkadhipatyaCase& c : kEkadhipatyaCases) {
    SCOPED_TRACE(testing::Message() << "pair " << c.first << "," << c.second << " values " << c.p << "," << c.q
                                    << " occupied " << c.firstOccupied << c.secondOccupied);
    // Cancer and Leo have one lord each and are never touched; the other
    // pairs hold zeros and stay so.
    SignCounts counts{};
    counts[3] = 6;
    counts[4] = 7;
    counts[c.first] = static_cast<uint8_t>(c.p);
    counts[c.second] = static_cast<uint8_t>(c.q);
    std::array<bool, 12> occupied{};
    occupied[3] = occupied[4] = true;
    occupied[c.first] = c.firstOccupied;
    occupied[c.second] = c.secondOccupied;
    SignCounts expected{};
    expected[3] = 6;
    expected[4] = 7;
    expected[c.first] = static_cast<uint8_t>(c.pAfter);
    expected[c.second] = static_cast<uint8_t>(c.qAfter);
    ReduceEkadhipatya(counts, occupied);
    EXPECT_EQ(counts, expected);
  }
}

TEST(SarvashtakavargaModTwelve, CountsAFullTwelveAsTwelve) {
  const SignCounts sav = {24, 12, 0, 25, 11, 56, 13, 1, 36, 23, 48, 30};
  const SignCounts expected = {12, 12, 12, 1, 11, 8, 1, 1, 12, 11, 12, 6};
  EXPECT_EQ(SarvashtakavargaModTwelve(sav), expected);
}

// --- Longevity terms ----------------------------------------------------------

struct AmsayuCase {
  const char* what;
  int body;
  int lagnaSign;
  double longitude;  // rasi
  int drekkanaSign;
  double navamsaLongitude;
  bool retrograde;
  double sunLongitude;
  double term;
};

// clang-format off
constexpr AmsayuCase kAmsayuCases[] = {
    {"lagna: navamsas from Aries", kLa, 0, 10, 0, 345, false, 100, 11.5},
    {"malefic in the 12th gives nothing", kSa, 0, 345, 0, 45, false, 100, 0.0},
    {"benefic in the 12th gives half", kVe, 3, 75, 0, 105, false, 200, 1.75},
    {"malefic in the 7th loses a sixth", kMa, 0, 195, 2, 120, false, 100, 4.0 * 5.0 / 6.0},
    {"exalted: three times", kSu, 0, 10, 0, 150, false, 10, 15.0},
    {"retrograde in its own sign: three times once", kJu, 8, 250, 0, 30, true, 0, 3.0},
    {"own sign in the drekkana: twice", kMo, 0, 10, 3, 60, false, 100, 4.0},
    {"vargottama: twice", kMa, 0, 70, 2, 75, false, 100, 5.0},
    {"lord an enemy: two thirds", kSu, 9, 280, 0, 90, false, 280, 2.0},
    {"Mars in an enemy's sign keeps all", kMa, 10, 310, 2, 90, false, 100, 3.0},
    {"retrograde in an enemy's sign keeps all", kMe, 0, 10, 0, 60, true, 40, 6.0},
    {"Moon 11 degrees from the Sun is halved", kMo, 0, 10, 0, 120, false, 21, 2.0},
    {"Mars 16 degrees from the Sun is halved", kMa, 4, 125, 2, 90, false, 141, 1.5},
    {"Mercury 13 degrees from the Sun is halved", kMe, 4, 130, 0, 90, false, 143, 1.5},
    {"Jupiter 11 degrees from the Sun is not", kJu, 4, 130, 0, 90, false, 141, 3.0},
    {"Venus is never halved", kVe, 0, 10, 0, 90, false, 15, 3.0},
    {"Saturn is never halved", kSa, 0, 10, 0, 90, false, 18, 3.0},
};
// clang-format on

TEST(ComputeLongevity, AmsayuTermsFollowTheIncreaseAndReductions) {
  for (const AmsayuCase& c : kAmsayuCases) {
    SCOPED_TRACE(c.what);
    CTKDoc doc;
    PlaceInChart(doc, 1, kLa, 30.0 * c.lagnaSign);
    PlaceInChart(doc, 1, kSu, c.sunLongitude);
    PlaceInChart(doc, 1, c.body, c.longitude);
    doc.bodies[c.body].placements[3].sign = static_cast<uint8_t>(c.drekkanaSign);
    doc.bodies[c.body].placements[9].longitude = c.navamsaLongitude;
    doc.bodies[c.body].placements[9].sign = static_cast<uint8_t>(static_cast<int>(c.navamsaLongitude / 30.0));
    doc.bodies[c.body].retrograde = c.retrograde ? 1 : 0;
    EXPECT_NEAR(ComputeLongevity(doc).amsayuTerms[c.body], c.term, 1e-12);
  }
}

struct Position {
  int body;
  double longitude;
};

struct ReductionCase {
  const char* what;
  int planet;
  std::initializer_list<Position> placed;  // the others stand one to a sign elsewhere
  double moonLatitude;
  double fraction;
};

// clang-format off
const ReductionCase kReductionCases[] = {
    {"Saturn 8 degrees from the Sun is not combust", kSa, {{kSa, 59}, {kSu, 67}}, 0, 0.0},
    {"Saturn 4 degrees from the Sun is", kSa, {{kSa, 59}, {kSu, 63}}, 0, 0.5},
    {"Venus 9 degrees from the Sun is", kVe, {{kVe, 59}, {kSu, 68}}, 0, 0.5},
    {"a malefic in the 12th loses all", kSa, {{kSa, 345}}, 0, 1.0},
    {"a benefic in the 9th loses an eighth", kJu, {{kJu, 255}}, 0, 0.125},
    {"two planets in one house", kJu, {{kMa, 40}, {kJu, 50}}, 0, 0.5},
    {"debilitated", kSu, {{kSu, 195}}, 0, 0.5},
    {"Mars less than a degree behind", kJu, {{kMa, 29.6}, {kJu, 30.2}}, 0, 1.0 / 3.0},
    {"Mars less than a degree ahead", kMa, {{kMa, 29.6}, {kJu, 30.2}}, 0, 0.0},
    {"behind across Aries", kJu, {{kMa, 359.7}, {kJu, 0.2}}, 0, 1.0 / 3.0},
    {"the Moon on the Sun near the ecliptic", kSu, {{kSu, 29.8}, {kMo, 30.3}}, 0.5, 1.0 / 3.0},
    {"the Moon on the Sun, signed latitude below 1", kSu, {{kSu, 29.8}, {kMo, 30.3}}, -3.0, 1.0 / 3.0},
    {"the Moon on the Sun far from the ecliptic", kSu, {{kSu, 29.8}, {kMo, 30.3}}, 1.5, 0.0},
    {"the Moon opposite the Sun", kMo, {{kMo, 0.3}, {kSu, 180.8}}, 0.2, 1.0 / 3.0},
    {"the Moon opposite the Sun far from the ecliptic", kMo, {{kMo, 0.3}, {kSu, 180.8}}, 2.0, 0.0},
};
// clang-format on

// Signs no case uses, one for each planet the case does not place.
constexpr int kFreeSigns[] = {3, 4, 5, 7, 9, 10};

TEST(ComputeLongevity, AshtakavargaYearsReductionIsTheLargestThatApplies) {
  for (const ReductionCase& c : kReductionCases) {
    SCOPED_TRACE(c.what);
    CTKDoc doc;  // lagna in Aries
    bool placed[8] = {};
    for (const Position& p : c.placed) {
      PlaceInChart(doc, 1, p.body, p.longitude);
      placed[p.body] = true;
    }
    int free = 0;
    for (int b = kSu; b <= kSa; ++b) {
      if (!placed[b]) PlaceInChart(doc, 1, b, kFreeSigns[free++] * 30 + 15);
    }
    doc.bodies[kMo].latitude = c.moonLatitude;
    EXPECT_NEAR(ComputeLongevity(doc).reductionFraction[c.planet], c.fraction, 1e-12);
  }
}

void ExpectPlacementMatches(const CTKDoc& doc, const json& ref, int placement) {
  for (int b = kLa; b <= kRa; ++b) {
    const json& rp = ref["bodies"][b]["placements"][placement];
    const VargaPlacement& v = doc.bodies[b].placements[placement];
    for (int s = 0; s < 12; ++s) {
      EXPECT_EQ(v.bindus[s], rp["bindus"][s].get<int>())
          << BodyAbbreviation(b) << " placement " << placement << " sign " << s;
      EXPECT_EQ(v.reducedBindus[s], rp["reducedBindus"][s].get<int>())
          << BodyAbbreviation(b) << " placement " << placement << " sign " << s << " reduced";
    }
  }
}

TEST(ComputeAshtakavarga, MatchesReferenceChartsInEveryPlacement) {
  const json charts = LoadReferenceCharts();
  ASSERT_EQ(charts.size(), 3u);
  for (const json& ref : charts) {
    SCOPED_TRACE(ref["_options"].get<std::string>());
    CTKDoc doc = ComputedReferenceChart(ref);
    ComputeAshtakavarga(doc);
    for (int placement = 0; placement < kPlacementCount; ++placement) ExpectPlacementMatches(doc, ref, placement);

    // The transit refresh recomputes placement 0 alone, from cleared arrays.
    for (int b = kLa; b <= kRa; ++b) {
      doc.bodies[b].placements[0].bindus.fill(99);
      doc.bodies[b].placements[0].reducedBindus.fill(99);
    }
    const VargaPlacement natal = doc.bodies[kSu].placements[1];
    ComputeAshtakavargaPlacement(doc, 0);
    ExpectPlacementMatches(doc, ref, 0);
    EXPECT_EQ(doc.bodies[kSu].placements[1].bindus, natal.bindus);
  }
}

}  // namespace
}  // namespace tarkon
