// A world place in a chart: the place record it fills, its clock history at
// the chart's moment, and the world place a saved chart was made for (a chart
// file keeps the place name and the coordinates, nothing else of the atlas).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chart/chart_record.h"
#include "chart/world_atlas.h"
#include "chart/zone_history.h"

namespace tarkon {

// The place as a list shows it: "Кировск, Мурманская область, Россия"
// (Windows-1251). A state named as its place ("Москва, Москва") is left out.
std::string DescribeWorldPlace(const WorldAtlas& atlas, const WorldPlace& place);

// The chart's place of a world place: the coordinates to the nearest whole
// minute (the record keeps no finer), the hemisphere flags, the region of
// the built-in atlas by the place's country, its Russian name, and `zone`
// (signed, east of UT positive), which the clock history gives
// (WorldPlaceZoneHistory) with the DST and LMT choices of the moment.
PlaceRecord WorldPlaceRecord(const WorldAtlas& atlas, const WorldPlace& place, float zone);

// What the clocks of the place read at the civil moment, with the record's
// zone, DST and LMT choices.
ZoneHistory WorldPlaceZoneHistory(const WorldAtlas& atlas, const WorldPlace& place, const MomentRecord& moment);

// The world place of a chart: a place whose Russian or Latin name (or alias)
// is `placeName` and whose coordinates round to those of `record`; the
// nearest of several. Nothing when the name or the coordinates were changed.
std::optional<int> FindWorldPlaceOfChart(const WorldAtlas& atlas, std::string_view placeName,
                                         const PlaceRecord& record);

}  // namespace tarkon
