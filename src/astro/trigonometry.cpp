#include "astro/trigonometry.h"

namespace tarkon::trig_detail {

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

}  // namespace tarkon::trig_detail
