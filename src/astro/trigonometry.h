// The sine, cosine and arc tangent of the engine, evaluated by its own
// polynomials rather than by the C library.
//
// A chart must come out the same to the last byte on every x86-64 machine.
// The C library picks among several implementations of these functions by the
// processor it runs on (with and without fused multiply-add, or vector
// kernels of different widths), and they may differ in the last bit. The
// functions here are plain IEEE double arithmetic in a fixed order — no fused
// multiply-add, no branch on the processor — so they give the same bits
// everywhere; they are accurate to about one unit in the last place (the
// minimax polynomials of the freely distributable fdlibm kernels, Sun
// Microsystems 1993, on a Cody–Waite reduction by π/2).
//
// Every function works on two values at once, one in each lane of an SSE2
// register; the one-value forms run the same arithmetic, so a value comes out
// the same whether it is computed alone or beside another.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

namespace tarkon {

// Two doubles in one SSE2 register (a GCC/Clang vector extension).
using DoublePair = double __attribute__((vector_size(16)));

struct SineCosine {
  double sin = 0;
  double cos = 1;
};

// Sines and cosines of two angles.
struct SineCosinePair {
  DoublePair sin;
  DoublePair cos;
};

namespace trig_detail {

using Bits = std::uint64_t __attribute__((vector_size(16)));
using Mask = std::int64_t __attribute__((vector_size(16)));

inline Bits AsBits(DoublePair v) {
  Bits b;
  std::memcpy(&b, &v, sizeof b);
  return b;
}
inline DoublePair AsDoubles(Bits b) {
  DoublePair v;
  std::memcpy(&v, &b, sizeof v);
  return v;
}
inline Bits AsBits(Mask m) {
  Bits b;
  std::memcpy(&b, &m, sizeof b);
  return b;
}

inline constexpr std::uint64_t kSignBit = 0x8000000000000000ull;

inline DoublePair Abs(DoublePair v) { return AsDoubles(AsBits(v) & ~kSignBit); }

// Adding 1.5·2^52 rounds a double of magnitude below 2^51 to a whole number,
// which then stands in the low bits of the sum's mantissa.
inline constexpr double kRoundingShift = 6755399441055744.0;

// 2/π and π/2 in three parts of 33 bits each with their tails: n·part is
// exact for |n| < 2^20, so x − n·π/2 is found to about 118 bits.
inline constexpr double kTwoOverPi = 6.36619772367581382433e-01;
inline constexpr double kHalfPi1 = 1.57079632673412561417e+00;
inline constexpr double kHalfPi2 = 6.07710050630396597660e-11;
inline constexpr double kHalfPi2Tail = 2.02226624879595063154e-21;
// Beyond this magnitude n·part is no longer exact. The engine's arguments
// stay far below it (the largest, twice the Sun's mean longitude in the
// ayanamsa, is about 1.5e5 radians in the year 9999).
inline constexpr double kReducibleLimit = 823549.0;

SineCosinePair SinCosBeyondReduction(DoublePair x);

}  // namespace trig_detail

// The sines and cosines of two angles in radians.
SineCosinePair SinCos(DoublePair x);

// The sines and cosines of two pairs of angles at once, `a` into `first`
// and `b` into `second`: on a processor with AVX2 all four in one 256-bit
// pass, elsewhere pair by pair. Each lane comes out with the bits the pair
// form gives it.
void SinCos(DoublePair a, DoublePair b, SineCosinePair& first, SineCosinePair& second);

// The arc tangents of y/x of two pairs in (−π, π], with the quadrant of (x, y)
// and the signs of zeros as the C library's atan2 has them. Finite arguments,
// or one infinite with the other finite.
DoublePair Atan2(DoublePair y, DoublePair x);

// The arc tangents of two pairs at once, (ya, xa) into `first` and (yb, xb)
// into `second`, with the same bits as the pair form.
void Atan2(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb, DoublePair& first, DoublePair& second);

namespace trig_detail {

// The four-lane forms by instruction set, for tests that hold the two to
// the same bits; SinCos and Atan2 above choose between them.
void SinCosFourPortable(DoublePair a, DoublePair b, SineCosinePair& first, SineCosinePair& second);
void SinCosFourAvx2(DoublePair a, DoublePair b, SineCosinePair& first, SineCosinePair& second);
void Atan2FourPortable(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb, DoublePair& first,
                       DoublePair& second);
void Atan2FourAvx2(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb, DoublePair& first, DoublePair& second);
// True when the processor runs the AVX2 forms.
bool HasAvx2();

}  // namespace trig_detail

// ---- One value at a time, by the same arithmetic.

inline SineCosine SinCos(double x) {
  const SineCosinePair p = SinCos(DoublePair{x, x});
  return {p.sin[0], p.cos[0]};
}
inline double Sin(double x) { return SinCos(x).sin; }
inline double Cos(double x) { return SinCos(x).cos; }
inline double Atan2(double y, double x) { return Atan2(DoublePair{y, y}, DoublePair{x, x})[0]; }
// In (−π/2, π/2); ±∞ gives ±π/2.
inline double Atan(double x) { return Atan2(x, 1.0); }
// In [0, π] for x in [−1, 1].
inline double Acos(double x) { return Atan2(std::sqrt((1.0 - x) * (1.0 + x)), x); }

}  // namespace tarkon
