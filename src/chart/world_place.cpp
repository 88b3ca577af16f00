/*
 * Turns a world place into a chart record and finds the place again from such a record. The
 * coordinates are cut to whole minutes in one spot, ToMinutes, and the way back passes each exact
 * name match through WorldPlaceRecord, so both directions round alike. The unrounded coordinates
 * then only settle which of several fitting places is nearest.
 */
#include "chart/world_place.h"

#include <algorithm>
#include <cmath>

#include "chart/place_name_text.h"
#include "chart/world_atlas_search.h"

namespace tarkon {
namespace {

struct Angle {
  uint8_t degrees = 0;
  uint8_t minutes = 0;
};

// |degrees| to the nearest minute, held below `limit` degrees (the record's
// 0..89 and 0..179).
Angle ToMinutes(double degrees, int limit) {
  long total = std::lround(std::fabs(degrees) * 60.0);
  // Rounding can reach the limit itself: 89.995 degrees gives 5400 minutes, held to 5399, which is
  // 89 degrees 59 minutes.
  total = std::min(total, static_cast<long>(limit) * 60 - 1);
  return Angle{static_cast<uint8_t>(total / 60), static_cast<uint8_t>(total % 60)};
}

}  // namespace

std::string DescribeWorldPlace(const WorldAtlas& atlas, const WorldPlace& place) {
  const WorldState& state = StateOf(atlas, place);
  std::string text = place.name;
  if (PlaceNameKey(state.name) != PlaceNameKey(place.name)) text += ", " + state.name;
  return text + ", " + CountryOf(atlas, place).name;
}

PlaceRecord WorldPlaceRecord(const WorldAtlas& atlas, const WorldPlace& place, float zone) {
  PlaceRecord record;
  record.region = CountryOf(atlas, place).chartRegion;
  record.name = place.name;
  const Angle lat = ToMinutes(place.latitude, 90);
  const Angle lon = ToMinutes(place.longitude, 180);
  record.latDeg = lat.degrees;
  record.latMin = lat.minutes;
  record.lonDeg = lon.degrees;
  record.lonMin = lon.minutes;
  // The sign is taken from the unrounded value, as Angle has none: -0.004 degrees becomes 0
  // degrees 0 minutes with the south flag set.
  record.south = place.latitude < 0 ? 1 : 0;
  record.west = place.longitude < 0 ? 1 : 0;
  record.zone = zone;
  return record;
}

ZoneHistory WorldPlaceZoneHistory(const WorldAtlas& atlas, const WorldPlace& place, const MomentRecord& moment) {
  return LookUpZoneHistory(TimeZoneOf(atlas, place), moment);
}

std::optional<int> FindWorldPlaceOfChart(const WorldAtlas& atlas, std::string_view placeName,
                                         const PlaceRecord& record) {
  std::optional<int> nearest;
  double nearestDistance = 0;
  // With the whole atlas as the limit, no namesake is cut off before its coordinates are compared.
  for (const WorldPlaceMatch& m : SearchWorldAtlas(atlas, placeName, {}, atlas.places.size())) {
    if (m.rank != WorldMatchRank::kExact) break;
    const WorldPlace& place = atlas.places[m.place];
    const PlaceRecord rounded = WorldPlaceRecord(atlas, place, 0);
    // Whole minutes of arc, both signed as the record's flags say.
    const double dLat = (NorthLatitude(rounded) - NorthLatitude(record)) * 60.0;
    const double dLon = (EastLongitude(rounded) - EastLongitude(record)) * 60.0;
    // The differences are whole minutes, so the half minute only absorbs floating-point error.
    if (std::fabs(dLat) > 0.5 || std::fabs(dLon) > 0.5) continue;
    const double distance = std::hypot(place.latitude - NorthLatitude(record), place.longitude - EastLongitude(record));
    if (!nearest || distance < nearestDistance) {
      nearest = m.place;
      nearestDistance = distance;
    }
  }
  return nearest;
}

}  // namespace tarkon
