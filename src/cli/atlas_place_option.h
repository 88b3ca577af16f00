// --atlas NAME (and --transit-atlas): a place of the built-in atlas, looked
// for first, or of the world atlas (its Russian, Latin and former names),
// narrowed by --country and --state. --region keeps its meaning, the region
// 0..9 of the built-in atlas; --country or --state ask for the world atlas.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The options that name the place, as given (UTF-8).
struct AtlasPlaceQuery {
  std::string name;
  std::optional<std::string> region, country, state;
};

struct AtlasPlace {
  // Coordinates, hemisphere flags and region (a world place's by its
  // country); the zone of a row of the built-in atlas (a world place has
  // none of its own: it is 0 here, see StandardZoneAt).
  PlaceRecord place;
  std::string name;      // the place name a chart takes (Windows-1251)
  std::string label;     // as messages and the zone command name it (Windows-1251)
  std::string timeZone;  // the IANA region; empty for a grid point of the atlas
  bool world = false;
};

// The place the options name (`prefix` "--" or "--transit-"). A name of the
// built-in atlas in several regions needs --region (the message lists them);
// a name of several world places is refused with up to ten of them and the
// options that pick each. Throws UsageError.
AtlasPlace FindAtlasPlace(const std::string& prefix, const AtlasPlaceQuery& query);

// The standard offset (summer time not counted) the clocks of `timeZone`
// kept at the civil moment: the zone a world place gives a chart, as a row of
// the built-in atlas gives its standard zone. Throws UsageError naming
// `option` when the time-zone database cannot tell.
float StandardZoneAt(const std::string& option, const AtlasPlace& place, const MomentRecord& moment);

}  // namespace tarkon
