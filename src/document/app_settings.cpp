#include "document/app_settings.h"

#include <algorithm>

#include "chart/atlas.h"

namespace tarkon {
namespace {

uint8_t Byte(int value) { return static_cast<uint8_t>(value); }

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
  auto readInt = [&](const char* name, int fallback) { return store.ReadInt(name).value_or(fallback); };
  s.currentChartNumber = readInt("Current Chart Number", s.currentChartNumber);
  s.mainPlace.latDeg = Byte(readInt("GrLat", s.mainPlace.latDeg));
  s.mainPlace.latMin = Byte(readInt("MiLat", s.mainPlace.latMin));
  s.mainPlace.lonDeg = Byte(readInt("GrLon", s.mainPlace.lonDeg));
  s.mainPlace.lonMin = Byte(readInt("MiLon", s.mainPlace.lonMin));
  s.mainPlace.west = Byte(readInt("EW", s.mainPlace.west) != 0);
  s.mainPlace.south = Byte(readInt("NS", s.mainPlace.south) != 0);
  int quarterHours = readInt("2xZone", kDefaultQuarterHours);
  if (quarterHours < kLowestQuarterHours || quarterHours > kHighestQuarterHours) quarterHours = kDefaultQuarterHours;
  s.mainPlace.zone = static_cast<float>(quarterHours * 0.25);
  s.mainPlace.region = readInt("Country", s.mainPlace.region);
  if (s.mainPlace.region < 0 || s.mainPlace.region > kRestOfTheWorldRegion) s.mainPlace.region = kRestOfTheWorldRegion;
  s.mainPlaceName = store.ReadText("Main Place").value_or(s.mainPlaceName);
  s.dst = readInt("DST", s.dst);
  s.lmt = readInt("LMT", s.lmt);
  s.bc = readInt("BC", s.bc);
  s.ayanamsa = readInt("Ayanamsa", s.ayanamsa);
  s.year = readInt("Year", s.year);
  s.zoom = std::clamp(readInt("Zoom", s.zoom), 0, kLastZoomStep);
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
