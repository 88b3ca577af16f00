/*
 * Answers atlas queries straight from the constant region tables, keeping no state of its own.
 * Every index is checked before a table is touched, and a bad one yields an empty value instead of
 * an error.
 */
#include "chart/atlas.h"

#include "chart/atlas_tables.h"

namespace tarkon {

namespace {

bool IsRegion(int region) { return region >= 0 && region < kAtlasRegionCount; }

}  // namespace

int RegionCount() { return kAtlasRegionCount; }

const char* RegionName(int region) { return IsRegion(region) ? kAtlasRegions[region].name : ""; }

int RegionRowCount(int region) { return IsRegion(region) ? static_cast<int>(kAtlasRegions[region].rows.size()) : 0; }

PlaceRecord RegionRow(int region, int row) {
  // This covers a bad region too: its row count is 0, so no row passes.
  if (row < 0 || row >= RegionRowCount(region)) return PlaceRecord{};
  const AtlasRow& stored = kAtlasRegions[region].rows[row];
  PlaceRecord place;
  place.region = region;
  place.name = stored.name;
  place.latDeg = stored.latDeg;
  place.latMin = stored.latMin;
  place.lonDeg = stored.lonDeg;
  place.lonMin = stored.lonMin;
  place.west = stored.west;
  place.south = stored.south;
  place.zone = stored.zone;
  return place;
}

const char* RegionRowTimeZone(int region, int row) {
  if (row < 0 || row >= RegionRowCount(region)) return "";
  // Grid point rows leave this column out, so a null is turned into "" below.
  const char* name = kAtlasRegions[region].rows[row].timeZone;
  return name != nullptr ? name : "";
}

std::optional<int> RegionRowNamed(int region, std::string_view name) {
  for (int row = 0; row < RegionRowCount(region); ++row) {
    // Compares the text, not the pointers.
    if (std::string_view(kAtlasRegions[region].rows[row].name) == name) return row;
  }
  return std::nullopt;
}

}  // namespace tarkon
