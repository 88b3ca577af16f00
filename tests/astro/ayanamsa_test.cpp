// The ayanamsa of the eleven systems.
#include "astro/ayanamsa.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkon {
namespace {

// The epoch constant of each system: its ayanamsa at J2000.0 less nutation.
// clang-format off
constexpr double kEpochConstant[kAyanamsaCount] = {
    0,           23.85686461, 22.40686461, 23.75536461, 20.05242017, 20.876944,
    24.74853127, 23.47992016, 22.899444,   23.13186461, 20.569722,
};
// clang-format on

TEST(AyanamsaTest, LahiriAtJ2000) {
  // 23.85686461 − (17.23·sin 125.0445° + 1.27·sin 560.9321°)/3600.
  EXPECT_NEAR(AyanamsaDegrees(1, 0.0), 23.8530722, 1e-6);
}

TEST(AyanamsaTest, TropicalIsZero) {
  for (double T : {-3.0, 0.0, 0.37, 2.0}) EXPECT_EQ(AyanamsaDegrees(0, T), 0.0) << "T " << T;
}

// All systems share the precession and the nutation and differ by their
// epoch constant only.
TEST(AyanamsaTest, SystemsDifferByTheirEpochConstant) {
  for (double T : {-2.9, -0.13, 0.0, 0.32, 1.5}) {
    const double lahiri = AyanamsaDegrees(1, T);
    for (int index = 1; index < kAyanamsaCount; ++index)
      EXPECT_NEAR(AyanamsaDegrees(index, T) - lahiri, kEpochConstant[index] - kEpochConstant[1], 1e-12)
          << "index " << index << ", T " << T;
  }
}

TEST(AyanamsaTest, MeanOfLahiriAndRaman) {
  for (double T : {-1.0, 0.25})
    EXPECT_NEAR(AyanamsaDegrees(9, T), (AyanamsaDegrees(1, T) + AyanamsaDegrees(2, T)) / 2, 1e-12);
}

// Precession of 5027.86″ + 1.11″·T a century plus a nutation of at most
// 17.23″ + 1.27″.
TEST(AyanamsaTest, PrecessionAndBoundedNutation) {
  for (double T = -3.0; T <= 1.0; T += 0.0173) {
    const double precession = (5027.86 + 1.11 * T) * T / 3600.0;
    EXPECT_LE(std::fabs(AyanamsaDegrees(1, T) - kEpochConstant[1] - precession), 18.5 / 3600.0) << "T " << T;
  }
  EXPECT_NEAR(AyanamsaDegrees(1, 1.0) - AyanamsaDegrees(1, 0.0), 1.3969, 0.0052);
}

TEST(AyanamsaTest, IndexOutsideTheTableIsLahiri) {
  for (int index : {11, -1, 100, -2147483647 - 1}) {
    EXPECT_EQ(EffectiveAyanamsaIndex(index), 1) << index;
    EXPECT_EQ(AyanamsaDegrees(index, 0.3), AyanamsaDegrees(1, 0.3)) << index;
  }
  for (int index = 0; index < kAyanamsaCount; ++index) EXPECT_EQ(EffectiveAyanamsaIndex(index), index);
}

}  // namespace
}  // namespace tarkon
