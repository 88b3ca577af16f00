// The built-in atlas of places: ten regions of places with their
// coordinates and standard zones, which the data-entry dialogs offer.
// Lookup is by index only.
#pragma once

#include <optional>
#include <string_view>

#include "chart/chart_record.h"

namespace tarkon {

inline constexpr int kAtlasRegionCount = 10;
// The region a document with no valid region opens on: "Остальной мир".
inline constexpr int kRestOfTheWorldRegion = 9;

// 10.
int RegionCount();
// The region's name in the region list ("Россия" .. "Остальной мир"); "" outside 0..9.
const char* RegionName(int region);
// The number of places in a region (252, 57, 30, …); 0 outside 0..9.
int RegionRowCount(int region);
// One place: name, coordinates, hemisphere flags and its signed standard
// zone (east of UT positive); the region field holds the region index. An
// index outside the atlas gives an empty record.
PlaceRecord RegionRow(int region, int row);
// The region of the IANA time-zone database whose clock history the place
// shares ("Europe/Moscow", "America/New_York"); "" for the grid points and
// outside the atlas. Not part of the place record nor of chart files.
const char* RegionRowTimeZone(int region, int row);
// The row of a region whose name is `name` exactly (Windows-1251), as the
// entry forms find the row of a place; the first of two; nothing outside 0..9.
std::optional<int> RegionRowNamed(int region, std::string_view name);

}  // namespace tarkon
