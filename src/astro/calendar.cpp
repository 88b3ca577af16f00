#include "astro/calendar.h"

#include <cmath>

namespace tarkon {
namespace {

// JD − MJD, and the JD of J2000.0 (2000 January 1, 12h).
constexpr double kMjdOffset = 2400000.5;
constexpr double kJdJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;

// The last Julian-calendar date, 4 October 1582, as the test value
// 10000·year + 100·month + day.
constexpr double kLastJulianDate = 15821004.1;
// JD0 (Julian day number at noon) of 15 October 1582, the first Gregorian date.
constexpr double kFirstGregorianJd = 2299161.0;

}  // namespace

double CivilToMjd(int year, int month, int day, int hour, int minute, int second, int bc) {
  // Astronomical year numbering: 1 BC is year 0, 2 BC is year −1.
  double y = bc == 0 ? year : 1 - year;
  const double dateValue = 10000.0 * y + 100.0 * month + day;
  double m = month;
  if (month <= 2) {
    y -= 1;
    m = month + 12;
  }
  double b;
  if (dateValue <= kLastJulianDate) {
    b = std::floor((y + 4716) / 4.0) - 2 - 1179;
  } else {
    b = std::floor(y / 400.0) - std::floor(y / 100.0) + std::floor(y / 4.0);
  }
  const double hours = hour + minute / 60.0 + second / 3600.0;
  return 365.0 * y - 679004.0 + b + std::floor(30.6001 * (m + 1)) + day + hours / 24.0;
}

CivilDate MjdToCivil(double mjd) {
  // JD0 = floor(JD + 0.5) and the hours since 0h are taken from the MJD
  // itself (JD + 0.5 = MJD + 2400001 exactly), so the time of day keeps the
  // full precision of the MJD instead of that of a seven-digit JD.
  const double dayStart = std::floor(mjd);
  double dayFraction = mjd - dayStart;
  double jd0 = dayStart + 2400001.0;
  if (dayFraction >= 1.0) {  // within rounding of the next midnight
    jd0 += 1.0;
    dayFraction = 0.0;
  }

  double k;
  if (jd0 < kFirstGregorianJd) {
    k = jd0 + 1524.0;
  } else {
    const double b = std::floor((jd0 - 1867216.25) / 36524.25);
    k = jd0 + b - std::floor(b / 4.0) + 1525.0;
  }
  const double d = std::floor((k - 122.1) / 365.25);
  const double e = 365.0 * d + std::floor(d / 4.0);
  const double f = std::floor((k - e) / 30.6001);

  CivilDate date;
  date.day = static_cast<int>(std::floor(k - e + 0.5) - std::floor(30.6001 * f));
  date.month = static_cast<int>(f - 1 - 12 * std::floor(f / 14.0));
  date.year = static_cast<int>(d - 4715 - std::floor((7 + date.month) / 10.0));
  date.hour = 24.0 * dayFraction;
  return date;
}

double CenturiesSinceJ2000(double utMjd) { return (utMjd + kMjdOffset - kJdJ2000) / kDaysPerCentury; }

double LocalSiderealTime(double utMjd, double eastLongitudeDeg) {
  const double mjd0 = std::floor(utMjd);
  const double ut = 24.0 * (utMjd - mjd0);
  const double t0 = (mjd0 - 51544.5) / kDaysPerCentury;
  const double gmst = 6.697374558 + 1.0027379093 * ut + (8640184.812866 + (0.093104 - 6.2e-6 * t0) * t0) * t0 / 3600.0;
  return 24.0 * Frac((gmst + eastLongitudeDeg / 15.0) / 24.0);
}

double YearLengthDays(int index) {
  switch (index) {
    case 0: return 365.2425;
    case 2: return 365.25;
    default: return 360.0;
  }
}

int WeekdayOfMjd(double localMjd) {
  // From the whole day number: MJD 0 (17 November 1858) was a Wednesday, so
  // day number + 3 counts from a Sunday. Taking the fraction of (MJD + 3)/7
  // instead loses a rounding step at some midnights and names the previous day.
  const long long dayNumber = static_cast<long long>(std::floor(localMjd));
  const int w = static_cast<int>((dayNumber + 3) % 7);
  return w < 0 ? w + 7 : w;
}

}  // namespace tarkon
