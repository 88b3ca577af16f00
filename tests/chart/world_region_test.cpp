// The region of the built-in atlas a chart of a world place gets, by country.
#include "chart/world_region.h"

#include <gtest/gtest.h>

namespace tarkon {
namespace {

TEST(WorldRegion, CountriesGetTheRegionsOfTheBuiltInAtlas) {
  struct Case {
    const char* code;
    int region;
  };
  const Case kCases[] = {
      {"RU", 0}, {"ru", 0},                                                          // Россия
      {"UA", 1}, {"BY", 1}, {"KZ", 1},  {"GE", 1}, {"EE", 1}, {"LT", 1}, {"TM", 1},  // СНГ and the Baltic states
      {"DE", 2}, {"ES", 2}, {"GB", 2},  {"TR", 2}, {"CY", 2}, {"IS", 2}, {"XK", 2},  // Европа
      {"IN", 3},                                                                     // Индия
      {"CN", 4}, {"HK", 4},                                                          // Китай
      {"JP", 5}, {"IL", 5}, {"TW", 5},  {"AF", 5}, {"SG", 5},                        // Азия
      {"US", 6},                                                                     // США
      {"CA", 7}, {"MX", 7}, {"BR", 7},  {"AR", 7}, {"PR", 7}, {"GL", 7},             // Америка
      {"EG", 8}, {"ZA", 8}, {"MA", 8},  {"RE", 8},                                   // Африка
      {"AU", 9}, {"NZ", 9}, {"FJ", 9},  {"GU", 9}, {"AQ", 9},                        // Остальной мир
      {"", 9},   {"R", 9},  {"RUS", 9}, {"ZZ", 9},
  };
  for (const Case& c : kCases) EXPECT_EQ(ChartRegionOfCountry(c.code), c.region) << c.code;
}

}  // namespace
}  // namespace tarkon
