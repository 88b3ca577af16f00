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

namespace {

// The arguments of the two leading terms of the nutation in longitude,
// radians: the mean longitude of the Moon's ascending node and twice the
// Sun's mean longitude.
DoublePair NutationArguments(double T) {
  const double node = MeanLunarNodeLongitude(T);
  const double sun = (1009677.85 + (129602771.27 + 1.089 * T) * T) / 3600.0;
  return DoublePair{node * kRadiansPerDegree, 2.0 * sun * kRadiansPerDegree};
}

// Precession since J2000.0 plus the nutation in longitude, so the ayanamsa
// matches longitudes of the true equinox of date.
double AyanamsaFrom(int system, double T, const SineCosinePair& nutation) {
  const double arcsec = (5027.86 + 1.11 * T) * T - 17.23 * nutation.sin[0] - 1.27 * nutation.sin[1];
  return kEpochConstant[system] + arcsec / 3600.0;
}

}  // namespace

double AyanamsaDegrees(int index, double T) {
  const int system = EffectiveAyanamsaIndex(index);
  if (system == 0) return 0.0;
  return AyanamsaFrom(system, T, SinCos(NutationArguments(T)));
}

void AyanamsaDegreesAtTwoMoments(int index, double first, double second, double& atFirst, double& atSecond) {
  const int system = EffectiveAyanamsaIndex(index);
  if (system == 0) {
    atFirst = atSecond = 0.0;
    return;
  }
  SineCosinePair n1, n2;
  SinCos(NutationArguments(first), NutationArguments(second), n1, n2);
  atFirst = AyanamsaFrom(system, first, n1);
  atSecond = AyanamsaFrom(system, second, n2);
}

}  // namespace tarkon
