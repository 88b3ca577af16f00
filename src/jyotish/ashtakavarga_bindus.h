// The bindus of the eight bodies Sun .. Rahu in one placement, before and
// after the trikona and ekadhipatya reductions, in two forms that write the
// same bytes: plain SSE2 for any x86-64 processor, and AVX2 with two bodies'
// rows to a register. Integer lanes only, so the choice never changes a result.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "chart/chart_record.h"
#include "jyotish/sign_lanes.h"
#include "jyotish/stored_sign.h"

namespace tarkon {

// The signs 0..11 of the contributors Lagna, Sun .. Saturn in one placement.
using ContributorSigns = std::array<int, 8>;

// Write bindus and reducedBindus of Sun .. Rahu in the placement from the
// contributors' signs and the signs Sun .. Saturn occupy (−1 lanes), and
// the Lagna's: Sun .. Saturn's bindus added sign by sign (the
// sarvashtakavarga), reduced from their values mod 12.
void StoreBindusSse2(CTKDoc& doc, int placement, const ContributorSigns& signs, LaneMask occupied);
void StoreBindusAvx2(CTKDoc& doc, int placement, const ContributorSigns& signs, LaneMask occupied);

// The same for every placement 0..24 in one AVX2 pass.
void StoreAllBindusAvx2(CTKDoc& doc);

// The contributors' signs in a placement, wrapped to 0..11, so a damaged
// record never indexes past a table.
inline ContributorSigns ContributorSignsIn(const CTKDoc& doc, int placement) {
  ContributorSigns signs{};
  for (int c = kLa; c <= kSa; ++c) signs[c] = WrappedSign(doc.bodies[c].placements[placement].sign);
  return signs;
}

// The lane of each sign as a mask: −1 in lane s alone.
inline constexpr auto kSignLaneBytes = [] {
  std::array<std::array<int8_t, 16>, 12> lanes{};
  for (int s = 0; s < 12; ++s) lanes[s][s] = -1;
  return lanes;
}();

// The signs Sun .. Saturn stand in, −1 in their lanes, gathered in registers.
inline LaneMask OccupiedSigns(const ContributorSigns& signs) {
  LaneMask occupied{};
  for (int p = kSu; p <= kSa; ++p) {
    LaneMask lane;
    std::memcpy(&lane, kSignLaneBytes[signs[p]].data(), sizeof lane);
    occupied |= lane;
  }
  return occupied;
}

// A count mod 12 with 0 counted as 12, by taking off 192, 96, 48, 24 and
// 12 where they fit: that reaches below 12 from any count up to 255. Where
// a step fits, the count less the step is the smaller; where it does not,
// the difference wraps round above the count, so the lesser of the two is
// the step taken or not, two instructions a step.
inline SignLanes ModTwelveLanes(SignLanes counts) {
  for (uint8_t step : {192, 96, 48, 24, 12}) counts = LaneMin(counts, counts - step);
  return counts == 0 ? SignLanes{} + 12 : counts;
}

}  // namespace tarkon
