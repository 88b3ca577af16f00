#include "jyotish/panchanga_moments.h"

#include <array>
#include <cmath>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/floor.h"

namespace tarkon {
namespace {

// Mean daily growth of each quantity, degrees: the first guess of a passage
// when the caller has no rate of its own within the quantities' range.
constexpr std::array<double, 3> kMeanRate = {12.19, 13.18, 14.17};
constexpr double kMinRate = 10.0, kMaxRate = 17.0;

// The quantity grows by at least 10.7° a day and the bound lies at most one
// step from its value, so the passage is less than 1.3 days away; within two
// days the quantity moves at most 33°, so its offset from the bound stays
// far from ±180° and is continuous there.
constexpr double kWindowDays = 2.0;
// The secant steps converge faster than linearly: once a step is below a
// second the moment it gives is within a few milliseconds.
constexpr double kToleranceDays = 1e-5;
constexpr int kMaxSteps = 60;

// An angle brought into [−180, 180).
double Offset180(double deg) { return deg - 360.0 * Floor((deg + 180.0) / 360.0); }

}  // namespace

SunMoonLongitudes SiderealSunMoon(AstroContext& ctx, double utMjd, int ayanamsaKind) {
  const double T = CenturiesSinceJ2000(utMjd);
  const Ayanamsa ayanamsa{AyanamsaDegrees(ayanamsaKind, T)};
  BodyPosition sun, moon;
  ComputeSun(ctx, sun, T, ayanamsa);
  ComputeMoon(ctx, moon, T, ayanamsa);
  return {sun.sidereal, moon.sidereal};
}

double LimbQuantityValue(LimbQuantity quantity, const SunMoonLongitudes& at) {
  switch (quantity) {
    case LimbQuantity::kElongation: return 360.0 * Frac((at.moon - at.sun) / 360.0);
    case LimbQuantity::kMoonLongitude: return at.moon;
    case LimbQuantity::kLongitudeSum: return 360.0 * Frac((at.moon + at.sun) / 360.0);
  }
  return at.moon;
}

double LimbCrossing(AstroContext& ctx, int ayanamsaKind, LimbQuantity quantity, double boundDeg, double utMjd,
                    const SunMoonLongitudes& atMoment, double dailyRate) {
  auto offset = [&](const SunMoonLongitudes& at) { return Offset180(LimbQuantityValue(quantity, at) - boundDeg); };
  // A secant search for the zero of the offset, kept inside the bracket
  // [lo, hi] where the offset changes sign: a step that would leave it
  // halves the bracket instead.
  double x0 = utMjd, h0 = offset(atMoment);
  if (h0 == 0) return utMjd;
  double lo = utMjd - kWindowDays, hi = utMjd + kWindowDays;
  (h0 < 0 ? lo : hi) = utMjd;
  const double rate =
      dailyRate >= kMinRate && dailyRate <= kMaxRate ? dailyRate : kMeanRate[static_cast<int>(quantity)];
  double x1 = utMjd - h0 / rate;
  if (!(x1 > lo && x1 < hi)) x1 = 0.5 * (lo + hi);
  for (int step = 0; step < kMaxSteps; ++step) {
    const double h1 = offset(SiderealSunMoon(ctx, x1, ayanamsaKind));
    if (h1 == 0) return x1;
    (h1 < 0 ? lo : hi) = x1;
    double x2 = h1 != h0 ? x1 - h1 * (x1 - x0) / (h1 - h0) : 0.5 * (lo + hi);
    if (!(x2 > lo && x2 < hi)) x2 = 0.5 * (lo + hi);
    if (std::fabs(x2 - x1) < kToleranceDays || hi - lo < kToleranceDays) return x2;
    x0 = x1;
    h0 = h1;
    x1 = x2;
  }
  return 0.5 * (lo + hi);
}

}  // namespace tarkon
