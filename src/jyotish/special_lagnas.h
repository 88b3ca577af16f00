// The special lagnas (bhava, hora, ghati and sri lagna) and the upagrahas
// tied to the eight parts of the day or the night: Mandi and Gulika (Saturn's
// part), Kala (the Sun's), Mrityu (Mars's), Arthaprahara (Mercury's) and
// Yamaghantaka (Jupiter's).
#pragma once

#include "astro/astro_context.h"
#include "astro/geo_position.h"
#include "astro/sun_events.h"
#include "chart/chart_record.h"

namespace tarkon {

// The weekday (0 = Sunday) of the Vedic day containing a moment. The Vedic
// day begins at sunrise, so a night moment before local noon (after
// midnight) belongs to the previous civil weekday.
int VedicWeekday(int weekday, int dayFlag, double localMjd);

// The daytime (sunrise to sunset) or the night-time (sunset to sunrise) in
// which a moment falls, divided into eight equal parts.
struct EightParts {
  double start = 0;    // UT MJD of the start of the first part
  double length = 0;   // days, the whole daytime or night-time
  int firstRuler = 0;  // weekday of the planet ruling the first part
};

// By day the first part belongs to the lord of the Vedic weekday; by night to
// the lord of the fifth weekday from it.
EightParts DivideDayOrNight(const SunEvents& events, int dayFlag, int vedicWeekday);

// The part 0..7 ruled by the planet of weekday `planetWeekday` (Sun 0 ..
// Saturn 6): the parts follow the weekday order from the first ruler up to
// Saturn, then one part without a planet, then from Sunday on.
int PartOfPlanet(const EightParts& parts, int planetWeekday);

// Writes placement `placement` (0 the transit, 1 the natal chart) of bodies
// 13..18 (BL, HL, GL, SL, Md, Gk) for the moment at the place, with its sun
// events and day flag, and, for the natal chart only, the longitudes of
// special-point records 11..14 (Kala, Mrityu, Arthaprahara, Yamaghantaka),
// which are kept for the natal moment alone. Of the moment only its derived
// fields are read: the local MJD, the zone and the weekday. Sri lagna reads
// the Moon's and the lagna's longitudes of the same placement. Every rising
// point is taken with the chart's ayanamsa of its own moment.
void ComputeSpecialLagnas(CTKDoc& doc, AstroContext& ctx, const SunEvents& events, int dayFlag, int placement,
                          GeoPosition place, const MomentRecord& moment);

}  // namespace tarkon
