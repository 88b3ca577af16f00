// The moments the limbs of the panchanga change, solved on the engine's
// positions of the Sun and the Moon.
#pragma once

#include "astro/astro_context.h"

namespace tarkon {

// Sidereal longitudes in degrees [0, 360).
struct SunMoonLongitudes {
  double sun = 0;
  double moon = 0;
};

// The panchanga's one call of the engine: the sidereal longitudes of the Sun
// and the Moon at UT MJD `utMjd` in the ayanamsa system `ayanamsaKind`.
SunMoonLongitudes SiderealSunMoon(AstroContext& ctx, double utMjd, int ayanamsaKind);

// The quantity whose steps a limb counts: the Moon's lead over the Sun
// (tithi, karana), the Moon's longitude (nakshatra), the sum of the two
// longitudes (yoga). Each grows steadily, by 10.7° to 16.5° a day.
enum class LimbQuantity { kElongation, kMoonLongitude, kLongitudeSum };

// The quantity in degrees [0, 360).
double LimbQuantityValue(LimbQuantity quantity, const SunMoonLongitudes& at);

// The moment (UT MJD) at which `quantity` passes `boundDeg` nearest the
// moment `utMjd`, at which the positions were `atMoment`: the last passage
// before it when the quantity is past the bound then, else the next one.
// The bound is taken to lie within one step (13°20') of the quantity at
// `utMjd`, so the passage lies within two days of it. `dailyRate`, the
// quantity's growth a day at `utMjd` (degrees), gives the first guess; a rate
// outside 10..17 takes the quantity's mean rate instead. Solved to well under
// a second (about a millisecond).
double LimbCrossing(AstroContext& ctx, int ayanamsaKind, LimbQuantity quantity, double boundDeg, double utMjd,
                    const SunMoonLongitudes& atMoment, double dailyRate);

}  // namespace tarkon
