/*
 * Turns degrees, minutes and a hemisphere flag into signed decimal degrees, east and north
 * positive: 37° 30' with `west` set gives -37.5.
 */
#include "chart/chart_record.h"

namespace tarkon {

double EastLongitude(const PlaceRecord& place) {
  const double lon = place.lonDeg + place.lonMin / 60.0;
  return place.west ? -lon : lon;
}

double NorthLatitude(const PlaceRecord& place) {
  const double lat = place.latDeg + place.latMin / 60.0;
  return place.south ? -lat : lat;
}

GeoPosition GeoPositionOf(const PlaceRecord& place) { return {EastLongitude(place), NorthLatitude(place)}; }

}  // namespace tarkon
