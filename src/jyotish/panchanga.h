// The panchanga of the natal moment: the five limbs of the Vedic day of
// birth — vara, tithi, nakshatra, yoga and karana — with the moments each
// began and will end, the sunrise and sunset of that day, and the parts of
// its daytime an astrologer avoids (Rahu kalam, gulika kalam, yamaganda) or
// seeks (abhijit). Computed when a report or a tool asks for it, from a
// computed chart, and never by the chart computation itself.
//
// Every moment here is a modified Julian date of Universal Time, like the
// chart's sun events.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// A stretch of time, UT MJD.
struct TimeSpan {
  double start = 0;
  double end = 0;
};

// One limb with a number: which step of its quantity the natal moment is in,
// the moment its quantity last crossed the step's lower bound and the moment
// it will next cross the upper one.
struct PanchangaLimb {
  int number = 1;
  double start = 0;
  double end = 0;
};

struct Panchanga {
  int vara = 0;             // weekday of the Vedic day, 0 = Sunday .. 6
  double sunrise = 0;       // the sunrise that began the Vedic day
  double sunset = 0;        // the sunset of that day
  PanchangaLimb tithi;      // 1..30: 1..15 the bright half, 16..30 the dark half
  PanchangaLimb nakshatra;  // 1..27, Ашвини = 1: the Moon's
  PanchangaLimb yoga;       // 1..27: of the sum of the Sun's and the Moon's longitudes
  PanchangaLimb karana;     // 1..60: the half-tithi of the lunar month
  TimeSpan rahuKalam;
  TimeSpan gulikaKalam;
  TimeSpan yamaganda;
  TimeSpan abhijit;
};

// --- The limbs of two sidereal longitudes (degrees) ---------------------------

// How far the Moon is ahead of the Sun: (moon − sun) mod 360, in [0, 360).
double Elongation(double moonDeg, double sunDeg);

// floor(e / 12) + 1, e the elongation: 1..30.
int TithiOf(double moonDeg, double sunDeg);

// floor(e / 6) + 1: 1..60.
int KaranaOf(double moonDeg, double sunDeg);

// floor(((moon + sun) mod 360) × 27 / 360) + 1: 1..27.
int YogaOf(double moonDeg, double sunDeg);

// --- Parts of the daytime -----------------------------------------------------

// Part `part` (1..parts) of the daytime [sunrise, sunset] cut into `parts`
// equal parts.
TimeSpan DaytimePart(double sunrise, double sunset, int part, int parts);

// The eighth of the daytime (1..8) of each kalam by vara 0..6 (Sunday first;
// wrapped mod 7).
int RahuKalamPart(int vara);
int GulikaKalamPart(int vara);
int YamagandaPart(int vara);

// --- The chart's panchanga ----------------------------------------------------

// What the chart record holds already: the vara (the weekday as the special
// lagnas take it), the sunrise that began the Vedic day and the sunset that
// followed it (for day and night births alike), the number of each limb
// (tithi, yoga and karana of the natal Sun and Moon, the nakshatra of the
// record), the kalams and abhijit. The limbs' start and end are left at 0.
Panchanga PanchangaOfRecord(const CTKDoc& doc);

// The whole panchanga: PanchangaOfRecord with the start and end of the four
// limbs solved on the engine's positions (the chart's ayanamsa) around the
// natal moment, to well under a second.
Panchanga ComputePanchanga(const CTKDoc& doc);

}  // namespace tarkon
