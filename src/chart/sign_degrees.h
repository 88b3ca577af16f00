// Degrees gone in the sign by a longitude, as std::fmod(longitude, 30.0)
// gives them, to the bit, without the library call for a longitude of
// [0, 360): the longitude less its whole signs is exact there (the signs'
// 30·n is a small whole number and the difference needs no more bits than
// the longitude has). A longitude outside that range, which only a damaged
// record holds, takes the library call.
#pragma once

#include <cmath>

namespace tarkon {

// The library call, kept out of the way of the common path.
[[gnu::noinline, gnu::cold]] inline double DegreesInSignOutsideTheCircle(double longitude) {
  return std::fmod(longitude, 30.0);
}

inline double DegreesInSign(double longitude) {
  if (!(longitude >= 0.0 && longitude < 360.0)) [[unlikely]]
    return DegreesInSignOutsideTheCircle(longitude);
  return longitude - 30.0 * static_cast<int>(static_cast<unsigned>(longitude) / 30u);
}

}  // namespace tarkon
