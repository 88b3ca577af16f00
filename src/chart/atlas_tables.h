// The atlas rows as constant data: one array of rows per region, in the
// order the place lists show them. Private to the atlas lookup.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "chart/atlas.h"

namespace tarkon {

// One place as stored: the PlaceRecord fields without the region index,
// and the place's time-zone region. The zone is signed, hours east of UT
// (Madrid +1 although it lies west of Greenwich; New York -5).
struct AtlasRow {
  const char* name;
  uint8_t latDeg;
  uint8_t latMin;
  uint8_t lonDeg;
  uint8_t lonMin;
  uint8_t west;   // 1 = western longitude
  uint8_t south;  // 1 = southern latitude
  float zone;
  // The region of the IANA time-zone database whose clock history the place
  // shares ("Europe/Samara"); none for the grid points, which are no place.
  const char* timeZone = nullptr;
};

struct AtlasRegion {
  const char* name;  // the text in the region list
  std::span<const AtlasRow> rows;
};

// Regions "Россия" .. "Остальной мир", indexed by the place record's region.
extern const std::array<AtlasRegion, kAtlasRegionCount> kAtlasRegions;

}  // namespace tarkon
