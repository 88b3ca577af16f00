// The bindus of the eight bodies Sun .. Rahu in one placement, before and
// after the trikona and ekadhipatya reductions, in two forms that write the
// same bytes: plain SSE2 for any x86-64 processor, and AVX2 with two bodies'
// rows to a register. Integer lanes only, so the choice never changes a result.
#pragma once

#include <array>

#include "chart/chart_record.h"
#include "jyotish/sign_lanes.h"

namespace tarkon {

// The signs 0..11 of the contributors Lagna, Sun .. Saturn in one placement.
using ContributorSigns = std::array<int, 8>;

// Write bindus and reducedBindus of Sun .. Rahu in the placement from the
// contributors' signs and the signs Sun .. Saturn occupy (−1 lanes), and
// return Sun .. Saturn's bindus added sign by sign (the sarvashtakavarga).
SignLanes StoreBodyBindusSse2(CTKDoc& doc, int placement, const ContributorSigns& signs, LaneMask occupied);
SignLanes StoreBodyBindusAvx2(CTKDoc& doc, int placement, const ContributorSigns& signs, LaneMask occupied);

}  // namespace tarkon
