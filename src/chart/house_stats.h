// Per-house counts of one chart (occupants, planets, grahas, malefics,
// benefics) and the order of the occupants of each house.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "chart/chart_bodies.h"
#include "chart/chart_record.h"

namespace tarkon {

// For chart `placement` (0..24): the counts of houses[h].stats[placement]
// (the arudha is left alone) from the houses of bodies 0..9 in that chart,
// and each of those bodies' `order`: its rank among the bodies 0..9 in its
// house by increasing longitude in that chart, equal longitudes in body
// order. Longitudes within 1e-9° of each other count as equal, so rounding
// never decides between bodies that stand together (Rahu and Ketu share
// sign and degree in ten of the divisional charts).
void ComputeHouseStats(CTKDoc& doc, int placement);

// One chart's house statistics: for each house the bytes of its
// houses[h].stats[p] as one word, low byte first (the arudha byte 0 until
// the arudhas are decided), and each body's `order`.
struct ChartHouseStats {
  std::array<uint64_t, kHouseCount> packed{};
  std::array<uint8_t, kChartBodyCount> order{};
};

// The house statistics of the chart whose bodies are `bodies`.
ChartHouseStats HouseStatsOfChart(const ChartBodies& bodies);

// The grahas (bodies 1..9) in house 0..11 of `stats`: the third byte of its
// word, as HouseVargaStats lays them out.
inline int GrahasInHouse(const ChartHouseStats& stats, int house) {
  return static_cast<uint8_t>(stats.packed[house] >> 8 * offsetof(HouseVargaStats, grahas));
}

// Writes `stats` with the houses' arudha signs `arudhas` into
// houses[h].stats[placement], and the bodies' placements[placement].order.
void StoreChartHouseStats(CTKDoc& doc, int placement, const ChartHouseStats& stats,
                          const std::array<uint8_t, kHouseCount>& arudhas);

}  // namespace tarkon
