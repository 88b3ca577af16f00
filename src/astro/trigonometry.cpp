#include "astro/trigonometry.h"

namespace tarkon {

// The sines and cosines of two angles in radians.
SineCosinePair SinCos(DoublePair x) {
  using namespace trig_detail;  // NOLINT(google-build-using-namespace)
  const Mask large = Abs(x) >= kReducibleLimit;
  if (__builtin_expect(large[0] | large[1], 0)) return SinCosBeyondReduction(x);
  // x = n·π/2 + (hi + lo), |hi| ≤ π/4 (a hair more where x·2/π rounds).
  const DoublePair shifted = x * kTwoOverPi + kRoundingShift;
  const DoublePair n = shifted - kRoundingShift;
  const Bits quadrant = AsBits(shifted) & 3;
  const DoublePair r1 = x - n * kHalfPi1;  // exact
  const DoublePair w1 = n * kHalfPi2;      // exact
  const DoublePair r = r1 - w1;
  const DoublePair w = n * kHalfPi2Tail - ((r1 - r) - w1);
  const DoublePair hi = r - w;
  const DoublePair lo = (r - hi) - w;

  const Bits s = AsBits(SinKernel(hi, lo)), c = AsBits(CosKernel(hi, lo));
  // An odd quadrant swaps the sine and the cosine; quadrants 2 and 3 turn
  // the sine's sign, quadrants 1 and 2 the cosine's.
  const Bits swap = -(quadrant & 1);
  const Bits sinBits = ((s & ~swap) | (c & swap)) ^ ((quadrant & 2) << 62);
  const Bits cosBits = ((c & ~swap) | (s & swap)) ^ (((quadrant + 1) & 2) << 62);
  return {AsDoubles(sinBits), AsDoubles(cosBits)};
}

// The arc tangents of y/x of two pairs in (−π, π], with the quadrant of (x, y)
// and the signs of zeros as the C library's atan2 has them. Finite arguments,
// or one infinite with the other finite.
DoublePair Atan2(DoublePair y, DoublePair x) {
  using namespace trig_detail;  // NOLINT(google-build-using-namespace)
  // atan t for |t| ≤ tan(π/8): t − t·(s1 + s2), the fdlibm polynomial.
  constexpr double A0 = 3.33333333333329318027e-01, A1 = -1.99999999998764832476e-01, A2 = 1.42857142725034663711e-01,
                   A3 = -1.11111104054623557880e-01, A4 = 9.09088713343650656196e-02, A5 = -7.69187620504482999495e-02,
                   A6 = 6.66107313738753120669e-02, A7 = -5.83357013379057348645e-02, A8 = 4.97687799461593236017e-02,
                   A9 = -3.65315727442169155270e-02, A10 = 1.62858201153657823623e-02;
  // π/4 in two parts; k·kQuarterPiHigh is exact for k = 0..4.
  constexpr double kQuarterPiHigh = 7.85398163397448278999e-01;
  constexpr double kQuarterPiLow = 3.06161699786838301793e-17;
  constexpr double kTanEighthPi = 0.41421356237309503;

  const Bits signs = AsBits(y) & kSignBit;
  const DoublePair ax = Abs(x), ay = Abs(y);
  // The angle is folded into the first octant: t = min/max, and above
  // tan(π/8) further to (min − max)/(min + max), π/4 less.
  const Mask steep = ay > ax;
  const DoublePair high = steep ? ay : ax, low = steep ? ax : ay;
  const Mask turned = low > kTanEighthPi * high;
  const DoublePair numerator = turned ? low - high : low;
  DoublePair denominator = turned ? low + high : high;
  denominator = denominator == 0.0 ? DoublePair{1.0, 1.0} : denominator;  // atan2(±0, ±0)
  const DoublePair t = numerator / denominator;
  // The folds undone: the angle is k·π/4 ± atan t, with k and the sign by
  // the octant (x with its sign bit set counts as left of the axis, so that
  // atan2(±0, −0) is ±π).
  const Mask left = (AsBits(x) & kSignBit) != 0;
  const DoublePair one = {1.0, 1.0}, zero = {0.0, 0.0};
  const DoublePair b = turned ? one : zero;
  const DoublePair base = steep ? DoublePair{2.0, 2.0} : (left ? DoublePair{4.0, 4.0} : zero);
  const Mask reversed = steep != left;
  const DoublePair k = reversed ? base - b : base + b;
  const DoublePair u = AsDoubles(AsBits(t) ^ (AsBits(reversed) & kSignBit));
  const DoublePair z = u * u;
  const DoublePair w = z * z;
  const DoublePair s1 = z * (A0 + w * (A2 + w * (A4 + w * (A6 + w * (A8 + w * A10)))));
  const DoublePair s2 = w * (A1 + w * (A3 + w * (A5 + w * (A7 + w * A9))));
  const DoublePair angle = k * kQuarterPiHigh - ((u * (s1 + s2) - k * kQuarterPiLow) - u);
  return AsDoubles(AsBits(angle) | signs);
}

namespace trig_detail {

SineCosinePair SinCosBeyondReduction(DoublePair x) {
  // No angle the engine forms comes this far; such a lane takes the C
  // library's value, the rest the engine's own.
  const Mask large = Abs(x) >= kReducibleLimit;
  DoublePair reducible = x;
  for (int lane = 0; lane < 2; ++lane)
    if (large[lane]) reducible[lane] = 0.0;
  SineCosinePair out = SinCos(reducible);
  for (int lane = 0; lane < 2; ++lane) {
    if (!large[lane]) continue;
    out.sin[lane] = std::sin(x[lane]);
    out.cos[lane] = std::cos(x[lane]);
  }
  return out;
}

}  // namespace trig_detail
}  // namespace tarkon
