// The Yogini periods: a cycle of eight yoginis of 1 to 8 years (36 years in
// all), the period the native is born in fixed by the Moon's nakshatra, and
// each period divided into eight sub-periods. Moments are local MJDs (real
// days), the time frame of the birth block's MJD and of the Vimshottari
// periods.
#pragma once

#include <array>
#include <vector>

#include "chart/chart_record.h"

namespace tarkon {

inline constexpr int kYoginiCount = 8;
inline constexpr int kYoginiCycleYears = 36;
// The periods laid out reach this many years past birth.
inline constexpr int kYoginiSpanYears = 120;

struct YoginiInfo {
  const char* russianName;
  int years;
  int lord;  // body index
};

// The yoginis by number 1..8 (entry number − 1): Мангала (1 year, the Moon),
// Пингала (2, the Sun), Дханья (3, Jupiter), Бхрамари (4, Mars), Бхадрика (5,
// Mercury), Улка (6, Saturn), Сиддха (7, Venus), Санката (8, Rahu).
extern const std::array<YoginiInfo, kYoginiCount> kYoginiInfo;

// The yogini of number 1..8, wrapped (9 is 1, 0 is 8).
const YoginiInfo& YoginiOf(int yogini);

// The yogini number 1..8 that follows `yogini` (Санката is followed by Мангала).
int NextYogini(int yogini);

// The yogini a native is born in for the Moon's nakshatra counted 1..27
// (Ашвини = 1): (n + 3) mod 8, 0 read as 8.
int BirthYogini(int nakshatraNumber);

struct YoginiSpan {
  int yogini = 1;    // 1..8
  double start = 0;  // local MJD
  double end = 0;    // local MJD
};

struct YoginiPeriod {
  int yogini = 1;
  double start = 0;
  double end = 0;
  std::array<YoginiSpan, kYoginiCount> sub{};
};

// The eight sub-periods of the period of `yogini` over [start, end], from its
// own yogini on, each years(P) × years(Q) / 36 of the period's years; the
// last ends exactly at `end`.
std::array<YoginiSpan, kYoginiCount> YoginiSubPeriods(int yogini, double start, double end);

// The periods of the chart: the birth period began the part of the Moon's
// nakshatra already run, of its length, before the birth (the birth block's
// MJD M); periods follow in the order 1 .. 8, 1 .., each years × Y days long
// (Y the chart's year length), as long as they begin before M + 120 × Y.
std::vector<YoginiPeriod> YoginiPeriods(const CTKDoc& doc);

}  // namespace tarkon
