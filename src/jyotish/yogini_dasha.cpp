#include "jyotish/yogini_dasha.h"

#include <cmath>

#include "chart/chart_names.h"
#include "jyotish/vimshottari.h"

namespace tarkon {

// clang-format off
const std::array<YoginiInfo, kYoginiCount> kYoginiInfo = {{
    {"Мангала",  1, kMo},
    {"Пингала",  2, kSu},
    {"Дханья",   3, kJu},
    {"Бхрамари", 4, kMa},
    {"Бхадрика", 5, kMe},
    {"Улка",     6, kSa},
    {"Сиддха",   7, kVe},
    {"Санката",  8, kRa},
}};
// clang-format on

namespace {

int WrapYogini(int yogini) { return WrapIndex(yogini - 1, kYoginiCount) + 1; }

// Periods of at least a year each, from at most one cycle before birth: no
// more than this many reach 120 years past birth, whatever the record holds.
constexpr int kMaxPeriods = kYoginiSpanYears + kYoginiCycleYears;

}  // namespace

const YoginiInfo& YoginiOf(int yogini) { return kYoginiInfo[WrapYogini(yogini) - 1]; }

int NextYogini(int yogini) { return WrapYogini(yogini + 1); }

int BirthYogini(int nakshatraNumber) { return WrapYogini(nakshatraNumber + 3); }

std::array<YoginiSpan, kYoginiCount> YoginiSubPeriods(int yogini, double start, double end) {
  std::array<YoginiSpan, kYoginiCount> subs{};
  // Each sub-period takes years(Q) / 36 of the period; the running sum of
  // the years keeps every boundary one rounding away from the exact one.
  int yearsBefore = 0;
  int q = WrapYogini(yogini);
  for (int k = 0; k < kYoginiCount; ++k) {
    YoginiSpan& s = subs[k];
    s.yogini = q;
    s.start = start + (end - start) * yearsBefore / kYoginiCycleYears;
    yearsBefore += YoginiOf(q).years;
    s.end = k + 1 < kYoginiCount ? start + (end - start) * yearsBefore / kYoginiCycleYears : end;
    q = NextYogini(q);
  }
  return subs;
}

std::vector<YoginiPeriod> YoginiPeriods(const CTKDoc& doc) {
  const double birth = doc.natalMoment.mjd;
  const double yearLength = VimshottariYearLength(doc);
  int yogini = BirthYogini(WrapIndex(doc.bodies[kMo].nakshatra, 27) + 1);
  // The part of the Moon's nakshatra already run is the part of the birth
  // period that lies before the birth.
  const double traversed = NakshatraTraversed(doc.bodies[kMo].sidereal);
  double start = birth - traversed * YoginiOf(yogini).years * yearLength;
  const double limit = birth + kYoginiSpanYears * yearLength;

  std::vector<YoginiPeriod> periods;
  while (start < limit && static_cast<int>(periods.size()) < kMaxPeriods) {
    YoginiPeriod& p = periods.emplace_back();
    p.yogini = yogini;
    p.start = start;
    p.end = start + YoginiOf(yogini).years * yearLength;
    p.sub = YoginiSubPeriods(yogini, p.start, p.end);
    start = p.end;
    yogini = NextYogini(yogini);
  }
  return periods;
}

}  // namespace tarkon
