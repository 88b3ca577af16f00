// Relation codes between the ten bodies La..Ke in a chart: the house class of
// a body and, from each graha, conjunction, full planetary aspect and sign
// aspect.
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_bodies.h"
#include "chart/chart_record.h"

namespace tarkon {

// Class of house index 0..11: 1 kendra (houses 1, 4, 7, 10), 2 trikona
// (5, 9), 3 dusthana (6, 8, 12), 4 the rest (2, 3, 11).
int HouseClass(int house);

// Relation code of body `bodyJ` (1..9) standing in sign `signOfJ` towards a
// body in sign `signOfI`: 2 for the same sign; otherwise 1 for a full
// planetary aspect (the 7th sign from j; also the 5th and 9th for Ju, Ra
// and Ke, the 4th and 8th for Ma, the 3rd and 10th for Sa) plus 3 for a sign
// aspect (movable and fixed signs aspect each other except the adjacent one,
// dual signs aspect each other), so 0, 1, 2, 3 or 4.
int RelationCode(int signOfI, int signOfJ, int bodyJ);

// Natal rasi relations of bodies 0..9: relations[0] the house class,
// relations[j] the code from body j = 1..9, from the natal signs and houses.
void ComputeNatalRelations(CTKDoc& doc);

// The same for chart `placement` (0..24) from that chart's signs and houses,
// into placements[placement].relations of bodies 0..9.
void ComputePlacementRelations(CTKDoc& doc, int placement);

// The relations of the chart whose bodies are `bodies`, written into
// placements[placement].relations of bodies 0..9.
void StoreChartRelations(CTKDoc& doc, int placement, const ChartBodies& bodies);

}  // namespace tarkon
