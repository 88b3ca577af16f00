// The sign changes are found by walking in time with steps the body cannot
// cross a sign boundary within (its distance from the nearest boundary over
// its greatest daily motion, but never less than six hours), then bisecting
// the step in which the sign changed. A stay shorter than the least step
// (a retrograde loop that only grazes a boundary) may be passed over; it
// would not change a date of the tables by a day.
#include "reports/sign_ingresses.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "astro/ayanamsa.h"
#include "astro/bodies.h"
#include "astro/calendar.h"

namespace tarkon {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kLeastStep = 0.25;            // days
constexpr double kPrecision = 30.0 / 86400.0;  // half a minute, in days
constexpr double kLongestSearch = 5 * 365.25;  // days; longer than any stay
constexpr int kMaxSteps = 100000;              // a bound on the walk, whatever the input

// The greatest geocentric motion in longitude, degrees a day, with a margin:
// the Sun about 1.02, Jupiter 0.25, Saturn 0.13.
double GreatestMotion(SlowBody body) {
  switch (body) {
    case SlowBody::Sun: return 1.1;
    case SlowBody::Jupiter: return 0.35;
    case SlowBody::Saturn: return 0.2;
  }
  return 1.1;
}

int SignOfLongitude(double longitude) { return std::clamp(static_cast<int>(std::floor(longitude / 30)), 0, 11); }

int SignAt(SlowBody body, double utMjd, int ayanamsaKind) {
  return SignOfLongitude(SlowBodyLongitude(body, utMjd, ayanamsaKind));
}

// Days in which the body standing at `longitude` cannot leave its sign.
double SafeStep(SlowBody body, double longitude) {
  const double inSign = longitude - 30 * std::floor(longitude / 30);
  return std::max(kLeastStep, std::min(inSign, 30 - inSign) / GreatestMotion(body));
}

// The first moment after `outside` that is no longer in the sign of
// `outside`, `inside` being such a moment: bisection to kPrecision.
double Bisect(SlowBody body, double outside, double inside, int ayanamsaKind) {
  const int sign = SignAt(body, outside, ayanamsaKind);
  for (int i = 0; i < 64 && std::fabs(inside - outside) > kPrecision; ++i) {
    const double middle = (outside + inside) / 2;
    if (SignAt(body, middle, ayanamsaKind) == sign)
      outside = middle;
    else
      inside = middle;
  }
  return inside;
}

// The moment the body leaves the sign it holds at `from`, walking forwards
// (direction +1) or backwards (−1); NaN when none within kLongestSearch.
// Walking backwards, the result is the first moment in the sign of `from`.
double SignChange(SlowBody body, double from, int direction, int ayanamsaKind) {
  double t = from;
  double longitude = SlowBodyLongitude(body, t, ayanamsaKind);
  const int sign = SignOfLongitude(longitude);
  for (int step = 0; step < kMaxSteps && std::fabs(t - from) < kLongestSearch; ++step) {
    const double next = t + direction * SafeStep(body, longitude);
    const double nextLongitude = SlowBodyLongitude(body, next, ayanamsaKind);
    if (!std::isfinite(nextLongitude)) return kNaN;
    if (SignOfLongitude(nextLongitude) != sign) {
      return direction > 0 ? Bisect(body, t, next, ayanamsaKind) : Bisect(body, next, t, ayanamsaKind);
    }
    t = next;
    longitude = nextLongitude;
  }
  return kNaN;
}

// A sign entered from the next one is entered moving backwards.
bool EnteredBackwards(int sign, int previousSign) { return previousSign == (sign + 1) % 12; }

}  // namespace

double SlowBodyLongitude(SlowBody body, double utMjd, int ayanamsaKind) {
  const double T = CenturiesSinceJ2000(utMjd);
  AstroContext ctx;
  const Ayanamsa ayanamsa{AyanamsaDegrees(ayanamsaKind, T)};
  BodyPosition position;
  switch (body) {
    case SlowBody::Sun: ComputeSun(ctx, position, T, ayanamsa); break;
    case SlowBody::Jupiter: ComputeJupiter(ctx, position, T, ayanamsa); break;
    case SlowBody::Saturn: ComputeSaturn(ctx, position, T, ayanamsa); break;
  }
  return position.sidereal;
}

SignStay StayAt(SlowBody body, double utMjd, int ayanamsaKind) {
  SignStay stay;
  if (!std::isfinite(utMjd)) return {0, false, kNaN, kNaN};
  stay.sign = SignAt(body, utMjd, ayanamsaKind);
  stay.startUt = SignChange(body, utMjd, -1, ayanamsaKind);
  if (std::isfinite(stay.startUt))
    stay.retrograde = EnteredBackwards(stay.sign, SignAt(body, stay.startUt - 2 * kPrecision, ayanamsaKind));
  stay.endUt = SignChange(body, utMjd, +1, ayanamsaKind);
  return stay;
}

SignStay NextStay(SlowBody body, const SignStay& stay, int ayanamsaKind) {
  if (!std::isfinite(stay.endUt)) return {stay.sign, false, kNaN, kNaN};
  SignStay next;
  next.sign = SignAt(body, stay.endUt, ayanamsaKind);
  next.retrograde = EnteredBackwards(next.sign, stay.sign);
  next.startUt = stay.endUt;
  next.endUt = SignChange(body, stay.endUt, +1, ayanamsaKind);
  return next;
}

}  // namespace tarkon
