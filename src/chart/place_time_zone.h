// The time-zone region of a chart's place, found again from what the chart
// keeps of it: the region index, the place name and the coordinates. A place
// of the built-in atlas is its row of that name in the region; a place of the
// world atlas is the place of that name whose coordinates round to the
// record's (a chart file keeps nothing else of it). A place typed by hand
// has none.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_record.h"

namespace tarkon {

struct PlaceTimeZone {
  // The IANA region ("Europe/Moscow"); empty for a grid point of the
  // built-in atlas ("50п0_30e0_3z"), which is no place.
  std::string timeZone;
};

// The built-in atlas first, then the world atlas (built on first use).
// Nothing for a name neither atlas holds at those coordinates.
std::optional<PlaceTimeZone> FindPlaceTimeZone(std::string_view placeName, const PlaceRecord& record);

}  // namespace tarkon
