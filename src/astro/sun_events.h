// Sunrise and sunset around a moment (centre of the Sun on the mathematical
// horizon, the Sun's place taken once at local mean noon).
#pragma once

#include "astro/astro_context.h"
#include "astro/geo_position.h"

namespace tarkon {

// All times are MJD of UT.
struct SunEvents {
  double sunrise = 0;                     // a day moment: that day's; a night moment: the one ending the night
  double sunset = 0;                      // a day moment: that day's; a night moment: the one that began the night
  double vedicDaySunrise = 0;             // the sunrise that begins the Vedic day containing the moment
  double sunLongitudeAtVedicSunrise = 0;  // the Sun's sidereal longitude then, degrees
};

// `dayFlag`: the Sun is above the horizon at the moment (judged on the
// ecliptic by the caller). The Sun's sidereal longitude at the Vedic day's
// sunrise is taken with the ayanamsa of `ayanamsaKind` at that sunrise.
SunEvents ComputeSunEvents(AstroContext& ctx, int ayanamsaKind, bool dayFlag, GeoPosition place, double localMjd);

}  // namespace tarkon
