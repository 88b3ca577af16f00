// The Vimshottari periods: the 120-year cycle of nine lords, the period the
// native is born in (from the Moon's nakshatra) and the division of any
// period into nine sub-periods. Moments are local MJDs (real days), the time
// frame of the birth block's MJD.
#pragma once

#include <array>

#include "chart/chart_record.h"

namespace tarkon {

inline constexpr int kVimshottariCycleLength = 9;
inline constexpr int kVimshottariTotalYears = 120;

// Years of each lord by cycle index 0..8: Ketu 7, Venus 20, Sun 6, Moon 10,
// Mars 7, Rahu 18, Jupiter 16, Saturn 19, Mercury 17 (they add up to 120).
// The lord's body index at the same cycle index is kVimshottariLords.
inline constexpr std::array<int, kVimshottariCycleLength> kVimshottariYears = {7, 20, 6, 10, 7, 18, 16, 19, 17};

// Cycle index wrapped into 0..8 (negative indices too).
int VimshottariCycleIndex(int cycleIndex);

// Body index of the lord at a cycle index (wrapped mod 9).
int VimshottariLordBody(int cycleIndex);

// Years of the lord at a cycle index (wrapped mod 9).
int VimshottariYears(int cycleIndex);

// End of sub-period k (0..8) of the parent period [start, end] whose first
// sub-lord has cycle index `first` (the parent's own lord): start + S·|end −
// start| / 120, S the years of the lords first .. first + k (mod 9). Sub-period
// k runs from SubPeriodEnd(k − 1, ...) (start for k = 0) to SubPeriodEnd(k, ...).
// The last one (k = 8, S = 120) returns `end` itself, so the sub-periods fill
// the parent exactly; k < 0 returns start.
double SubPeriodEnd(int k, double start, double end, int first);

// The Moon's position in nakshatras of 13°20', q = λ × 27 / 360 (0 ≤ q < 27),
// for its sidereal longitude in degrees, reduced into [0, 360) first (a
// non-finite longitude counts as 0): the whole part is the nakshatra, the
// fraction the part of it already run.
double MoonNakshatraPosition(double moonSiderealDeg);

// The fraction of q: the part of the Moon's nakshatra already run, [0, 1).
double NakshatraTraversed(double moonSiderealDeg);

// The period the native is born in.
struct BirthPeriod {
  int cycleIndex = 0;      // 0..8, the lord of the Moon's nakshatra
  double start = 0;        // local MJD; the part already traversed lies before birth
  double balanceDays = 0;  // what is left of it at birth, days
};

// The birth period for the Moon's sidereal longitude (degrees, reduced into
// [0, 360)), the birth's local MJD and the year length in days.
BirthPeriod VimshottariBirthPeriod(double moonSiderealDeg, double birthMjd, double yearLengthDays);

// The birth period of the chart: the natal Moon's sidereal longitude, the
// birth block's MJD and the chart's year length (the year length of the
// chart's year kind when the record holds no positive length).
BirthPeriod VimshottariBirthPeriod(const CTKDoc& doc);

// The year length of the periods of the chart, days: doc.yearLength, or the
// length of doc.yearKind when the record holds no positive finite length.
double VimshottariYearLength(const CTKDoc& doc);

// One period at any level: its lord and its moments.
struct DashaPeriod {
  int cycleIndex = 0;  // 0..8
  double start = 0;    // local MJD
  double end = 0;      // local MJD
};

// The nine periods of one full cycle laid end to end from `start`, the first
// of them the lord at cycle index `first`, each yearLengthDays × its lord's
// years long.
std::array<DashaPeriod, kVimshottariCycleLength> VimshottariCycle(int first, double start, double yearLengthDays);

// The nine periods of one full cycle from the start of the birth period,
// laid end to end, each Y × years days long.
std::array<DashaPeriod, kVimshottariCycleLength> VimshottariPeriods(const CTKDoc& doc);

// The nine sub-periods of a period, beginning with the period's own lord.
std::array<DashaPeriod, kVimshottariCycleLength> VimshottariSubPeriods(const DashaPeriod& parent);

}  // namespace tarkon
