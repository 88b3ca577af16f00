// Format and AppendFormat give printf's own text, whatever its length: the
// result is first tried in a 256-byte buffer and built again in the string
// when it does not fit, and neither way may lose or add a byte.
#include "text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace tarkon {
namespace {

// A result of `length` bytes made by printf itself (a padded number), so the
// byte that goes missing at a boundary is the digit at its end.
std::string Padded(int length) { return std::string(static_cast<size_t>(length - 1), ' ') + "7"; }

TEST(Format, ResultsAroundTheBufferKeepEveryByte) {
  for (int length : {1, 254, 255, 256, 257, 1000}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(Format("%*d", length, 7), Padded(length));
    // A text argument of the same length, its last character distinct.
    const std::string text = std::string(static_cast<size_t>(length - 1), 'a') + "Z";
    EXPECT_EQ(Format("%s", text.c_str()), text);
    EXPECT_EQ(Format("%s.", text.c_str()), text + ".");
  }
  EXPECT_EQ(Format("%s", ""), "");
}

TEST(AppendFormat, AppendsPastTheBufferToWhatIsThere) {
  for (int length : {10, 255, 256, 257, 600}) {
    SCOPED_TRACE(length);
    std::string out = "Раши Пинда     ";
    const std::string before = out;
    AppendFormat(out, "%*d", length, 7);
    EXPECT_EQ(out, before + Padded(length));
    AppendFormat(out, "|%s|", "end");
    EXPECT_EQ(out, before + Padded(length) + "|end|");
  }
  // Growing one string many times past the buffer keeps all it held.
  std::string out;
  for (int i = 0; i < 5; ++i) AppendFormat(out, "%-299d;", i);
  ASSERT_EQ(out.size(), 5u * 300u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out.substr(300u * i, 300), std::to_string(i) + std::string(298, ' ') + ";");
}

// The report columns rely on printf's widths, rounding and %g, with a
// Cyrillic letter one byte wide in Windows-1251.
TEST(Format, FollowsPrintfRules) {
  EXPECT_EQ(Format("%-10s|", "Луна"), "Луна      |");
  EXPECT_EQ(Format("%2d°%02d'%02.1f\"", 5, 7, 59.96), " 5°07'60.0\"");
  EXPECT_EQ(Format("%.3f%%", 35.3), "35.300%");
  EXPECT_EQ(Format("%-5.1f ", 1234.25), "1234.2 ");
  EXPECT_EQ(Format("%g", 1.122462), "1.12246");
  EXPECT_EQ(Format("%2d/%-2d|", 5, 7), " 5/7 |");
  EXPECT_EQ(Format("%02d.%02d.%04d", 1, 7, 0), "01.07.0000");
}

// The fast number forms of the results table print the digits printf prints.
std::string Fixed(double value, int decimals) {
  std::string out;
  AppendFixed(out, value, decimals);
  return out;
}

TEST(Format, AppendFixedPrintsWhatPrintfPrints) {
  // Ties and near-ties of the last decimal, signed zeros, the largest values.
  const double kEdges[] = {0.0,
                           -0.0,
                           0.5,
                           1.5,
                           2.5,
                           -2.5,
                           0.0000005,
                           0.0000015,
                           1e-7,
                           359.9999995,
                           359.99999949999998,
                           123.4567895,
                           0.0078125,  // 1/128 and 3/128: exact ties at the sixth decimal
                           0.0234375,
                           0x1p33,  // where the exact integer form gives way to the general one
                           std::nextafter(0x1p33, 0.0),
                           -std::nextafter(0x1p33, 0.0),
                           0x1p-60,
                           -0x1p-1000,
                           1e15 + 0.5,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max()};
  for (double v : kEdges) {
    for (int decimals : {0, 1, 6, 9}) EXPECT_EQ(Fixed(v, decimals), Format("%.*f", decimals, v)) << v;
  }
  // Doubles of every magnitude from their raw bits.
  std::mt19937_64 rng(3);
  for (int k = 0; k < 200000; ++k) {
    std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v) || std::fabs(v) > 1e30) v = std::ldexp(static_cast<double>(bits >> 11), -40) - 1e3;
    const int decimals = static_cast<int>(rng() % 10);
    ASSERT_EQ(Fixed(v, decimals), Format("%.*f", decimals, v)) << v;
  }
}

TEST(Format, AppendIntegerPrintsDecimalDigits) {
  for (long long v : {0LL, 7LL, -7LL, 1234567890123LL, std::numeric_limits<long long>::min()}) {
    std::string out = "x", expected = "x";
    AppendInteger(out, v);
    expected += std::to_string(v);
    EXPECT_EQ(out, expected);
  }
}

TEST(Format, AppendZeroPaddedAndGeneralPrintWhatPrintfPrints) {
  for (long long v : {0LL, 5LL, -5LL, 42LL, -42LL, 12345LL, -12345LL, std::numeric_limits<long long>::min()}) {
    for (int width : {0, 1, 2, 4, 6}) {
      std::string out = "x", expected = "x";
      AppendZeroPadded(out, v, width);
      expected += Format("%0*lld", width, v);
      EXPECT_EQ(out, expected) << v << " " << width;
    }
  }
  const double kValues[] = {0.0,
                            -0.0,
                            3.0,
                            -3.5,
                            5.75,
                            12.75,
                            -11.0,
                            0.1,
                            123456.0,
                            1234567.0,
                            1e-5,
                            0.0001,
                            static_cast<double>(5.333f),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::denorm_min()};
  for (double v : kValues) {
    std::string out;
    AppendGeneral(out, v);
    EXPECT_EQ(out, Format("%g", v)) << v;
  }
  std::mt19937_64 rng(5);
  for (int k = 0; k < 20000; ++k) {
    const double v = std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 80) - 90);
    std::string out;
    AppendGeneral(out, v);
    ASSERT_EQ(out, Format("%g", v)) << v;
  }
}

}  // namespace
}  // namespace tarkon
