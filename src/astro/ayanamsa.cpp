#include "astro/ayanamsa.h"

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// The ayanamsa at J2000.0 less its nutation, by system index. All systems
// share one precession rate and differ only by this constant; index 0, the
// tropical zodiac, has none.
// clang-format off
constexpr double kEpochConstant[kAyanamsaCount] = {
    0.0,          // 0 tropical
    23.85686461,  // 1 Lahiri (Chitrapaksha)
    22.40686461,  // 2 Raman
    23.75536461,  // 3 Krishnamurti (KP)
    20.05242017,  // 4 Usha-Shashi
    20.876944,    // 5 Sri Yukteswar
    24.74853127,  // 6 Fagan
    23.47992016,  // 7 Deva-datta
    22.899444,    // 8 Sundara Rajan
    23.13186461,  // 9 mean of Lahiri and Raman
    20.569722,    // 10 Shil Ponde
};
// clang-format on

}  // namespace

int EffectiveAyanamsaIndex(int index) { return index >= 0 && index < kAyanamsaCount ? index : 1; }

double AyanamsaDegrees(int index, double T) {
  const int system = EffectiveAyanamsaIndex(index);
  if (system == 0) return 0.0;
  // Mean longitude of the Moon's ascending node and of the Sun, degrees: the
  // arguments of the two leading terms of the nutation in longitude.
  const double node = MeanLunarNodeLongitude(T);
  const double sun = (1009677.85 + (129602771.27 + 1.089 * T) * T) / 3600.0;
  // Precession since J2000.0 plus the nutation in longitude, so the ayanamsa
  // matches longitudes of the true equinox of date.
  const SineCosinePair nutation = SinCos(DoublePair{node * kRadiansPerDegree, 2.0 * sun * kRadiansPerDegree});
  const double arcsec = (5027.86 + 1.11 * T) * T - 17.23 * nutation.sin[0] - 1.27 * nutation.sin[1];
  return kEpochConstant[system] + arcsec / 3600.0;
}

}  // namespace tarkon
