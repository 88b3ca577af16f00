// Calendar and time: civil dates, modified Julian dates, Julian centuries,
// mean sidereal time, the weekday and the year length of the periods.
// Pure functions; MJD = JD − 2400000.5.
#pragma once

#include "astro/floor.h"

namespace tarkon {

// Julian centuries of 36525 days in one hour: 1 / 876600.
inline constexpr double kOneHourInCenturies = 1.1407711613050422e-06;

// MJD of a civil date and clock time as entered (no zone applied). `bc` = 1
// reads `year` as a year BC (1 BC is astronomical year 0). Dates up to
// 4 October 1582 are Julian, later ones Gregorian.
double CivilToMjd(int year, int month, int day, int hour, int minute, int second, int bc);

struct CivilDate {
  int day = 0;
  int month = 0;
  int year = 0;     // astronomical numbering: 0 = 1 BC, −1 = 2 BC
  double hour = 0;  // hours since 0h, fractional
};

// Civil date of an MJD (Julian calendar before 15 October 1582).
CivilDate MjdToCivil(double mjd);

// T = (UT MJD − 51544.5) / 36525, the time argument of every theory.
double CenturiesSinceJ2000(double utMjd);

// Local mean sidereal time in hours [0, 24) for a UT MJD and an east longitude in degrees.
double LocalSiderealTime(double utMjd, double eastLongitudeDeg);

// The year-length choices of a chart: 0, 1 and 2.
inline constexpr int kYearKindCount = 3;

// Days in a year of the periods: 0 → 365.2425, 2 → 365.25, any other index → 360.
double YearLengthDays(int index);

// Weekday (0 = Sunday) of a local MJD, from its whole day number.
int WeekdayOfMjd(double localMjd);

}  // namespace tarkon
