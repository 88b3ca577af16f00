// The number forms of options and batch cells: [+-]?[0-9]+ for a whole
// number, [+-]?[0-9]+(\.[0-9]+)? where a fraction is allowed, nothing else.
#include "cli/option_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

using tarkon::ReadDecimalNumber;
using tarkon::ReadWholeNumber;

TEST(OptionNumbers, WholeNumbers) {
  struct Case {
    const char* text;
    std::optional<long> value;
  };
  const Case kCases[] = {
      {"5", 5},
      {"+1", 1},
      {"-5", -5},
      {"007", 7},
      {"-0", 0},
      {"0", 0},
      {"2027", 2027},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e1", std::nullopt},
      {"0x10", std::nullopt},
      {"5.0", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"", std::nullopt},
      {"--5", std::nullopt},
      {"+-5", std::nullopt},
      {"1_000", std::nullopt},
      {"\xEF\xBC\x95", std::nullopt},
      // Beyond the range of long: not a number it could hold.
      {"99999999999999999999999", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ReadWholeNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(OptionNumbers, NumbersWithAFraction) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  const Case kCases[] = {
      {"5", 5.0},
      {"5.5", 5.5},
      {"-3.5", -3.5},
      {"+1", 1.0},
      {"+5.75", 5.75},
      {"0.25", 0.25},
      {"10000000", 10000000.0},
      // The forms strtod reads and a user did not mean.
      {"0x1p3", std::nullopt},
      {" 5", std::nullopt},
      {"5\n", std::nullopt},
      {"1e1", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {".5", std::nullopt},
      {"5.", std::nullopt},
      {"5,5", std::nullopt},
      {"5.5.5", std::nullopt},
      {"-.5", std::nullopt},
      {"++5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : kCases) EXPECT_EQ(ReadDecimalNumber(c.text), c.value) << '"' << c.text << '"';
  // A signed nought keeps its sign here; the zone rule drops it.
  EXPECT_TRUE(std::signbit(*ReadDecimalNumber("-0.0")));
}

TEST(OptionNumbers, OutOfRangeNamesTheOptionAndTheRange) {
  try {
    tarkon::ParseIntegerOption("--sex", " 1", 0, 2);
    FAIL();
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "--sex: expected a whole number from 0 to 2, got \" 1\"");
  }
  EXPECT_EQ(tarkon::ParseIntegerOption("--sex", "+2", 0, 2), 2);
  EXPECT_DOUBLE_EQ(tarkon::ParseDecimalOption("--scale", "0.5", 0.1, 4, "from 0.1 to 4"), 0.5);
}

}  // namespace
