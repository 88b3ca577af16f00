// Chara (movable) karakas: the eight grahas Su..Ra ranked by the degrees
// they have gone in their signs, atmakaraka first.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// From the rasi (placement 1) longitudes: charaKarakas[r] = the body of rank
// r (0 AK .. 7 DK) and each ranked body's karakaRank = r; the lagna and
// Ketu get 8 (none). Rahu's degrees count from the end of its sign (30 − d)
// since it moves backwards. Equal degrees keep body order.
void ComputeCharaKarakas(CTKDoc& doc);

}  // namespace tarkon
