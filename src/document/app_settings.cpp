#include "document/app_settings.h"

#include <algorithm>
#include <climits>

#include "astro/ayanamsa.h"
#include "astro/calendar.h"
#include "chart/atlas.h"

namespace tarkon {
namespace {

uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

// A stored value within lo..hi, else the default: a setting edited by hand or
// left by another program is never used outside its field's range.
int InRange(int value, int lo, int hi, int fallback) { return value < lo || value > hi ? fallback : value; }

// The ranges a stored value is checked against when read: a region index of
// the atlas (anything else is "Остальной мир"), the zoom steps of the view,
// and a signed zone of -12..+14 hours in quarter hours.
constexpr int kLastZoomStep = 13;
constexpr int kLowestQuarterHours = -48;
constexpr int kHighestQuarterHours = 56;
constexpr int kDefaultQuarterHours = 40;

}  // namespace

AppSettings DefaultAppSettings() {
  AppSettings s;
  s.mainPlace.region = 0;
  s.mainPlace.latDeg = 43;
  s.mainPlace.latMin = 8;
  s.mainPlace.lonDeg = 131;
  s.mainPlace.lonMin = 54;
  s.mainPlace.zone = 10.0f;
  s.mainPlaceName = "Владивосток";
  return s;
}

AppSettings LoadAppSettings(const SettingsStore& store) {
  AppSettings s = DefaultAppSettings();
  auto read = [&](const char* name, int lo, int hi, int fallback) {
    return InRange(store.ReadInt(name).value_or(fallback), lo, hi, fallback);
  };
  s.currentChartNumber = read("Current Chart Number", 0, INT_MAX, s.currentChartNumber);
  s.mainPlace.latDeg = Byte(read("GrLat", 0, 89, s.mainPlace.latDeg));
  s.mainPlace.latMin = Byte(read("MiLat", 0, 59, s.mainPlace.latMin));
  s.mainPlace.lonDeg = Byte(read("GrLon", 0, 179, s.mainPlace.lonDeg));
  s.mainPlace.lonMin = Byte(read("MiLon", 0, 59, s.mainPlace.lonMin));
  s.mainPlace.west = Byte(store.ReadInt("EW").value_or(s.mainPlace.west) != 0);
  s.mainPlace.south = Byte(store.ReadInt("NS").value_or(s.mainPlace.south) != 0);
  const int quarterHours = read("2xZone", kLowestQuarterHours, kHighestQuarterHours, kDefaultQuarterHours);
  s.mainPlace.zone = static_cast<float>(quarterHours * 0.25);
  // An unknown region is the rest of the world, as a chart's is.
  s.mainPlace.region =
      InRange(store.ReadInt("Country").value_or(s.mainPlace.region), 0, kRestOfTheWorldRegion, kRestOfTheWorldRegion);
  s.mainPlaceName = store.ReadText("Main Place").value_or(s.mainPlaceName);
  s.dst = read("DST", 0, 1, s.dst);
  s.lmt = read("LMT", 0, 1, s.lmt);
  s.bc = read("BC", 0, 1, s.bc);
  s.ayanamsa = read("Ayanamsa", 0, kAyanamsaCount - 1, s.ayanamsa);
  s.year = read("Year", 0, kYearKindCount - 1, s.year);
  s.zoom = std::clamp(store.ReadInt("Zoom").value_or(s.zoom), 0, kLastZoomStep);
  return s;
}

void SaveMainPlaceSettings(SettingsStore& store, const AppSettings& s) {
  store.WriteInt("GrLat", s.mainPlace.latDeg);
  store.WriteInt("MiLat", s.mainPlace.latMin);
  store.WriteInt("GrLon", s.mainPlace.lonDeg);
  store.WriteInt("MiLon", s.mainPlace.lonMin);
  store.WriteInt("EW", s.mainPlace.west);
  store.WriteInt("NS", s.mainPlace.south);
  store.WriteInt("2xZone", static_cast<int>(s.mainPlace.zone * 4.0f));
  store.WriteInt("Country", s.mainPlace.region);
  store.WriteText("Main Place", s.mainPlaceName);
  store.WriteInt("DST", s.dst);
  store.WriteInt("LMT", s.lmt);
  store.WriteInt("BC", s.bc);
  store.WriteInt("Ayanamsa", s.ayanamsa);
  store.WriteInt("Year", s.year);
  store.WriteInt("Zoom", s.zoom);
}

void SaveChartCounter(SettingsStore& store, int counter) { store.WriteInt("Current Chart Number", counter); }

}  // namespace tarkon
