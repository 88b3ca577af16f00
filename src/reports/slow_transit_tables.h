// The fixed tables of the slow transits: the sign changes of Saturn and
// Jupiter from 2011 to 2030, retrograde returns included, and the Sun's
// yearly round through the signs. Each row is its printed line and the sign
// it is about.
#pragma once

#include <array>

namespace tarkon {

struct SlowTransitRow {
  int sign;          // 1 = Aries .. 12 = Pisces
  const char* text;  // the printed line
};

extern const std::array<SlowTransitRow, 17> kSaturnTransitRows;
extern const std::array<SlowTransitRow, 34> kJupiterTransitRows;
extern const std::array<SlowTransitRow, 12> kSunTransitRows;

}  // namespace tarkon
