#include "chart/chart_derivations.h"

#include "chart/chart_bodies.h"
#include "chart/house_stats.h"
#include "chart/relations.h"

namespace tarkon {

void ComputeChartDerivations(CTKDoc& doc, int placement, ArudhaCoLords& coLords) {
  if (placement < 0 || placement >= kPlacementCount) return;
  // Everything is derived from the gathered bodies and kept at hand, and
  // written into the record only at the end: the arudhas read the relations
  // and graha counts just derived, not the record's bytes.
  const ChartBodies bodies = GatherChartBodies(doc, placement);
  const ChartRelations relations = RelationsOfChart(bodies);
  const ChartHouseStats stats = HouseStatsOfChart(bodies);
  std::array<uint8_t, kHouseCount> arudhas{};
  ArudhasOfChart(bodies, relations, stats, coLords, arudhas);
  StoreChartRelations(doc, placement, relations);
  StoreChartHouseStats(doc, placement, stats, arudhas);
}

void ComputeChartDerivations(CTKDoc& doc) {
  ArudhaCoLords coLords;
  for (int p = 0; p < kPlacementCount; ++p) ComputeChartDerivations(doc, p, coLords);
}

}  // namespace tarkon
