// Arudha padas of the twelve houses in each chart, with the choice between
// the two lords of Scorpio (Mars, Ketu) and of Aquarius (Saturn, Rahu).
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_bodies.h"
#include "chart/chart_record.h"
#include "chart/house_stats.h"

namespace tarkon {

// The lords that rule Scorpio and Aquarius in the chart last decided. When
// no rule decides between two co-lords the previous chart's choice stands,
// so one value is carried through placements 0..24 in order, starting with
// the sign table's Mars and Saturn.
struct ArudhaCoLords {
  int scorpio = kMa;
  int aquarius = kSa;
};

// For chart `placement` (0..24): decides the lords of Scorpio and Aquarius
// (updating `coLords`), then writes houses[h].stats[placement].arudha, the
// sign of each house's arudha pada. Reads that chart's signs, houses,
// longitudes and relation codes of bodies 0..9 and its house statistics, so
// it runs after ComputePlacementRelations and ComputeHouseStats.
void ComputeArudhaPadas(CTKDoc& doc, int placement, ArudhaCoLords& coLords);

// The same for chart `placement` from its bodies gathered in `bodies`, the
// relation codes `doc` holds and its house statistics `houses` (their graha
// counts): the arudha sign of each house 0..11 into `byHouse`.
void ArudhasOfChart(const CTKDoc& doc, int placement, const ChartBodies& bodies, const ChartHouseStats& houses,
                    ArudhaCoLords& coLords, std::array<uint8_t, kHouseCount>& byHouse);

}  // namespace tarkon
