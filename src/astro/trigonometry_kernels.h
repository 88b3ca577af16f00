// The arithmetic of the engine's sine, cosine and arc tangent, written once
// for a vector of any width: two lanes (an SSE2 register) or four (an AVX2
// register, or two SSE2 registers where the processor has no AVX2). Every
// lane runs the same IEEE operations in the same order whatever the width,
// so a value has the same bits in every form. Only trigonometry.cpp and
// trigonometry_four.cpp include this.
#pragma once

#include <cstdint>
#include <cstring>

#include "astro/trigonometry.h"

namespace tarkon::trig_detail {

// Four doubles in one AVX register (two SSE2 registers without AVX).
using DoubleQuad = double __attribute__((vector_size(32)));

// The bit and comparison types of a vector of doubles.
template <typename V>
struct VectorOf;
template <>
struct VectorOf<DoublePair> {
  using BitsType = std::uint64_t __attribute__((vector_size(16)));
  using MaskType = std::int64_t __attribute__((vector_size(16)));
};
template <>
struct VectorOf<DoubleQuad> {
  using BitsType = std::uint64_t __attribute__((vector_size(32)));
  using MaskType = std::int64_t __attribute__((vector_size(32)));
};

template <typename V>
using BitsOf = typename VectorOf<V>::BitsType;
template <typename V>
using MaskOf = typename VectorOf<V>::MaskType;

template <typename To, typename From>
[[gnu::always_inline]] inline To Cast(From v) {
  static_assert(sizeof(To) == sizeof(From));
  To t;
  std::memcpy(&t, &v, sizeof t);
  return t;
}

template <typename V>
[[gnu::always_inline]] inline V AbsOf(V v) {
  return Cast<V>(Cast<BitsOf<V>>(v) & ~kSignBit);
}

// sin(x + y) and cos(x + y) for |x| ≤ π/4, y the tail of the reduced angle.
template <typename V>
[[gnu::always_inline]] inline V SinKernel(V x, V y) {
  constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03, S3 = -1.98412698298579493134e-04,
                   S4 = 2.75573137070700676789e-06, S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
  const V z = x * x;
  const V v = z * x;
  const V r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
  return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

template <typename V>
[[gnu::always_inline]] inline V CosKernel(V x, V y) {
  constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03, C3 = 2.48015872894767294178e-05,
                   C4 = -2.75573143513906633035e-07, C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
  const V z = x * x;
  const V w = z * z;
  const V r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
  const V hz = 0.5 * z;
  const V oneLessHz = 1.0 - hz;
  return oneLessHz + (((1.0 - oneLessHz) - hz) + (z * r - x * y));
}

// The sines and cosines of angles below kReducibleLimit in magnitude.
template <typename V>
[[gnu::always_inline]] inline void SinCosReducible(V x, V& sine, V& cosine) {
  using Bits = BitsOf<V>;
  // x = n·π/2 + (hi + lo), |hi| ≤ π/4 (a hair more where x·2/π rounds).
  const V shifted = x * kTwoOverPi + kRoundingShift;
  const V n = shifted - kRoundingShift;
  const Bits quadrant = Cast<Bits>(shifted) & 3;
  const V r1 = x - n * kHalfPi1;  // exact
  const V w1 = n * kHalfPi2;      // exact
  const V r = r1 - w1;
  const V w = n * kHalfPi2Tail - ((r1 - r) - w1);
  const V hi = r - w;
  const V lo = (r - hi) - w;

  const Bits s = Cast<Bits>(SinKernel(hi, lo)), c = Cast<Bits>(CosKernel(hi, lo));
  // An odd quadrant swaps the sine and the cosine; quadrants 2 and 3 turn
  // the sine's sign, quadrants 1 and 2 the cosine's.
  const Bits swap = -(quadrant & 1);
  sine = Cast<V>(((s & ~swap) | (c & swap)) ^ ((quadrant & 2) << 62));
  cosine = Cast<V>(((c & ~swap) | (s & swap)) ^ (((quadrant + 1) & 2) << 62));
}

// The arc tangents of y/x in (−π, π], with the quadrant of (x, y) and the
// signs of zeros as the C library's atan2 has them.
template <typename V>
[[gnu::always_inline]] inline V Atan2Kernel(V y, V x) {
  using Bits = BitsOf<V>;
  using Mask = MaskOf<V>;
  // atan t for |t| ≤ tan(π/8): t − t·(s1 + s2), the fdlibm polynomial.
  constexpr double A0 = 3.33333333333329318027e-01, A1 = -1.99999999998764832476e-01, A2 = 1.42857142725034663711e-01,
                   A3 = -1.11111104054623557880e-01, A4 = 9.09088713343650656196e-02, A5 = -7.69187620504482999495e-02,
                   A6 = 6.66107313738753120669e-02, A7 = -5.83357013379057348645e-02, A8 = 4.97687799461593236017e-02,
                   A9 = -3.65315727442169155270e-02, A10 = 1.62858201153657823623e-02;
  // π/4 in two parts; k·kQuarterPiHigh is exact for k = 0..4.
  constexpr double kQuarterPiHigh = 7.85398163397448278999e-01;
  constexpr double kQuarterPiLow = 3.06161699786838301793e-17;
  constexpr double kTanEighthPi = 0.41421356237309503;

  const V zero = V{} + 0.0, one = zero + 1.0;
  const Bits signs = Cast<Bits>(y) & kSignBit;
  const V ax = AbsOf(x), ay = AbsOf(y);
  // The angle is folded into the first octant: t = min/max, and above
  // tan(π/8) further to (min − max)/(min + max), π/4 less.
  const Mask steep = ay > ax;
  const V high = steep ? ay : ax, low = steep ? ax : ay;
  const Mask turned = low > kTanEighthPi * high;
  const V numerator = turned ? low - high : low;
  V denominator = turned ? low + high : high;
  denominator = denominator == 0.0 ? one : denominator;  // atan2(±0, ±0)
  const V t = numerator / denominator;
  // The folds undone: the angle is k·π/4 ± atan t, with k and the sign by
  // the octant (x with its sign bit set counts as left of the axis, so that
  // atan2(±0, −0) is ±π).
  const Mask left = (Cast<Bits>(x) & kSignBit) != 0;
  const V b = turned ? one : zero;
  const V base = steep ? zero + 2.0 : (left ? zero + 4.0 : zero);
  const Mask reversed = steep != left;
  const V k = reversed ? base - b : base + b;
  const V u = Cast<V>(Cast<Bits>(t) ^ (Cast<Bits>(reversed) & kSignBit));
  const V z = u * u;
  const V w = z * z;
  const V s1 = z * (A0 + w * (A2 + w * (A4 + w * (A6 + w * (A8 + w * A10)))));
  const V s2 = w * (A1 + w * (A3 + w * (A5 + w * (A7 + w * A9))));
  const V angle = k * kQuarterPiHigh - ((u * (s1 + s2) - k * kQuarterPiLow) - u);
  return Cast<V>(Cast<Bits>(angle) | signs);
}

}  // namespace tarkon::trig_detail
