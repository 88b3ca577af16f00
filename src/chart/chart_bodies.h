// The ten bodies La..Ke of one chart gathered out of the chart record: the
// signs, houses and longitudes that the relations, the house statistics and
// the arudha padas of that chart are derived from.
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace tarkon {

// The bodies La..Ke, the ones a chart's derivations count.
inline constexpr int kChartBodyCount = 10;

// One chart's bodies side by side. The record keeps each body's 25
// placements together, so one chart across the bodies lies far apart in it;
// and every byte written into the record may alias what is read next. The
// derivations read this copy instead.
struct ChartBodies {
  std::array<double, kChartBodyCount> longitude{};  // the chart's own longitude
  std::array<uint8_t, kChartBodyCount> sign{};      // 0..11
  std::array<uint8_t, kChartBodyCount> house{};     // 0..11, from the lagna's sign
};

// Bodies 0..9 of chart `placement` (0..24, in range), their signs and houses
// taken modulo 12 whatever a damaged record holds.
ChartBodies GatherChartBodies(const CTKDoc& doc, int placement);

}  // namespace tarkon
