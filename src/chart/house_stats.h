// Per-house counts of one chart (occupants, planets, grahas, malefics,
// benefics) and the order of the occupants of each house.
#pragma once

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

}  // namespace tarkon
