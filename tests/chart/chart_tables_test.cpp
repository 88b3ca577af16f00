#include "chart/chart_tables.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace tarkon {
namespace {

// A stored index that a chart file or a setting put out of range never reads
// past a name table: it is named after what the computation uses, or the
// table's "none" entry.
TEST(ChartTables, NamesFallBackForIndicesOutOfRange) {
  struct Case {
    const char* (*name)(int);
    int index;
    const char* expected;
  };
  // clang-format off
  const Case kCases[] = {
      {AyanamsaName, 0, "Тропическая"},
      {AyanamsaName, 10, "Шилл Понд"},
      {AyanamsaName, 11, "Лахири (Читрапакша)"},
      {AyanamsaName, -1, "Лахири (Читрапакша)"},
      {AyanamsaName, INT_MIN, "Лахири (Читрапакша)"},
      {SocionicTypeName, 16, "Штирлиц"},
      {SocionicTypeName, 17, "Не известен"},
      {SocionicTypeName, -3, "Не известен"},
      {SexLabel, 2, "Жен."},
      {SexLabel, 3, "Нет"},
      {SexLabel, -1, "Нет"},
      {YearKindName, 0, "Год = 365.2425"},
      {YearKindName, 2, "Год = 365.25"},
      {YearKindName, 1, "Год = 360 дней"},
      {YearKindName, 9, "Год = 360 дней"},
      {YearKindName, -1, "Год = 360 дней"},
      {WeekdayName, 0, "Воскресенье"},
      {WeekdayName, 6, "Суббота"},
      {WeekdayName, 7, "Воскресенье"},
      {WeekdayName, -1, "Суббота"},
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_EQ(std::string(c.name(c.index)), c.expected) << c.index;
}

// The nakshatra codes and names, with Revati last, and the Vimshottari lords
// that start again every nine nakshatras.
TEST(ChartTables, NakshatrasAndTheirLords) {
  EXPECT_STREQ(kNakshatraInfo[0].code, "ASV");
  EXPECT_STREQ(kNakshatraInfo[26].code, "REV");
  EXPECT_STREQ(kNakshatraInfo[26].russianName, "Ревати");
  EXPECT_STREQ(kNakshatraInfo[17].russianName, "Джйештха");
  EXPECT_EQ(kVimshottariLords[0], kKe);
  EXPECT_EQ(kVimshottariLords[26 % 9], kMe);
  EXPECT_STREQ(BodyAbbreviation(kGk), "Gk");
  EXPECT_STREQ(BodyAbbreviation(19), "");
}

}  // namespace
}  // namespace tarkon
