// What each chart derives from its placements, together: the relation
// codes, the house statistics with the occupants' order, and the arudha
// padas with the choice of the co-lords of Scorpio and Aquarius.
#pragma once

#include "chart/arudha.h"
#include "chart/chart_record.h"

namespace tarkon {

// For chart `placement` (0..24): the bodies' relations and order and the
// houses' statistics and arudhas, from that chart's signs, houses and
// longitudes of bodies 0..9 read once; the same fields as
// ComputePlacementRelations, ComputeHouseStats and ComputeArudhaPadas in
// turn write, `coLords` carried as ComputeArudhaPadas carries it.
void ComputeChartDerivations(CTKDoc& doc, int placement, ArudhaCoLords& coLords);

// The same for charts 0..24 in order, the co-lords starting from the sign
// table's.
void ComputeChartDerivations(CTKDoc& doc);

}  // namespace tarkon
