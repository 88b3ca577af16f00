#include "chart/combustion.h"

#include <gtest/gtest.h>

#include "chart/chart_tables.h"

namespace tarkon {
namespace {

TEST(Combustion, WithinTheOrbOfEachPlanet) {
  struct Case {
    int body;
    double body_longitude, sun;
    bool combust;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kMe, 101.9, 100.0, true},   // Mercury's orb is 2°: 1.9° is inside
      {kMe, 102.0, 100.0, false},  // exactly on the orb is not
      {kMe, 98.1, 100.0, true},    // behind the Sun as well as ahead
      {kMe, 359.0, 0.5, true},     // across 0° Aries: 1.5° apart
      {kMe, 1.0, 359.0, false},    // 2° apart across 0° Aries
      {kMo, 11.9, 0.0, true},      // the Moon's orb is 12°
      {kMo, 348.0, 0.0, false},
      {kVe, 183.9, 180.0, true},   // Venus 4°
      {kMa, 107.9, 100.0, true},   // Mars, Jupiter, Saturn 8°
      {kJu, 292.0, 300.0, false},
      {kSa, 300.0, 300.0, true},
      {kSu, 0.0, 0.0, false},      // the Sun itself and the nodes are never combust
      {kRa, 0.0, 0.0, false},
  };
  // clang-format on
  for (const auto& c : kCases) {
    EXPECT_EQ(IsCombust(c.body, c.body_longitude, c.sun), c.combust)
        << BodyAbbreviation(c.body) << " at " << c.body_longitude << ", Sun at " << c.sun;
  }
}

}  // namespace
}  // namespace tarkon
