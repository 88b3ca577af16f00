// Eight bodies' counts for the twelve signs in six 16-byte vectors: vector k
// holds sign 2k in lanes 0..7 and sign 2k + 1 in lanes 8..15, lane 8·h + b
// for body b. A rule that compares each sign with the others of its
// triplicity then reads whole vectors (signs s + 4 and s + 8 are vectors
// k + 2 and k + 4), and the partner of a sign with the same lord is the
// partner vector with its halves swapped, so one pass decides all eight
// bodies. Plain SSE2 moves only, as in sign_lanes.h.
#pragma once

#include <array>
#include <cstdint>

#include "jyotish/sign_lanes.h"

namespace tarkon {

inline constexpr int kBodyLaneVectors = 6;

template <typename Lanes>
using BodySignLanes = std::array<Lanes, kBodyLaneVectors>;

// The two halves (signs) of a vector exchanged.
template <typename Lanes>
Lanes HalvesSwapped(Lanes v) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  return (Lanes)__builtin_shufflevector((Halves)v, (Halves)v, 1, 0);
}

// The vector holding the partner signs of vector k's two signs (Aries and
// Scorpio, Taurus and Libra, Gemini and Virgo, Sagittarius and Pisces,
// Capricorn and Aquarius; Cancer and Leo read one another), halves already
// in the order of vector k.
template <typename Lanes>
BodySignLanes<Lanes> PartnerSigns(const BodySignLanes<Lanes>& v) {
  return {HalvesSwapped(v[3]), HalvesSwapped(v[2]), HalvesSwapped(v[1]),
          HalvesSwapped(v[0]), HalvesSwapped(v[5]), HalvesSwapped(v[4])};
}

// One mask per sign (the lanes of a LaneMask) spread over the eight body
// lanes of its half: every byte doubled, then every pair, then every quad.
inline BodySignLanes<LaneMask> SpreadOverBodies(LaneMask bySign) {
  using Pairs = int16_t __attribute__((vector_size(16)));
  using Quads = int32_t __attribute__((vector_size(16)));
  const LaneMask m = bySign;
  const Pairs low = (Pairs)__builtin_shufflevector(m, m, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7);
  const Pairs high = (Pairs)__builtin_shufflevector(m, m, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13, 14, 14, 15, 15);
  const Quads q0 = (Quads)__builtin_shufflevector(low, low, 0, 0, 1, 1, 2, 2, 3, 3);
  const Quads q1 = (Quads)__builtin_shufflevector(low, low, 4, 4, 5, 5, 6, 6, 7, 7);
  const Quads q2 = (Quads)__builtin_shufflevector(high, high, 0, 0, 1, 1, 2, 2, 3, 3);
  return {(LaneMask)__builtin_shufflevector(q0, q0, 0, 0, 1, 1), (LaneMask)__builtin_shufflevector(q0, q0, 2, 2, 3, 3),
          (LaneMask)__builtin_shufflevector(q1, q1, 0, 0, 1, 1), (LaneMask)__builtin_shufflevector(q1, q1, 2, 2, 3, 3),
          (LaneMask)__builtin_shufflevector(q2, q2, 0, 0, 1, 1), (LaneMask)__builtin_shufflevector(q2, q2, 2, 2, 3, 3)};
}

// The transpose: body b's twelve counts in the sign lanes of one vector
// (spare lanes 0), for the bodies 0..7. Bytes of the two signs of a vector
// interleave into one 16-bit pair per body, pairs of neighbouring vectors
// into quads (four signs per body), and the three quads of a body join.
inline std::array<SignLanes, 8> BodyRows(const BodySignLanes<SignLanes>& v) {
  using Pairs = uint16_t __attribute__((vector_size(16)));
  using Quads = uint32_t __attribute__((vector_size(16)));
  using Halves = uint64_t __attribute__((vector_size(16)));
  std::array<Pairs, kBodyLaneVectors> pairs;
  for (int k = 0; k < kBodyLaneVectors; ++k) {
    const SignLanes high = HalvesSwapped(v[k]);
    pairs[k] = (Pairs)__builtin_shufflevector(v[k], high, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
  }
  // quads[g][h]: signs 4g .. 4g + 3 of bodies 4h .. 4h + 3.
  Quads quads[3][2];
  for (int g = 0; g < 3; ++g) {
    const Pairs a = pairs[2 * g], b = pairs[2 * g + 1];
    quads[g][0] = (Quads)__builtin_shufflevector(a, b, 0, 8, 1, 9, 2, 10, 3, 11);
    quads[g][1] = (Quads)__builtin_shufflevector(a, b, 4, 12, 5, 13, 6, 14, 7, 15);
  }
  const Quads zero{};
  std::array<SignLanes, 8> rows;
  for (int h = 0; h < 2; ++h) {
    for (int pair = 0; pair < 2; ++pair) {
      // Bodies 4h + 2·pair and the next: signs 0..7, then 8..11.
      const Quads first = pair == 0 ? __builtin_shufflevector(quads[0][h], quads[1][h], 0, 4, 1, 5)
                                    : __builtin_shufflevector(quads[0][h], quads[1][h], 2, 6, 3, 7);
      const Quads last = pair == 0 ? __builtin_shufflevector(quads[2][h], zero, 0, 4, 1, 5)
                                   : __builtin_shufflevector(quads[2][h], zero, 2, 6, 3, 7);
      rows[4 * h + 2 * pair] = (SignLanes)__builtin_shufflevector((Halves)first, (Halves)last, 0, 2);
      rows[4 * h + 2 * pair + 1] = (SignLanes)__builtin_shufflevector((Halves)first, (Halves)last, 1, 3);
    }
  }
  return rows;
}

}  // namespace tarkon
