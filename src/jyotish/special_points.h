// The chart's table of 51 special points: the special lagnas and Mandi and
// Gulika, the upagrahas of the Sun and of the day parts, and the sahamas,
// each with its sign, houses, navamsa, nakshatra and pada.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// Fills all 51 records of doc.specialPoints from the natal D-1 placements.
// Runs after the natal placements, the house lords and the special lagnas of
// the natal moment (which supply records 11..14) are computed.
void ComputeSpecialPoints(CTKDoc& doc);

// The fields of a special point derived from its longitude, with the houses
// counted from the natal signs of the lagna, the Moon and the Sun and the
// navamsa house from the lagna's navamsa sign.
void ComputeSpecialPointFields(SpecialPoint& point, const CTKDoc& doc);

namespace special_points_detail {

// The fields of all 51 records from their longitudes, four at a time with
// AVX2 when `avx2` (which the processor must then run), else two at a time:
// for tests that hold the two forms to the same bytes.
void ComputeFieldsOfAllPoints(CTKDoc& doc, bool avx2);

}  // namespace special_points_detail

}  // namespace tarkon
