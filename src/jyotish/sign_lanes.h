// Twelve per-sign counts held in the lanes of one 16-byte vector (lanes
// 12..15 stay zero), so a rule that looks at every sign and its partners
// decides all twelve signs at once instead of branching sign by sign. Uses
// the compiler's generic vectors: plain SSE2 on x86-64, no target flags.
// Every lane move below is a fixed pattern, which compiles to a few shuffle
// instructions; a pattern chosen at run time would fall back to byte copies.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace tarkon {

using SignLanes = uint8_t __attribute__((vector_size(16)));
// What a lane comparison yields: −1 (all bits set) where it holds, 0 elsewhere.
using LaneMask = int8_t __attribute__((vector_size(16)));

inline SignLanes LoadSigns(const std::array<uint8_t, 12>& counts) {
  SignLanes v{};
  std::memcpy(&v, counts.data(), 12);
  return v;
}

// Straight from the register: the first eight lanes as one word, the next
// four as another.
inline void StoreSigns(SignLanes v, std::array<uint8_t, 12>& counts) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  using Words = uint32_t __attribute__((vector_size(16)));
  const uint64_t first = ((Halves)v)[0];
  const uint32_t next = ((Words)v)[2];
  std::memcpy(counts.data(), &first, 8);
  std::memcpy(counts.data() + 8, &next, 4);
}

// −1 in the lanes of the signs that are set.
inline LaneMask LoadSignMask(const std::array<bool, 12>& set) {
  static_assert(sizeof(bool) == 1);
  LaneMask ones{};
  std::memcpy(&ones, set.data(), 12);  // a bool is stored as 0 or 1
  return -ones;
}

inline SignLanes LaneMin(SignLanes a, SignLanes b) { return a < b ? a : b; }

// Lane s reads sign s + 4 (mod 12), or s + 8: the other two signs of its
// triplicity. The twelve lanes are three groups of four signs, so this turns
// the first three 32-bit words round; the spare fourth stays.
template <typename Lanes>
Lanes FourSignsOn(Lanes v) {
  using Words = uint32_t __attribute__((vector_size(16)));
  return (Lanes)__builtin_shufflevector((Words)v, (Words)v, 1, 2, 0, 3);
}
template <typename Lanes>
Lanes EightSignsOn(Lanes v) {
  using Words = uint32_t __attribute__((vector_size(16)));
  return (Lanes)__builtin_shufflevector((Words)v, (Words)v, 2, 0, 1, 3);
}

// Aries .. Scorpio read backwards in lanes 0..7 and Sagittarius .. Pisces in
// lanes 8..11: each sign then reads the other sign its lord rules (Cancer
// and Leo, with a lord each, read one another). The spare lanes read 0.
// The 16-bit pairs of lanes are turned round, then the two lanes of each
// pair swapped: word moves and shifts, all plain SSE2.
template <typename Lanes>
Lanes MirroredSigns(Lanes v) {
  using Pairs = uint16_t __attribute__((vector_size(16)));
  const Pairs p = (Pairs)v;
  const Pairs turned = __builtin_shufflevector(p, p, 3, 2, 1, 0, 5, 4, 6, 7);
  const Pairs swapped = (turned << 8) | (turned >> 8);
  const Pairs twelveLanes = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0, 0};
  return (Lanes)(swapped & twelveLanes);
}

}  // namespace tarkon
