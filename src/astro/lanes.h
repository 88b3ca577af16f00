// The engine's arithmetic written once for one moment or for two at once.
//
// A quantity of the series is a `double` for one moment, or a DoublePair
// holding the same quantity for two moments, one in each lane of an SSE2
// register (the natal moment and the hour before it, whose difference gives
// the motions). Each operation below does in each lane exactly what it does
// for a double — the same IEEE operations in the same order, a choice
// between two values where the one-moment code branches — so a position
// computed beside another moment comes out the same to the last bit as
// computed alone.
#pragma once

#include <cmath>
#include <cstdint>

#include "astro/floor.h"
#include "astro/trigonometry.h"

namespace tarkon::lanes {

template <typename L>
L Splat(double x);
template <>
inline double Splat<double>(double x) {
  return x;
}
template <>
inline DoublePair Splat<DoublePair>(double x) {
  return DoublePair{x, x};
}

// A lane's value, for writing results out: lane 0 of a double is itself.
inline double Lane(double x, int) { return x; }
inline double Lane(DoublePair x, int lane) { return x[lane]; }

// The result of a comparison, lane by lane.
inline bool Less(double a, double b) { return a < b; }
inline trig_detail::Mask Less(DoublePair a, DoublePair b) { return a < b; }
inline bool LessEqual(double a, double b) { return a <= b; }
inline trig_detail::Mask LessEqual(DoublePair a, DoublePair b) { return a <= b; }

// `yes` where the condition holds, `no` elsewhere.
inline double Choose(bool condition, double yes, double no) { return condition ? yes : no; }
inline DoublePair Choose(trig_detail::Mask condition, DoublePair yes, DoublePair no) { return condition ? yes : no; }

inline double Sqrt(double x) { return std::sqrt(x); }
inline DoublePair Sqrt(DoublePair x) { return __builtin_ia32_sqrtpd(x); }

// floor and the fractional part, as floor.h has them for one value: a lane
// below 2^51 in magnitude rounds by the addition of 1.5·2^52 and steps down
// where that rounded up; a larger one (already whole, or NaN) takes the
// one-value path.
inline DoublePair Floor(DoublePair x) {
  constexpr double kShift = 6755399441055744.0;
  const trig_detail::Mask small = trig_detail::Abs(x) < 2251799813685248.0;
  if (__builtin_expect(!(small[0] & small[1]), 0)) return DoublePair{tarkon::Floor(x[0]), tarkon::Floor(x[1])};
  const DoublePair nearest = (x + kShift) - kShift;
  return nearest > x ? nearest - 1.0 : nearest;
}

inline DoublePair Frac(DoublePair x) {
  const DoublePair f = x - Floor(x) + 0.0;
  return f < 1.0 ? f : DoublePair{0.0, 0.0};
}

using tarkon::Floor;
using tarkon::Frac;

// The sine and cosine of one or two angles, as the same kind of value.
template <typename L>
struct SinCosOf {
  L sin;
  L cos;
};
inline SinCosOf<double> SinCosLanes(double x) {
  const SineCosine sc = tarkon::SinCos(x);
  return {sc.sin, sc.cos};
}
inline SinCosOf<DoublePair> SinCosLanes(DoublePair x) {
  const SineCosinePair sc = tarkon::SinCos(x);
  return {sc.sin, sc.cos};
}

using tarkon::Atan2;

// A position in polar form (radius, latitude and longitude in degrees, the
// order of the body record's input) and in Cartesian form.
template <typename L>
struct Polar {
  L radius;
  L latitude;
  L longitude;
};

template <typename L>
struct Vector {
  L x;
  L y;
  L z;
};

// 360·Frac(x / 360): any angle into [0, 360).
template <typename L>
L Reduce360(L degrees) {
  return 360.0 * Frac(degrees / 360.0);
}

}  // namespace tarkon::lanes
