#include "document/present_moment.h"

#include "astro/time_zone.h"
#include "chart/chart_record.h"
#include "chart/place_time_zone.h"
#include "chart/zone_at_instant.h"

namespace tarkon {
namespace {

// The clock time by the place's clock history, if the place has one.
std::optional<PresentMoment> ByTimeZoneHistory(const AppSettings& s, std::time_t ut) {
  const std::optional<PlaceTimeZone> zone = FindPlaceTimeZone(s.mainPlaceName, s.mainPlace);
  if (!zone || zone->timeZone.empty()) return std::nullopt;
  const ClockAtInstant clock = ReadClockAt(zone->timeZone, ut);
  if (clock.error != ZoneLookupError::kNone) return std::nullopt;
  PresentMoment present{clock.civil, s.mainPlace};
  present.moment.dst = clock.choices.dst ? 1 : 0;
  present.moment.lmt = clock.choices.lmt ? 1 : 0;
  // Before standard time only the mean-time choice tells the clocks; the
  // zone stays the place's, right again should LMT be switched off.
  if (!clock.choices.lmt) present.place.zone = clock.choices.zone;
  return present;
}

}  // namespace

PresentMoment PresentMomentAtMainPlace(const AppSettings& s, std::time_t ut) {
  if (std::optional<PresentMoment> present = ByTimeZoneHistory(s, ut)) return *std::move(present);
  const double offset = ResolveZoneHours(s.mainPlace.zone, s.dst != 0, s.lmt != 0, EastLongitude(s.mainPlace));
  PresentMoment present{CivilMomentAt(ut, offset), s.mainPlace};
  present.moment.dst = s.dst;
  present.moment.lmt = s.lmt;
  return present;
}

}  // namespace tarkon
