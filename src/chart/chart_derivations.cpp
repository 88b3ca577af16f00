#include "chart/chart_derivations.h"

#include "chart/chart_bodies.h"
#include "chart/house_stats.h"
#include "chart/relations.h"

namespace tarkon {

void ComputeChartDerivations(CTKDoc& doc, int placement, ArudhaCoLords& coLords) {
  if (placement < 0 || placement >= kPlacementCount) return;
  // Everything is derived from the bodies gathered once. The relation rows
  // are written first, each whole, and the arudhas read the few codes they
  // need back; the house statistics wait for the arudhas to be stored with
  // them.
  const ChartBodies bodies = GatherChartBodies(doc, placement);
  StoreChartRelations(doc, placement, bodies);
  const ChartHouseStats stats = HouseStatsOfChart(bodies);
  std::array<uint8_t, kHouseCount> arudhas{};
  ArudhasOfChart(doc, placement, bodies, stats, coLords, arudhas);
  StoreChartHouseStats(doc, placement, stats, arudhas);
}

void ComputeChartDerivations(CTKDoc& doc) {
  ArudhaCoLords coLords;
  for (int p = 0; p < kPlacementCount; ++p) ComputeChartDerivations(doc, p, coLords);
}

}  // namespace tarkon
