#include "chart/house_stats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/chart_derivation_reference.h"
#include "support/chart_fixture.h"

namespace tarkon {
namespace {

constexpr int kChart = 5;  // any one chart; the counts are per chart

// The ten bodies in one chart: a longitude each, its house counted from the
// lagna's sign (the lagna placed first).
struct Fixture {
  std::unique_ptr<CTKDoc> doc = std::make_unique<CTKDoc>();

  void Place(int body, double longitude) { PlaceInChart(*doc, kChart, body, longitude); }
  int Order(int body) const { return doc->bodies[body].placements[kChart].order; }
  const HouseVargaStats& Stats(int house) const { return doc->houses[house].stats[kChart]; }
};

// The reference rank of `body` in chart `placement`, except that bodies
// standing together keep body order among the ranks the reference gives
// them.
int ExpectedOrder(const testing::json& chart, int body, int placement) {
  const auto& at = [&](int b) -> const testing::json& { return chart["bodies"][b]["placements"][placement]; };
  const double longitude = at(body)["longitude"].get<double>();
  int firstRank = at(body)["order"].get<int>();
  int before = 0;
  for (int b = kLa; b <= kKe; ++b) {
    if (b == body || at(b)["house"] != at(body)["house"]) continue;
    if (std::fabs(at(b)["longitude"].get<double>() - longitude) > 1e-9) continue;
    firstRank = std::min(firstRank, at(b)["order"].get<int>());
    if (b < body) ++before;
  }
  return firstRank + before;
}

Fixture TwoCrowdedHouses() {
  Fixture f;
  f.Place(kLa, 5);  // Aries: La 5°, Ma 12°, Su and Mo both at 20°
  f.Place(kMa, 12);
  f.Place(kSu, 20);
  f.Place(kMo, 20);
  f.Place(kMe, 40);   // Taurus
  f.Place(kKe, 70);   // Gemini
  f.Place(kJu, 100);  // Cancer: Ve 5°, Ju 10°, Sa 15°
  f.Place(kVe, 95);
  f.Place(kSa, 105);
  f.Place(kRa, 250);  // Sagittarius
  f.Place(kUr, 160);  // Virgo: Uranus is not counted
  f.doc->bodies[kUr].placements[kChart].order = 7;
  for (CHome& home : f.doc->houses) {
    home.stats[kChart] = {9, 9, 9, 9, 9, 7};
    home.stats[kChart + 1] = {9, 9, 9, 9, 9, 7};
  }
  ComputeHouseStats(*f.doc, kChart);
  return f;
}

TEST(ComputeHouseStats, OrdersOccupantsByLongitudeWithTiesInBodyOrder) {
  const Fixture f = TwoCrowdedHouses();
  EXPECT_EQ(f.Order(kLa), 0);
  EXPECT_EQ(f.Order(kMa), 1);
  EXPECT_EQ(f.Order(kSu), 2);  // the Sun and the Moon stand together: body order
  EXPECT_EQ(f.Order(kMo), 3);
  EXPECT_EQ(f.Order(kVe), 0);
  EXPECT_EQ(f.Order(kJu), 1);
  EXPECT_EQ(f.Order(kSa), 2);
  EXPECT_EQ(f.Order(kMe), 0);
  EXPECT_EQ(f.Order(kKe), 0);
  EXPECT_EQ(f.Order(kRa), 0);
  EXPECT_EQ(f.Order(kUr), 7);  // only the ten bodies are ranked
}

TEST(ComputeHouseStats, CountsOccupantsPlanetsGrahasMaleficsAndBenefics) {
  struct Case {
    int house;
    int occupants, planets, grahas, malefics, benefics;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {0, 4, 3, 3, 2, 1},  // La Su Mo Ma: the lagna is an occupant only
      {1, 1, 1, 1, 0, 1},  // Me
      {2, 1, 0, 1, 1, 0},  // Ke: a graha and a malefic, not a planet
      {3, 3, 3, 3, 1, 2},  // Ju Ve Sa
      {4, 0, 0, 0, 0, 0},
      {5, 0, 0, 0, 0, 0},  // Uranus alone
      {8, 1, 0, 1, 1, 0},  // Ra
      {11, 0, 0, 0, 0, 0},
  };
  // clang-format on
  const Fixture f = TwoCrowdedHouses();
  for (const Case& c : kCases) {
    const HouseVargaStats& s = f.Stats(c.house);
    EXPECT_EQ(s.occupants, c.occupants) << "house " << c.house;
    EXPECT_EQ(s.planets, c.planets) << "house " << c.house;
    EXPECT_EQ(s.grahas, c.grahas) << "house " << c.house;
    EXPECT_EQ(s.malefics, c.malefics) << "house " << c.house;
    EXPECT_EQ(s.benefics, c.benefics) << "house " << c.house;
    EXPECT_EQ(s.arudha, 7) << "the arudha is not a count";
  }
  // Another chart's statistics stay as they were.
  EXPECT_EQ(f.doc->houses[0].stats[kChart + 1].occupants, 9);
}

// Rahu and Ketu, exactly opposite, share sign and degree in the D-2 and
// other divisions; their longitudes as computed differ only in the last
// bits, whichever way the rounding went, and Rahu still comes first.
TEST(ComputeHouseStats, RoundingDoesNotSeparateBodiesStandingTogether) {
  struct Case {
    double rahu, ketu;
    int rahuOrder, ketuOrder;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {236.00082268228905, 236.00082268228866, 0, 1},  // Ketu lower in the last bits
      {236.00082268228866, 236.00082268228905, 0, 1},
      {236.0008, 236.0008, 0, 1},
      {236.0008, 236.0007999, 1, 0},  // a ten-millionth of a degree is a real difference
  };
  // clang-format on
  for (const Case& c : kCases) {
    Fixture f;
    f.Place(kLa, 200);
    f.Place(kRa, c.rahu);
    f.Place(kKe, c.ketu);
    ComputeHouseStats(*f.doc, kChart);
    EXPECT_EQ(f.Order(kRa), c.rahuOrder) << c.rahu << " " << c.ketu;
    EXPECT_EQ(f.Order(kKe), c.ketuOrder) << c.rahu << " " << c.ketu;
  }
}

// Three bodies each within 1e-9° of the next but not of the one beyond:
// "equal" is not transitive there, and the rank is the one a stable
// insertion by longitude in body order gives (worked by hand: the Sun, then
// the Moon, which is not below the Sun, then Mars, below the Moon but not
// below the Sun).
TEST(ComputeHouseStats, AChainOfNearlyEqualLongitudesRanksAsAnInsertionDoes) {
  struct Case {
    double sun, moon, mars;
    int sunOrder, moonOrder, marsOrder;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {100 + 0.6e-9, 100 + 1.2e-9, 100, 0, 2, 1},
      {100 + 1.2e-9, 100 + 0.6e-9, 100, 0, 1, 2},
      {100, 100 + 0.6e-9, 100 + 1.2e-9, 0, 1, 2},
      {100 + 1.2e-9, 100, 100 + 0.6e-9, 1, 0, 2},
  };
  // clang-format on
  for (const Case& c : kCases) {
    Fixture f;
    f.Place(kLa, 200);
    f.Place(kSu, c.sun);
    f.Place(kMo, c.moon);
    f.Place(kMa, c.mars);
    ComputeHouseStats(*f.doc, kChart);
    const std::string what = std::to_string(c.sunOrder) + std::to_string(c.moonOrder) + std::to_string(c.marsOrder);
    EXPECT_EQ(f.Order(kSu), c.sunOrder) << what;
    EXPECT_EQ(f.Order(kMo), c.moonOrder) << what;
    EXPECT_EQ(f.Order(kMa), c.marsOrder) << what;
  }
}

// The reference charts. Their Rahu and Ketu stand together (to 1e-9°) in
// ten charts each, and in 18 of those 30 cases the reference ranks Ketu
// first because its longitude came out a few 1e-13° lower; there the
// expectation is the rule's: bodies at the same longitude keep body order.
TEST(ComputeHouseStats, MatchesTheReferenceChartsInAllPlacements) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = PositionsOnly(charts[c]);
    for (int p = 0; p < kPlacementCount; ++p) ComputeHouseStats(*doc, p);
    for (int p = 0; p < kPlacementCount; ++p) {
      for (int h = 0; h < kHouseCount; ++h) {
        const json& ref = charts[c]["houses"][h]["stats"][p];
        const HouseVargaStats& s = doc->houses[h].stats[p];
        const std::string what =
            "chart " + std::to_string(c) + " placement " + std::to_string(p) + " house " + std::to_string(h);
        EXPECT_EQ(s.occupants, ref["occupants"].get<int>()) << what;
        EXPECT_EQ(s.planets, ref["planets"].get<int>()) << what;
        EXPECT_EQ(s.grahas, ref["grahas"].get<int>()) << what;
        EXPECT_EQ(s.malefics, ref["malefics"].get<int>()) << what;
        EXPECT_EQ(s.benefics, ref["benefics"].get<int>()) << what;
      }
      for (int b = kLa; b <= kKe; ++b)
        EXPECT_EQ(doc->bodies[b].placements[p].order, ExpectedOrder(charts[c], b, p))
            << Where(static_cast<int>(c), b, p);
    }
  }
}

}  // namespace
}  // namespace tarkon
