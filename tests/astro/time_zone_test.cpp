// Signing an entered zone and resolving the zone of a moment.
#include "astro/time_zone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarkon {
namespace {

// One call of SignEnteredZone and the zone it must return, positive east of UT. Once explicitSign
// is set, west no longer turns the number round: 1 typed with a sign stays 1 in the west, while a
// bare 5 there becomes -5.
struct SignCase {
  const char* what;
  double entered;
  bool explicitSign, west;
  double zone;
};

// clang-format off
constexpr SignCase kSignCases[] = {
    {"a western magnitude is west of UT", 5, false, true, -5},
    {"a western zone typed with + stays ahead of UT (Madrid)", 1, true, true, 1},
    {"a western zone typed with - stays", -5, true, true, -5},
    {"an eastern magnitude stays", 3, false, false, 3},
    {"an eastern zone typed with - stays", -1, true, false, -1},
    {"zone 0 in the west", 0, false, true, 0},
    {"a half-hour western magnitude", 3.5, false, true, -3.5},
    {"zone -0 in the west is Greenwich time", -0.0, true, true, 0},
    {"zone -0 in the east is Greenwich time", -0.0, true, false, 0},
};
// clang-format on

TEST(TimeZoneTest, SignEnteredZone) {
  for (const SignCase& c : kSignCases) {
    SCOPED_TRACE(c.what);
    const double zone = SignEnteredZone(c.entered, c.explicitSign, c.west);
    // Exact comparison works because the expected zones are the entered numbers or their
    // negations, which involve no rounding. It takes -0.0 and 0 as equal, so the sign bit needs
    // its own check.
    EXPECT_EQ(zone, c.zone);
    // Nought is stored without a sign: "Zone:0", never "Zone:-0".
    EXPECT_EQ(std::signbit(zone), std::signbit(c.zone));
  }
}

// Summer time adds one hour to storedZone, but lmt overrides both: the zone is then eastLongitude
// / 15, with western degrees negative, so -74 gives -4.9333.
struct ResolveCase {
  const char* what;
  double storedZone;
  bool dst, lmt;
  double eastLongitude;
  double zone;
};

// clang-format off
constexpr ResolveCase kResolveCases[] = {
    {"eastern zone", 3, false, false, 37.6, 3},
    {"eastern zone with summer time", 3, true, false, 37.6, 4},
    {"western zone", -5, false, false, -74, -5},
    {"western zone with summer time is one hour nearer UT", -5, true, false, -74, -4},
    {"western place east of UT with summer time (Madrid)", 1, true, false, -3.7, 2},
    {"local mean time at 37°37' E", 3, false, true, 37 + 37 / 60.0, 2.5078},
    {"local mean time ignores summer time", 3, true, true, 37 + 37 / 60.0, 2.5078},
    {"local mean time in the west", -5, false, true, -74, -4.9333},
    {"local mean time on the date line", 12, false, true, 180, 12},
};
// clang-format on

TEST(TimeZoneTest, ResolveZoneHours) {
  for (const ResolveCase& c : kResolveCases) {
    SCOPED_TRACE(c.what);
    // The local mean times in the table are rounded to four decimals, hence the tolerance: 37°37'
    // / 15 is 2.50778 against 2.5078.
    EXPECT_NEAR(ResolveZoneHours(c.storedZone, c.dst, c.lmt, c.eastLongitude), c.zone, 1e-4);
  }
}

}  // namespace
}  // namespace tarkon
