/*
 * Checks the table of places, which is reached by region and row index. Names, row counts and
 * chosen rows are pinned to their indices, so reordering regions or moving a pinned row breaks
 * these tests even when the values stay right. Two sweeps, bounded by RegionCount and
 * RegionRowCount, then hold every row to valid ranges and to a zone that suits its longitude.
 * Indices outside the table must give an empty name, no rows or an empty record. The tests share
 * no state and can run in any order.
 */
#include "chart/atlas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

namespace tarkon {
namespace {

TEST(Atlas, RegionsInListOrderWithTheirRowCounts) {
  struct Case {
    int region;
    const char* name;
    int rows;
  };
  // clang-format off
  const Case kCases[] = {
      {0, "Россия", 252}, {1, "СНГ", 57},     {2, "Европа", 30}, {3, "Индия", 24},
      {4, "Китай", 9},    {5, "Азия", 9},     {6, "США", 10},    {7, "Америка", 9},
      {8, "Африка", 9},   {9, "Остальной мир", 9},
  };
  // clang-format on
  EXPECT_EQ(RegionCount(), 10);
  // Ties the constant to the list order: it must be the index of the last region, 9 in the table
  // above, and has to move if the list changes.
  EXPECT_STREQ(RegionName(kRestOfTheWorldRegion), "Остальной мир");
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.region);
    EXPECT_STREQ(RegionName(c.region), c.name);
    EXPECT_EQ(RegionRowCount(c.region), c.rows);
  }
  // The nearest indices on either side of 0 to 9, and the extremes of int, where arithmetic done
  // before the range check could overflow.
  for (int outside : {-1, 10, INT_MIN, INT_MAX}) {
    EXPECT_STREQ(RegionName(outside), "");
    EXPECT_EQ(RegionRowCount(outside), 0);
  }
}

// Rows whose values users know (the large cities, one per zone across
// Russia), the western places whose zones are signed, and the rows whose
// first published values were another place's.
TEST(Atlas, TellingRowsHoldTheirPlacesValues) {
  // Degrees and minutes are magnitudes, and the hemisphere is in the flags: Rio de Janeiro is
  // 22°54' and 43°12' with west and south both 1. The zone carries its own sign, which need not
  // follow west: Madrid has west 1 and zone 1.
  struct Case {
    int region;
    int row;
    const char* name;
    int latDeg, latMin, lonDeg, lonMin;
    int west, south;
    float zone;
  };
  // clang-format off
  const Case kCases[] = {
      {0, 0, "Москва", 55, 45, 37, 35, 0, 0, 3},
      {0, 1, "Санкт-Петербург", 59, 55, 30, 15, 0, 0, 3},
      {0, 2, "Екатеринбург", 56, 51, 60, 36, 0, 0, 5},
      {0, 3, "Новосибирск", 55, 2, 82, 55, 0, 0, 7},
      {0, 4, "Владивосток", 43, 8, 131, 54, 0, 0, 10},
      {0, 10, "Анадырь", 64, 45, 177, 29, 0, 0, 13},
      {0, 78, "Иркутск", 52, 16, 104, 20, 0, 0, 8},
      {0, 83, "Калининград", 54, 43, 20, 30, 0, 0, 3},
      {0, 114, "Магадан", 59, 34, 150, 48, 0, 0, 11},
      {0, 164, "Петропавловск-Камчатский", 53, 1, 158, 39, 0, 0, 12},
      {0, 180, "Самара", 53, 12, 50, 9, 0, 0, 4},
      {0, 250, "Якутск", 62, 0, 129, 40, 0, 0, 9},
      {0, 251, "Ярославль", 57, 37, 39, 52, 0, 0, 3},
      {1, 0, "Актау", 43, 39, 51, 12, 0, 0, 5},
      {1, 5, "Баку", 40, 23, 49, 51, 0, 0, 4},
      {1, 27, "Киев", 50, 26, 30, 31, 0, 0, 3},
      {1, 33, "Минск", 53, 54, 27, 34, 0, 0, 3},
      {1, 49, "Ташкент", 41, 20, 69, 18, 0, 0, 7},
      {1, 56, "Чимкент", 42, 18, 69, 36, 0, 0, 6},
      {2, 0, "Амстердам", 52, 21, 4, 55, 0, 0, 1},
      {2, 13, "Дублин", 53, 21, 6, 16, 1, 0, 0},
      {2, 15, "Лиссабон", 38, 43, 9, 8, 1, 0, 0},
      {2, 16, "Лондон", 51, 30, 0, 7, 1, 0, 0},
      {2, 17, "Мадрид", 40, 24, 3, 41, 1, 0, 1},
      {2, 29, "Хельсинки", 60, 10, 24, 56, 0, 0, 2},
      {3, 10, "Дели", 28, 40, 77, 13, 0, 0, 5.5f},
      {3, 23, "Чандигарх", 30, 44, 76, 47, 0, 0, 5.5f},
      {4, 0, "Гринвич", 51, 29, 0, 0, 0, 0, 0},
      {4, 3, "50п0_30e0_3z", 50, 0, 30, 0, 0, 0, 3},
      {9, 7, "40п0_75w0_9z", 40, 0, 75, 0, 1, 0, -5},
      {9, 8, "35п0_115w0_9z", 35, 0, 115, 0, 1, 0, -8},
      {6, 0, "Вашингтон", 38, 53, 77, 2, 1, 0, -5},
      {6, 1, "Детройт", 42, 20, 83, 3, 1, 0, -5},
      {6, 2, "Лос-Анжелес", 34, 3, 118, 15, 1, 0, -8},
      {6, 3, "Нью-Йорк", 40, 43, 74, 0, 1, 0, -5},
      {6, 6, "Чикаго", 41, 52, 87, 38, 1, 0, -6},
      {6, 8, "Финикс", 33, 27, 112, 4, 1, 0, -7},
      {6, 9, "Хьюстон", 29, 46, 95, 22, 1, 0, -6},
      {7, 0, "Рио-де-Жанейро", 22, 54, 43, 12, 1, 1, -3},
      {8, 0, "Кейптаун", 33, 55, 18, 25, 0, 1, 2},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const PlaceRecord place = RegionRow(c.region, c.row);
    EXPECT_EQ(place.region, c.region);
    EXPECT_EQ(place.name, c.name);
    EXPECT_EQ(place.latDeg, c.latDeg);
    EXPECT_EQ(place.latMin, c.latMin);
    EXPECT_EQ(place.lonDeg, c.lonDeg);
    EXPECT_EQ(place.lonMin, c.lonMin);
    EXPECT_EQ(place.west, c.west);
    EXPECT_EQ(place.south, c.south);
    // Exact equality is sound here, since whole and half hours such as 5.5 have exact float
    // values.
    EXPECT_EQ(place.zone, c.zone);
  }
}

// "Китай", "Азия" and "Остальной мир" hold Greenwich and the grid of
// reference points; "Америка" and "Африка" hold the same grid led by a city.
TEST(Atlas, ReferenceGridRegionsShareTheirRows) {
  for (int region : {5, 7, 8, 9}) {
    SCOPED_TRACE(region);
    // Regions 7 and 8 have their own city in row 0, so their comparison starts at row 1. The grid
    // rows keep the same index in all these regions, which lets one row number address both sides.
    for (int row = region == 7 || region == 8 ? 1 : 0; row < 9; ++row) {
      const PlaceRecord a = RegionRow(4, row);
      const PlaceRecord b = RegionRow(region, row);
      EXPECT_EQ(b.name, a.name);
      // Position is compared as total minutes, so 50°0' is 3000. With minutes held to 59 at most
      // by the validity test, equal totals mean equal degrees and minutes.
      EXPECT_EQ(b.latDeg * 60 + b.latMin, a.latDeg * 60 + a.latMin);
      EXPECT_EQ(b.lonDeg * 60 + b.lonMin, a.lonDeg * 60 + a.lonMin);
      EXPECT_EQ(b.west, a.west);
      EXPECT_EQ(b.south, a.south);
      EXPECT_EQ(b.zone, a.zone);
    }
  }
}

TEST(Atlas, EveryRowIsAValidPlace) {
  for (int region = 0; region < RegionCount(); ++region) {
    // A new set for each region, because names need to be unique only within one: the grid points
    // repeat under the same names in several regions.
    std::set<std::string> names;
    for (int row = 0; row < RegionRowCount(region); ++row) {
      const PlaceRecord place = RegionRow(region, row);
      SCOPED_TRACE(testing::Message() << region << "/" << row << " " << place.name);
      EXPECT_EQ(place.region, region);
      EXPECT_FALSE(place.name.empty());
      // insert returns false in second when the name is already in the set, so the repeated row
      // itself is the one reported.
      EXPECT_TRUE(names.insert(place.name).second) << "repeated name";
      // Together with the limit of 59 minutes this allows at most 89°59' of latitude and, below,
      // 179°59' of longitude; a place exactly on a pole or on the 180th meridian would fail.
      EXPECT_LE(place.latDeg, 89);
      EXPECT_LE(place.latMin, 59);
      EXPECT_LE(place.lonDeg, 179);
      EXPECT_LE(place.lonMin, 59);
      EXPECT_LE(place.west, 1);
      EXPECT_LE(place.south, 1);
      EXPECT_GE(place.zone, -12);
      EXPECT_LE(place.zone, 14);
      // Zones are whole hours, or half hours in India.
      EXPECT_EQ(place.zone * 2, std::round(place.zone * 2));
    }
  }
}

// A standard zone lies within three hours of the place's mean solar time; a
// row off by more has a swapped hemisphere or another place's zone.
TEST(Atlas, EveryZoneFitsItsLongitude) {
  for (int region = 0; region < RegionCount(); ++region) {
    for (int row = 0; row < RegionRowCount(region); ++row) {
      const PlaceRecord place = RegionRow(region, row);
      SCOPED_TRACE(testing::Message() << region << "/" << row << " " << place.name);
      // The Sun moves 15 degrees an hour, and western longitudes count as negative. Anadyr at
      // 177°29' E gives 11.83 against its zone 13, well within the limit. A swapped hemisphere at
      // 75° W would be 10 hours off, but near Greenwich it goes unnoticed: London's 0°7' passes
      // with either sign.
      EXPECT_NEAR(place.zone, EastLongitude(place) / 15.0, 3.0);
    }
  }
}

TEST(Atlas, IndicesOutsideTheAtlasGiveAnEmptyRecord) {
  struct Case {
    int region;
    int row;
  };
  // Rows 252, 57, 10 and 9 equal the row counts of their regions, so each is the first index past
  // the end.
  const Case kCases[] = {{-1, 0}, {10, 0}, {INT_MIN, 0}, {0, -1}, {0, 252}, {1, 57}, {6, 10}, {9, 9}, {9, INT_MAX}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.region << "/" << c.row);
    const PlaceRecord place = RegionRow(c.region, c.row);
    // Region 0 is also a real region, so this number alone does not mark a record as empty. The
    // empty name does, since every real row has a name.
    EXPECT_EQ(place.region, 0);
    EXPECT_EQ(place.name, "");
    EXPECT_EQ(place.latDeg + place.latMin + place.lonDeg + place.lonMin, 0);
    EXPECT_EQ(place.west + place.south, 0);
    EXPECT_EQ(place.zone, 0);
  }
}

}  // namespace
}  // namespace tarkon
