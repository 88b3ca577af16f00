#include "jyotish/panchanga.h"

#include <array>
#include <cmath>

#include "chart/chart_names.h"
#include "jyotish/panchanga_moments.h"
#include "jyotish/panchanga_tables.h"
#include "jyotish/special_lagnas.h"

namespace tarkon {
namespace {

constexpr double kTithiDegrees = 12.0, kKaranaDegrees = 6.0;
constexpr int kNakshatraCount = 27;

// The eighth of the daytime each kalam takes, by vara, Sunday first.
constexpr std::array<int, 7> kRahuKalamParts = {8, 2, 7, 5, 6, 4, 3};
constexpr std::array<int, 7> kGulikaKalamParts = {7, 6, 5, 4, 3, 2, 1};
constexpr std::array<int, 7> kYamagandaParts = {5, 4, 3, 2, 1, 7, 6};
// Abhijit is the eighth of fifteen parts: the middle of the daytime.
constexpr int kAbhijitPart = 8, kAbhijitParts = 15;

// An angle in [0, 360). fmod is exact, so a Moon exactly 12° ahead of the
// Sun is exactly on the bound of the second tithi, and in it.
double Reduce360Exact(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  return r < 360.0 ? r : 0.0;
}

// The step 1..count that `steps` (a count of whole steps passed, fraction
// included) lies in: a value past the last step is in the last, a negative
// one or NaN (no angle at all) in step 1.
int StepNumber(double steps, int count) {
  if (!(steps >= 0)) return 1;
  const int whole = steps < count ? static_cast<int>(steps) : count - 1;
  return whole + 1;
}

// The lower bound of step `number` of a circle cut into `count` steps, in
// degrees: (number − 1) × 360 / count, so an integer product is rounded once.
double StepBound(int number, int count) { return (number - 1) * 360.0 / count; }

// The natal moment and what the passages of the limbs start from.
struct LimbSolver {
  AstroContext ctx;
  int kind = 0;
  double t0 = 0;
  SunMoonLongitudes at0;
  double moonSpeed = 0, sunSpeed = 0;  // degrees a day at the natal moment

  double DailyRate(LimbQuantity quantity) const {
    switch (quantity) {
      case LimbQuantity::kElongation: return moonSpeed - sunSpeed;
      case LimbQuantity::kMoonLongitude: return moonSpeed;
      case LimbQuantity::kLongitudeSum: return moonSpeed + sunSpeed;
    }
    return moonSpeed;
  }

  double Crossing(LimbQuantity quantity, int number, int count) {
    return LimbCrossing(ctx, kind, quantity, StepBound(number, count), t0, at0, DailyRate(quantity));
  }

  // The start and end of `limb` from the passages of its quantity over the
  // bounds of its step.
  void Solve(LimbQuantity quantity, int count, PanchangaLimb& limb) {
    limb.start = Crossing(quantity, limb.number, count);
    limb.end = Crossing(quantity, limb.number + 1, count);
  }
};

}  // namespace

double Elongation(double moonDeg, double sunDeg) { return Reduce360Exact(moonDeg - sunDeg); }

int TithiOf(double moonDeg, double sunDeg) {
  return StepNumber(Elongation(moonDeg, sunDeg) / kTithiDegrees, kTithiCount);
}

int KaranaOf(double moonDeg, double sunDeg) {
  return StepNumber(Elongation(moonDeg, sunDeg) / kKaranaDegrees, kKaranaCount);
}

int YogaOf(double moonDeg, double sunDeg) {
  return StepNumber(Reduce360Exact(moonDeg + sunDeg) * kYogaCount / 360.0, kYogaCount);
}

TimeSpan DaytimePart(double sunrise, double sunset, int part, int parts) {
  const double length = (sunset - sunrise) / parts;
  return {sunrise + (part - 1) * length, sunrise + part * length};
}

int RahuKalamPart(int vara) { return kRahuKalamParts[WrapIndex(vara, 7)]; }
int GulikaKalamPart(int vara) { return kGulikaKalamParts[WrapIndex(vara, 7)]; }
int YamagandaPart(int vara) { return kYamagandaParts[WrapIndex(vara, 7)]; }

Panchanga PanchangaOfRecord(const CTKDoc& doc) {
  Panchanga p;
  const MomentRecord& birth = doc.natalMoment;
  p.vara = VedicWeekday(birth.weekday, doc.natalDayBirth, birth.mjd);
  // The daytime of the Vedic day of birth: a night birth belongs to the day
  // whose sunrise came before it, and the sun events hold that sunrise and
  // the sunset after it for day and night births alike.
  p.sunrise = doc.natalSunEvents.vedicDaySunrise;
  p.sunset = doc.natalSunEvents.sunset;

  const double moon = doc.bodies[kMo].sidereal, sun = doc.bodies[kSu].sidereal;
  p.tithi.number = TithiOf(moon, sun);
  p.nakshatra.number = WrapIndex(doc.bodies[kMo].nakshatra, kNakshatraCount) + 1;
  p.yoga.number = YogaOf(moon, sun);
  p.karana.number = KaranaOf(moon, sun);

  p.rahuKalam = DaytimePart(p.sunrise, p.sunset, RahuKalamPart(p.vara), 8);
  p.gulikaKalam = DaytimePart(p.sunrise, p.sunset, GulikaKalamPart(p.vara), 8);
  p.yamaganda = DaytimePart(p.sunrise, p.sunset, YamagandaPart(p.vara), 8);
  p.abhijit = DaytimePart(p.sunrise, p.sunset, kAbhijitPart, kAbhijitParts);
  return p;
}

Panchanga ComputePanchanga(const CTKDoc& doc) {
  Panchanga p = PanchangaOfRecord(doc);
  LimbSolver solver;
  solver.kind = doc.ayanamsaKind;
  solver.t0 = doc.natalMoment.mjd - doc.natalMoment.zoneHours / 24.0;
  solver.at0 = SiderealSunMoon(solver.ctx, solver.t0, solver.kind);
  solver.moonSpeed = doc.bodies[kMo].speed;
  solver.sunSpeed = doc.bodies[kSu].speed;

  solver.Solve(LimbQuantity::kElongation, kTithiCount, p.tithi);
  solver.Solve(LimbQuantity::kMoonLongitude, kNakshatraCount, p.nakshatra);
  solver.Solve(LimbQuantity::kLongitudeSum, kYogaCount, p.yoga);
  // A karana is half a tithi: the first half begins with its tithi, the
  // second ends with it, so only the bound in the middle needs solving.
  const int k = p.karana.number;
  if (k % 2 == 1) {
    p.karana.start = p.tithi.start;
    p.karana.end = solver.Crossing(LimbQuantity::kElongation, k + 1, kKaranaCount);
  } else {
    p.karana.start = solver.Crossing(LimbQuantity::kElongation, k, kKaranaCount);
    p.karana.end = p.tithi.end;
  }
  return p;
}

}  // namespace tarkon
