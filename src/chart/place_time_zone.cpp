#include "chart/place_time_zone.h"

#include "chart/atlas.h"
#include "chart/place_name_text.h"
#include "chart/world_atlas.h"
#include "chart/world_place.h"

namespace tarkon {

std::optional<PlaceTimeZone> FindPlaceTimeZone(std::string_view placeName, const PlaceRecord& record) {
  if (const std::optional<int> row = RegionRowNamed(record.region, placeName)) {
    return PlaceTimeZone{RegionRowTimeZone(record.region, *row)};
  }
  // A name with no letter or digit names no world place; the atlas need not
  // be built to learn that.
  if (PlaceNameKey(placeName).empty()) return std::nullopt;
  const WorldAtlas& atlas = SharedWorldAtlas();
  const std::optional<int> place = FindWorldPlaceOfChart(atlas, placeName, record);
  if (!place) return std::nullopt;
  return PlaceTimeZone{TimeZoneOf(atlas, atlas.places[*place])};
}

}  // namespace tarkon
