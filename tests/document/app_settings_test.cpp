#include "document/app_settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace tarkon {
namespace {

TEST(AppSettings, EmptyStoreGivesVladivostokWithLahiriAndTheShortYear) {
  const MemorySettingsStore store;
  const AppSettings s = LoadAppSettings(store);
  EXPECT_EQ(s.currentChartNumber, 1);
  EXPECT_EQ(s.mainPlace.latDeg, 43);
  EXPECT_EQ(s.mainPlace.latMin, 8);
  EXPECT_EQ(s.mainPlace.lonDeg, 131);
  EXPECT_EQ(s.mainPlace.lonMin, 54);
  EXPECT_EQ(s.mainPlace.west, 0);
  EXPECT_EQ(s.mainPlace.south, 0);
  EXPECT_EQ(s.mainPlace.zone, 10.0f);
  EXPECT_EQ(s.mainPlace.region, 0);
  EXPECT_EQ(s.mainPlaceName, "Владивосток");
  EXPECT_EQ(s.dst, 0);
  EXPECT_EQ(s.lmt, 0);
  EXPECT_EQ(s.bc, 0);
  EXPECT_EQ(s.ayanamsa, 1);
  EXPECT_EQ(s.year, 1);
  EXPECT_EQ(s.zoom, 6);
}

// Each stored value is checked as it is read; a value in range passes as it is.
TEST(AppSettings, StoredValuesAreCheckedWhenRead) {
  struct Case {
    const char* name;
    int stored;
    int region;
    int zoom;
    float zone;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"Country", 0, 0, 6, 10.0f},
      {"Country", 9, 9, 6, 10.0f},
      {"Country", 10, 9, 6, 10.0f},     // no such region: "the rest of the world"
      {"Country", -1, 9, 6, 10.0f},     // old charts' "no region"
      {"Zoom", 0, 0, 0, 10.0f},
      {"Zoom", 13, 0, 13, 10.0f},
      {"Zoom", 14, 0, 13, 10.0f},
      {"Zoom", -5, 0, 0, 10.0f},
      {"2xZone", 22, 0, 6, 5.5f},
      {"2xZone", -20, 0, 6, -5.0f},     // a western zone keeps its sign
      {"2xZone", -48, 0, 6, -12.0f},
      {"2xZone", 56, 0, 6, 14.0f},
      {"2xZone", -49, 0, 6, 10.0f},     // not a zone: the default
      {"2xZone", 57, 0, 6, 10.0f},
      {"2xZone", 4000, 0, 6, 10.0f},
  };
  // clang-format on

  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
    MemorySettingsStore store;
    store.WriteInt(c.name, c.stored);
    const AppSettings s = LoadAppSettings(store);
    EXPECT_EQ(s.mainPlace.region, c.region);
    EXPECT_EQ(s.zoom, c.zoom);
    EXPECT_EQ(s.mainPlace.zone, c.zone);
  }
}

// Every other setting outside its field's range gives its default, never a
// value wrapped into the field: GrLat=300 once became 44 and GrLon=-1 255.
TEST(AppSettings, ValuesOutsideTheirRangesGiveTheDefault) {
  struct Case {
    const char* name;
    int stored;
    int expected;  // the field as read
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"GrLat", 89, 89},   {"GrLat", 90, 43},   {"GrLat", 300, 43},   {"GrLat", -1, 43},
      {"MiLat", 59, 59},   {"MiLat", 60, 8},
      {"GrLon", 179, 179}, {"GrLon", 180, 131}, {"GrLon", -1, 131},
      {"MiLon", 0, 0},     {"MiLon", 60, 54},
      {"DST", 1, 1},       {"DST", 2, 0},       {"LMT", -1, 0},       {"BC", 7, 0},
      {"Ayanamsa", 10, 10}, {"Ayanamsa", 11, 1}, {"Ayanamsa", -1, 1},
      {"Year", 2, 2},      {"Year", 3, 1},
      {"Current Chart Number", 0, 0}, {"Current Chart Number", -5, 1},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + "=" + std::to_string(c.stored));
    MemorySettingsStore store;
    store.WriteInt(c.name, c.stored);
    const AppSettings s = LoadAppSettings(store);
    const std::string name = c.name;
    const int read = name == "GrLat"      ? s.mainPlace.latDeg
                     : name == "MiLat"    ? s.mainPlace.latMin
                     : name == "GrLon"    ? s.mainPlace.lonDeg
                     : name == "MiLon"    ? s.mainPlace.lonMin
                     : name == "DST"      ? s.dst
                     : name == "LMT"      ? s.lmt
                     : name == "BC"       ? s.bc
                     : name == "Ayanamsa" ? s.ayanamsa
                     : name == "Year"     ? s.year
                                          : s.currentChartNumber;
    EXPECT_EQ(read, c.expected);
  }
}

TEST(AppSettings, QuarterHourZoneRoundTrips) {
  MemorySettingsStore store;
  store.WriteInt("2xZone", 22);
  AppSettings s = LoadAppSettings(store);
  EXPECT_EQ(s.mainPlace.zone, 5.5f);
  SaveMainPlaceSettings(store, s);
  EXPECT_EQ(store.ReadInt("2xZone"), std::optional<int>(22));

  s.mainPlace.zone = -3.5f;  // Newfoundland: truncated toward zero, sign kept
  SaveMainPlaceSettings(store, s);
  EXPECT_EQ(store.ReadInt("2xZone"), std::optional<int>(-14));
  EXPECT_EQ(LoadAppSettings(store).mainPlace.zone, -3.5f);
}

}  // namespace
}  // namespace tarkon
