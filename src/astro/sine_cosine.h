// The sine and the cosine of one angle together; the compiler turns the pair
// into one library call.
#pragma once

#include <cmath>

namespace tarkon {

struct SineCosine {
  double sin = 0;
  double cos = 1;
};

inline SineCosine SinCos(double x) { return {std::sin(x), std::cos(x)}; }
inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }

}  // namespace tarkon
