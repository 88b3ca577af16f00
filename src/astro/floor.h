// floor and the fractional part without a library call: the engine reduces
// angles hundreds of times per chart, and on baseline x86-64 std::floor is a
// function call.
#pragma once

#include <cmath>
#include <cstdint>

namespace tarkon {

// Exactly std::floor for every finite x (a double of magnitude 2^52 or more
// is already whole); NaN and infinities pass through.
inline double Floor(double x) {
  if (!(std::fabs(x) < 4503599627370496.0)) return x;
  const double t = static_cast<double>(static_cast<int64_t>(x));
  return t > x ? t - 1.0 : t;
}

// x − floor(x), in [0, 1). For a tiny negative x the difference rounds to
// exactly 1; that is one whole revolution, so it is returned as 0 and every
// reduced angle stays below a full circle.
inline double Frac(double x) {
  const double f = x - Floor(x) + 0.0;  // + 0.0: no negative zero
  return f < 1.0 ? f : 0.0;
}

}  // namespace tarkon
