#include "jyotish/vimshottari.h"

#include <cmath>

#include "astro/calendar.h"
#include "astro/floor.h"

namespace tarkon {

int VimshottariCycleIndex(int cycleIndex) {
  const int i = cycleIndex % kVimshottariCycleLength;
  return i < 0 ? i + kVimshottariCycleLength : i;
}

int VimshottariLordBody(int cycleIndex) { return kVimshottariLords[VimshottariCycleIndex(cycleIndex)]; }

int VimshottariYears(int cycleIndex) { return kVimshottariYears[VimshottariCycleIndex(cycleIndex)]; }

double SubPeriodEnd(int k, double start, double end, int first) {
  if (k < 0) return start;
  // The nine sub-periods add up to the whole cycle of 120 years, so the last
  // one ends at the parent's end; the sum start + |end − start| would miss it
  // by a rounding step and leave a sliver between two periods.
  if (k == kVimshottariCycleLength - 1 && end >= start) return end;
  int years = 0;
  for (int j = 0; j <= k; ++j) years += VimshottariYears(first + j);
  return start + years * std::fabs(end - start) / kVimshottariTotalYears;
}

double MoonNakshatraPosition(double moonSiderealDeg) {
  double longitude = moonSiderealDeg;
  if (!(longitude >= 0.0 && longitude < 360.0)) longitude = 360.0 * Frac(longitude / 360.0);
  if (!std::isfinite(longitude)) longitude = 0.0;
  return longitude * 27.0 / 360.0;
}

double NakshatraTraversed(double moonSiderealDeg) {
  const double q = MoonNakshatraPosition(moonSiderealDeg);
  return q - Floor(q);
}

BirthPeriod VimshottariBirthPeriod(double moonSiderealDeg, double birthMjd, double yearLengthDays) {
  // The Moon's position in nakshatras of 13°20': the whole part names the
  // nakshatra and so the lord of the birth period, the fraction is the part
  // of that nakshatra, and of the period, already run before birth.
  const double q = MoonNakshatraPosition(moonSiderealDeg);
  const double nakshatra = Floor(q);
  const double traversed = q - nakshatra;

  BirthPeriod period;
  period.cycleIndex = VimshottariCycleIndex(static_cast<int>(nakshatra));
  const double length = yearLengthDays * VimshottariYears(period.cycleIndex);
  period.start = birthMjd - traversed * length;
  period.balanceDays = (1.0 - traversed) * length;
  return period;
}

double VimshottariYearLength(const CTKDoc& doc) {
  if (std::isfinite(doc.yearLength) && doc.yearLength > 0) return doc.yearLength;
  return YearLengthDays(doc.yearKind);
}

BirthPeriod VimshottariBirthPeriod(const CTKDoc& doc) {
  return VimshottariBirthPeriod(doc.bodies[kMo].sidereal, doc.natalMoment.mjd, VimshottariYearLength(doc));
}

std::array<DashaPeriod, kVimshottariCycleLength> VimshottariCycle(int first, double start, double yearLengthDays) {
  std::array<DashaPeriod, kVimshottariCycleLength> periods{};
  for (int i = 0; i < kVimshottariCycleLength; ++i) {
    DashaPeriod& p = periods[i];
    p.cycleIndex = VimshottariCycleIndex(first + i);
    p.start = start;
    p.end = start + yearLengthDays * VimshottariYears(p.cycleIndex);
    start = p.end;
  }
  return periods;
}

std::array<DashaPeriod, kVimshottariCycleLength> VimshottariPeriods(const CTKDoc& doc) {
  const BirthPeriod birth = VimshottariBirthPeriod(doc);
  return VimshottariCycle(birth.cycleIndex, birth.start, VimshottariYearLength(doc));
}

std::array<DashaPeriod, kVimshottariCycleLength> VimshottariSubPeriods(const DashaPeriod& parent) {
  std::array<DashaPeriod, kVimshottariCycleLength> subs{};
  double start = parent.start;
  for (int k = 0; k < kVimshottariCycleLength; ++k) {
    DashaPeriod& s = subs[k];
    s.cycleIndex = VimshottariCycleIndex(parent.cycleIndex + k);
    s.start = start;
    s.end = SubPeriodEnd(k, parent.start, parent.end, parent.cycleIndex);
    start = s.end;
  }
  return subs;
}

}  // namespace tarkon
