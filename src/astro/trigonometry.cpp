#include "astro/trigonometry.h"

#include "astro/trigonometry_kernels.h"

namespace tarkon {

// The sines and cosines of two angles in radians.
SineCosinePair SinCos(DoublePair x) {
  using namespace trig_detail;  // NOLINT(google-build-using-namespace)
  const Mask large = Abs(x) >= kReducibleLimit;
  if (__builtin_expect(large[0] | large[1], 0)) return SinCosBeyondReduction(x);
  SineCosinePair out;
  SinCosReducible(x, out.sin, out.cos);
  return out;
}

// The arc tangents of y/x of two pairs in (−π, π], with the quadrant of (x, y)
// and the signs of zeros as the C library's atan2 has them. Finite arguments,
// or one infinite with the other finite.
DoublePair Atan2(DoublePair y, DoublePair x) { return trig_detail::Atan2Kernel(y, x); }

void SinCos(DoublePair a, DoublePair b, SineCosinePair& first, SineCosinePair& second) {
  if (trig_detail::HasAvx2()) {
    trig_detail::SinCosFourAvx2(a, b, first, second);
  } else {
    trig_detail::SinCosFourPortable(a, b, first, second);
  }
}

void Atan2(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb, DoublePair& first, DoublePair& second) {
  if (trig_detail::HasAvx2()) {
    trig_detail::Atan2FourAvx2(ya, xa, yb, xb, first, second);
  } else {
    trig_detail::Atan2FourPortable(ya, xa, yb, xb, first, second);
  }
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

bool HasAvx2() { return __builtin_cpu_supports("avx2"); }

}  // namespace trig_detail
}  // namespace tarkon
