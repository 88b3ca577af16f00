#include "chart/chart_derivations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "chart/house_stats.h"
#include "chart/relations.h"
#include "support/chart_derivation_reference.h"
#include "support/chart_fixture.h"

namespace tarkon {
namespace {

// The one pass over a chart must leave every byte the three derivations
// leave when run one after another, chart by chart in order.
void ExpectSameAsOneByOne(const CTKDoc& positions, const std::string& what) {
  auto oneByOne = std::make_unique<CTKDoc>(positions);
  auto together = std::make_unique<CTKDoc>(positions);
  ArudhaCoLords coLords;
  for (int p = 0; p < kPlacementCount; ++p) {
    ComputePlacementRelations(*oneByOne, p);
    ComputeHouseStats(*oneByOne, p);
    ComputeArudhaPadas(*oneByOne, p, coLords);
  }
  ComputeChartDerivations(*together);
  for (int p = 0; p < kPlacementCount; ++p) {
    const std::string where = what + " placement " + std::to_string(p);
    for (int h = 0; h < kHouseCount; ++h)
      EXPECT_EQ(std::memcmp(&oneByOne->houses[h].stats[p], &together->houses[h].stats[p], sizeof(HouseVargaStats)), 0)
          << where << " house " << h;
    for (int b = kLa; b <= kKe; ++b) {
      const VargaPlacement &a = oneByOne->bodies[b].placements[p], &t = together->bodies[b].placements[p];
      EXPECT_EQ(a.relations, t.relations) << where << " body " << b;
      EXPECT_EQ(a.order, t.order) << where << " body " << b;
    }
  }
}

TEST(ComputeChartDerivations, LeavesWhatTheDerivationsOneByOneLeave) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c)
    ExpectSameAsOneByOne(*PositionsOnly(charts[c]), "chart " + std::to_string(c));

  // Crowded houses: in every chart the ten bodies fill three houses, three
  // of them within a hair of one another (ranked by sorting), Scorpio and
  // Aquarius each holding one of their co-lords.
  auto crowded = std::make_unique<CTKDoc>();
  const double longitudes[kChartBodyCount] = {215, 216, 216 + 4e-10, 216 + 8e-10, 300, 301, 219.5, 302, 310, 303};
  for (int p = 0; p < kPlacementCount; ++p)
    for (int b = kLa; b <= kKe; ++b) PlaceInChart(*crowded, p, b, longitudes[b] + 0.01 * p);
  ExpectSameAsOneByOne(*crowded, "crowded chart");
}

TEST(ComputeChartDerivations, OneChartCarriesTheCoLordsOn) {
  using namespace testing;
  auto positions = PositionsOnly(ReferenceCharts()[0]);
  auto oneByOne = std::make_unique<CTKDoc>(*positions);
  auto together = std::make_unique<CTKDoc>(*positions);
  ArudhaCoLords a{kKe, kRa}, t{kKe, kRa};
  for (int p = 0; p < kPlacementCount; ++p) {
    ComputePlacementRelations(*oneByOne, p);
    ComputeHouseStats(*oneByOne, p);
    ComputeArudhaPadas(*oneByOne, p, a);
    ComputeChartDerivations(*together, p, t);
    EXPECT_EQ(a.scorpio, t.scorpio) << "placement " << p;
    EXPECT_EQ(a.aquarius, t.aquarius) << "placement " << p;
    for (int h = 0; h < kHouseCount; ++h)
      EXPECT_EQ(oneByOne->houses[h].stats[p].arudha, together->houses[h].stats[p].arudha) << "placement " << p;
  }
}

}  // namespace
}  // namespace tarkon
