// Sunrise and sunset around a moment (centre of the Sun on the mathematical
// horizon, the Sun's place taken once at local mean noon).
#pragma once

#include <span>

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

// The events of one moment, as the arguments above.
struct SunEventsRequest {
  int ayanamsaKind = 1;
  bool dayFlag = false;
  GeoPosition place{};
  double localMjd = 0;
};

// The events of several moments at once, `requests[k]` into `events[k]`
// (as many as there are requests): the same values as one moment at a time,
// with the Suns of two moments computed together.
void ComputeSunEvents(AstroContext& ctx, std::span<const SunEventsRequest> requests, std::span<SunEvents> events);

}  // namespace tarkon
