// --auto-zone: the zone, summer time and mean time of a place of the built-in
// or the world atlas from its clock history (the time-zone database) at the
// moment's date and time.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "chart/zone_history.h"
#include "cli/birth_options.h"

namespace tarkon {

// The time-zone region whose history --auto-zone reads, and the place's name
// for its messages (UTF-8).
struct ZoneSource {
  std::string timeZone;  // empty for a grid point of the atlas
  std::string placeName;
};

// Sets the zone of `place` and the DST and LMT choices of `m` from the
// history of `source` at the moment's date and time ("--" or "--transit-" as
// `prefix`). Throws UsageError when it is combined with the options it sets,
// when the place is not an atlas place (no source), or when the clock time
// was skipped or shown twice by a change of the clocks (the message names
// both answers).
void ApplyAutoZone(const std::string& prefix, const std::optional<ZoneSource>& source, const MomentOptions& mo,
                   const PlaceOptions& po, MomentRecord& m, PlaceRecord& place);

// --auto-zone on a chart's own place (a chart file's): the place found again
// from its name, region and coordinates (FindPlaceTimeZone). Throws as
// ApplyAutoZone does.
void ApplyAutoZoneToChartPlace(const std::string& prefix, const std::string& placeName, MomentRecord& m,
                               PlaceRecord& place);

// Throws UsageError naming `option` when the history could not be read: the
// place has no time-zone region, the database lacks it or is not installed.
void CheckZoneLookUp(const std::string& option, const ZoneHistory& history, const std::string& placeName);

}  // namespace tarkon
