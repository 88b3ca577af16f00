// The sixteen settings of the program with their defaults: the main place,
// the options of new charts, the chart counter and the zoom.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "document/settings_store.h"

namespace tarkon {

struct AppSettings {
  int currentChartNumber = 1;  // "Current Chart Number"
  PlaceRecord mainPlace;       // "GrLat" "MiLat" "GrLon" "MiLon" "EW" "NS" "2xZone" "Country"
  std::string mainPlaceName;   // "Main Place"
  int dst = 0;                 // "DST"
  int lmt = 0;                 // "LMT"
  int bc = 0;                  // "BC"
  int ayanamsa = 1;            // "Ayanamsa"
  int year = 1;                // "Year"
  int zoom = 6;                // "Zoom"
};

// The defaults: Vladivostok 43°08′N 131°54′E, zone 10 ("2xZone" 40), region 0,
// Lahiri, the 360-day year, zoom 6, chart counter 1.
AppSettings DefaultAppSettings();

// Every value from the store, its default where the store has none. The main
// place's zone is "2xZone" × 0.25 (signed). Values are checked as they are
// read: a "Country" outside 0..9 becomes 9 ("Остальной мир"), "Zoom" is held
// to 0..13; any other value outside its field's range gives its default:
// "2xZone" -48..56 (a signed zone of -12..+14 hours), "GrLat" 0..89, "GrLon"
// 0..179, "MiLat" and "MiLon" 0..59, "DST", "LMT" and "BC" 0..1, "Ayanamsa"
// 0..10, "Year" 0..2, "Current Chart Number" 0 or more.
AppSettings LoadAppSettings(const SettingsStore& store);

// Writes the main place and the options ("GrLat" .. "Main Place", "DST",
// "LMT", "BC", "Ayanamsa", "Year", "Zoom"); "2xZone" = truncation of zone × 4.
void SaveMainPlaceSettings(SettingsStore& store, const AppSettings& settings);

// Writes the chart counter ("Current Chart Number").
void SaveChartCounter(SettingsStore& store, int counter);

}  // namespace tarkon
