// The fast number forms print the digits printf prints.
#include "text/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string Fixed(double value, int decimals) {
  std::string out;
  tarkon::AppendFixed(out, value, decimals);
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
                           1e15 + 0.5,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::max()};
  for (double v : kEdges) {
    for (int decimals : {0, 1, 6, 9}) EXPECT_EQ(Fixed(v, decimals), tarkon::Format("%.*f", decimals, v)) << v;
  }
  // Doubles of every magnitude from their raw bits.
  std::mt19937_64 rng(3);
  for (int k = 0; k < 200000; ++k) {
    std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    if (!std::isfinite(v) || std::fabs(v) > 1e30) v = std::ldexp(static_cast<double>(bits >> 11), -40) - 1e3;
    const int decimals = static_cast<int>(rng() % 10);
    ASSERT_EQ(Fixed(v, decimals), tarkon::Format("%.*f", decimals, v)) << v;
  }
}

TEST(Format, AppendIntegerPrintsDecimalDigits) {
  for (long long v : {0LL, 7LL, -7LL, 1234567890123LL, std::numeric_limits<long long>::min()}) {
    std::string out = "x", expected = "x";
    tarkon::AppendInteger(out, v);
    expected += std::to_string(v);
    EXPECT_EQ(out, expected);
  }
}

}  // namespace
