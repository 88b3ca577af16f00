// A place on the Earth as the engine takes it.
#pragma once

namespace tarkon {

// Geographic coordinates in signed degrees: east longitude (west negative)
// and north latitude (south negative). One record, so that the two cannot be
// swapped in a call.
struct GeoPosition {
  double eastLongitude = 0;
  double northLatitude = 0;
};

}  // namespace tarkon
