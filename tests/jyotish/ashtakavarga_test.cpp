#include "jyotish/ashtakavarga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
    // For firstSign 0 the untouched triplicity 1, 5, 9 reads 0, 5, 9. The non-zero fillers all
    // differ, so a write to the wrong sign shows up. The case's own values must go in after this
    // fill, or it would overwrite them.
    for (int s = 0; s < 12; ++s) counts[s] = static_cast<uint8_t>(s < 4 ? 0 : s);
    for (int i = 0; i < 3; ++i) counts[c.firstSign + 4 * i] = static_cast<uint8_t>(c.before[i]);
    // Copied before ReduceTrikona changes counts in place; nine of the twelve signs are therefore
    // expected to keep their fillers.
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
    // Two different non-zero values, so that clearing, lowering or swapping these signs would fail
    // the comparison of the whole array.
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
  // A remainder of 0 is reported as 12, and this holds for an input of 0 too. Other values keep
  // their plain remainder: 56 gives 8 and 30 gives 6.
  const SignCounts sav = {24, 12, 0, 25, 11, 56, 13, 1, 36, 23, 48, 30};
  const SignCounts expected = {12, 12, 12, 1, 11, 8, 1, 1, 12, 11, 12, 6};
  EXPECT_EQ(SarvashtakavargaModTwelve(sav), expected);
}

// Every count a byte holds, twelve at a time.
TEST(SarvashtakavargaModTwelve, HoldsForEveryByteCount) {
  for (int first = 0; first < 256; first += 12) {
    SignCounts sav{};
    for (int s = 0; s < 12; ++s) sav[s] = static_cast<uint8_t>(std::min(first + s, 255));
    const SignCounts got = SarvashtakavargaModTwelve(sav);
    for (int s = 0; s < 12; ++s) EXPECT_EQ(got[s], sav[s] % 12 == 0 ? 12 : sav[s] % 12) << int{sav[s]};
  }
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
  // An initializer_list does not own its elements. The arrays behind these lists last as long as
  // the static table; a case built inside a function and returned would be left pointing at dead
  // storage.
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

// Uses EXPECT rather than ASSERT, so one run lists each differing sign for all bodies from the
// lagna to Rahu.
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

// --- Pindas and longevity of the reference charts -----------------------------
//
// Worked out here from what each reference record holds (the reduced bindus,
// signs, houses and longitudes of the rasi chart, the drekkana and navamsa
// signs, the retrograde flags, the Moon's latitude) by the written rules, with
// the multipliers and the planets' facts of the body table stated below.

// clang-format off
constexpr int kRasiMultiplier[12] = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};  // Aries .. Pisces
constexpr int kGrahaMultiplier[8] = {0, 5, 5, 8, 5, 10, 7, 5};                 // Lagna, Sun .. Saturn
// clang-format on

// Sun .. Saturn as the longevity rules read them: own signs, exaltation sign,
// benefic or malefic, the combustion orb of these rules (the Sun has none), and
// the planets each regards as natural enemies.
struct PlanetFacts {
  int own, secondOwn, exaltation;
  bool benefic;
  double orb;
  std::initializer_list<int> enemies;
};

// clang-format off
const PlanetFacts kPlanetFacts[8] = {
    {},
    {4, 4, 0, false, 0, {kVe, kSa}},        // Sun: Leo; exalted in Aries
    {3, 3, 1, true, 12, {}},                // Moon: Cancer; Taurus
    {0, 7, 9, false, 17, {kMe}},            // Mars: Aries, Scorpio; Capricorn
    {2, 5, 5, true, 14, {kMo}},             // Mercury: Gemini, Virgo; Virgo
    {8, 11, 3, true, 11, {kMe, kVe}},       // Jupiter: Sagittarius, Pisces; Cancer
    {1, 6, 11, true, 10, {kSu, kMo}},       // Venus: Taurus, Libra; Pisces
    {9, 10, 6, false, 5, {kSu, kMo, kMa}},  // Saturn: Capricorn, Aquarius; Libra
};
constexpr int kSignLord[12] = {kMa, kVe, kMe, kMo, kSu, kMe, kVe, kMa, kJu, kSa, kSa, kJu};
// clang-format on

bool Own(int planet, int sign) { return sign == kPlanetFacts[planet].own || sign == kPlanetFacts[planet].secondOwn; }

// The lord of the planet's sign regards it as a natural enemy.
bool InEnemysSign(int planet, int sign) {
  const auto& enemies = kPlanetFacts[kSignLord[sign]].enemies;
  return std::find(enemies.begin(), enemies.end(), planet) != enemies.end();
}

double Apart(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return d > 180 ? 360 - d : d;
}

// What falls off a planet's years in houses 7..12 (index 6..11): 1/(12 - h),
// half of it for a benefic.
double HouseShare(int planet, int house) {
  return house < 6 ? 0.0 : (kPlanetFacts[planet].benefic ? 0.5 : 1.0) / (12 - house);
}

TEST(ComputeLongevity, MatchesReferenceCharts) {
  const json charts = LoadReferenceCharts();
  for (const json& ref : charts) {
    SCOPED_TRACE(ref["_options"].get<std::string>());
    const CTKDoc doc = ComputedReferenceChart(ref);
    const ShodhyaPindas pindas = ComputeShodhyaPindas(doc);
    const LongevityEstimates years = ComputeLongevity(doc);

    const json& bodies = ref["bodies"];
    const auto in = [&](int body, int placement) -> const json& { return bodies[body]["placements"][placement]; };
    const auto sign = [&](int body) { return in(body, 1)["sign"].get<int>(); };
    const auto house = [&](int body) { return in(body, 1)["house"].get<int>(); };
    const auto longitude = [&](int body) { return in(body, 1)["longitude"].get<double>(); };
    const double moonLatitude = bodies[kMo]["latitude"].get<double>();

    double amsayu = 0, ashtakavargayu = 0;
    for (int r = kLa; r <= kSa; ++r) {
      SCOPED_TRACE(BodyAbbreviation(r));
      const json& reduced = in(r, 1)["reducedBindus"];
      int rasiPinda = 0, grahaPinda = 0;
      for (int s = 0; s < 12; ++s) rasiPinda += reduced[s].get<int>() * kRasiMultiplier[s];
      for (int p = kSu; p <= kSa; ++p) grahaPinda += reduced[sign(p)].get<int>() * kGrahaMultiplier[p];
      EXPECT_EQ(pindas.rasi[r], rasiPinda);
      EXPECT_EQ(pindas.graha[r], grahaPinda);
      EXPECT_EQ(pindas.shodhya[r], rasiPinda + grahaPinda);

      // Amsayu: the navamsas passed, raised once, then reduced.
      double k = in(r, 9)["longitude"].get<double>() / 30;
      if (r != kLa) {
        const bool retrograde = bodies[r]["retrograde"].get<int>() != 0;
        const int navamsa = in(r, 9)["sign"].get<int>();
        if (sign(r) == kPlanetFacts[r].exaltation || retrograde)
          k *= 3;
        else if (Own(r, sign(r)) || Own(r, in(r, 3)["sign"].get<int>()) || Own(r, navamsa) || sign(r) == navamsa)
          k *= 2;
        k *= 1 - HouseShare(r, house(r));
        if (r != kMa && !retrograde && InEnemysSign(r, sign(r))) k *= 2.0 / 3;
        if (r >= kMo && r <= kJu && Apart(longitude(r), longitude(kSu)) < kPlanetFacts[r].orb) k *= 0.5;
      }
      amsayu += k;

      double u = (rasiPinda + grahaPinda) * 7.0 / 27;
      if (r == kLa) {
        if (u > 100) u -= 100;
        EXPECT_NEAR(years.nakshatrayu, u * 324 / 365, 1e-9);
        continue;
      }
      if (u > 27) u -= 27;
      EXPECT_NEAR(years.pindaYears[r], u, 1e-9);

      // The largest share that applies is taken off the planet's years.
      double w = 0;
      int together = 0;
      for (int q = kSu; q <= kSa; ++q) together += house(q) == house(r);
      if (together > 1) w = std::max(w, 0.5);
      if (sign(r) == (kPlanetFacts[r].exaltation + 6) % 12) w = std::max(w, 0.5);
      if (r >= kMo && Apart(longitude(r), longitude(kSu)) < kPlanetFacts[r].orb) w = std::max(w, 0.5);
      if (InEnemysSign(r, sign(r))) w = std::max(w, 1.0 / 3);
      w = std::max(w, HouseShare(r, house(r)));
      for (int q = kMa; q <= kSa; ++q)
        if (r >= kMa && q != r && std::fmod(longitude(r) - longitude(q) + 360, 360) < 1) w = std::max(w, 1.0 / 3);
      if (r == kSu && moonLatitude < 1 && Apart(longitude(kMo), longitude(kSu)) < 1) w = std::max(w, 1.0 / 3);
      if (r == kMo && moonLatitude < 1 && Apart(longitude(kMo), longitude(kSu) + 180) < 1) w = std::max(w, 1.0 / 3);
      EXPECT_NEAR(years.reductionFraction[r], w, 1e-12);
      ashtakavargayu += u * (1 - w);
    }
    EXPECT_NEAR(years.amsayu, amsayu, 1e-9);
    EXPECT_NEAR(years.ashtakavargayu, ashtakavargayu * 324 / 365, 1e-9);
  }
}

}  // namespace
}  // namespace tarkon
