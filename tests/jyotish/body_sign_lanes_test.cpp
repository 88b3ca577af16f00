#include "jyotish/body_sign_lanes.h"

#include <gtest/gtest.h>

namespace tarkon {
namespace {

// Every lane of the six vectors holds its own sign and body, so a lane
// moved to the wrong place shows which.
TEST(BodySignLanes, RowsAreTheTransposeAndMasksSpreadPerSign) {
  BodySignLanes<SignLanes> v;
  for (int k = 0; k < kBodyLaneVectors; ++k)
    for (int lane = 0; lane < 16; ++lane) v[k][lane] = static_cast<uint8_t>(16 * (2 * k + lane / 8) + lane % 8);
  const std::array<SignLanes, 8> rows = BodyRows(v);
  for (int body = 0; body < 8; ++body) {
    for (int sign = 0; sign < 12; ++sign) EXPECT_EQ(rows[body][sign], 16 * sign + body) << body << " " << sign;
    for (int spare = 12; spare < 16; ++spare) EXPECT_EQ(rows[body][spare], 0) << body;
  }

  const LaneMask bySign = {-1, 0, 0, -1, -1, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, 0};  // Ar, Cn, Le, Sc, Pi
  const BodySignLanes<LaneMask> spread = SpreadOverBodies(bySign);
  const BodySignLanes<LaneMask> partners = PartnerSigns(spread);
  constexpr int kPartner[12] = {7, 6, 5, 4, 3, 2, 1, 0, 11, 10, 9, 8};
  for (int k = 0; k < kBodyLaneVectors; ++k) {
    for (int lane = 0; lane < 16; ++lane) {
      const int sign = 2 * k + lane / 8;
      EXPECT_EQ(spread[k][lane], bySign[sign]) << sign;
      EXPECT_EQ(partners[k][lane], bySign[kPartner[sign]]) << sign;
    }
  }
}

}  // namespace
}  // namespace tarkon
