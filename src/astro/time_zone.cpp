#include "astro/time_zone.h"

namespace tarkon {

double SignEnteredZone(double entered, bool hasExplicitSign, bool west) {
  // A western place's zone is commonly typed as a plain number of hours
  // behind UT; only an explicit "+" puts a western place's clocks ahead of UT.
  if (!hasExplicitSign && west && entered > 0) return -entered;
  // "-0" is Greenwich time like "0": kept without the sign, so no text of
  // the chart reads "Zone:-0".
  if (entered == 0) return 0.0;
  return entered;
}

double ResolveZoneHours(double storedZone, bool dst, bool lmt, double eastLongitudeDeg) {
  // Local mean time: the clock of the place's own meridian, 15° per hour;
  // summer time does not apply to it.
  if (lmt) return eastLongitudeDeg / 15.0;
  // Summer time moves the clocks one hour ahead of the zone, east or west.
  return dst ? storedZone + 1.0 : storedZone;
}

}  // namespace tarkon
