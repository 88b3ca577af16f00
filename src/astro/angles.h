// π and the factors between degrees, radians and arc-seconds, for every layer.
//
// Each site of the engine keeps the arithmetic it has always computed with:
// multiplying by kRadiansPerDegree and dividing by kDegreesPerRadian give the
// same angle but may differ in the last bit, and a chart is reproduced to the
// last bit, so the factors are offered as they are rather than as one
// conversion function.
#pragma once

#include <numbers>

namespace tarkon {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;
inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Arc-seconds per radian as the lunar theory and the nutation series are
// written with it: rounded to 206264.8062 (the exact value is 206264.80625).
inline constexpr double kArcsecondsPerRadian = 206264.8062;

}  // namespace tarkon
