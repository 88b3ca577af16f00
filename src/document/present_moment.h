// The present moment at the main place: the civil date and clock time there
// now, whatever the time zone of the machine, and the zone, summer-time and
// mean-time choices that give it. A new chart and the current transit take
// it, in the desktop program and on the command line alike.
#pragma once

#include <ctime>

#include "chart/chart_record.h"
#include "document/app_settings.h"

namespace tarkon {

struct PresentMoment {
  // The date and clock time, the DST and LMT choices; always AD. The weekday
  // is left for the computation.
  MomentRecord moment;
  // The main place with the zone the clocks keep now (signed).
  PlaceRecord place;
};

// The clocks of the main place at `ut` (seconds since 1970 UT). Where the
// main place is a place of the built-in or of the world atlas (found from its
// name, region and coordinates), its time-zone history tells the clock time
// and, from the same reading, the zone, DST and LMT, so settings stored in
// another season or before a change of the place's clocks do not matter.
// Otherwise (a place typed by hand, a grid point, no time-zone database) the
// stored zone with the settings' DST and LMT choices: UT + zone, one hour
// more with DST, the meridian's mean time with LMT.
PresentMoment PresentMomentAtMainPlace(const AppSettings& settings, std::time_t ut);

}  // namespace tarkon
