/*
 * Turns the chart's yogini periods into a Russian report, as plain text or as tables for HTML and
 * LaTeX. YoginiReport picks the form by output style, lays out the periods and moves the transit
 * moment to the birth's clock, then hands both on. Both forms walk the periods and their
 * sub-periods in order and share the helpers for names, dates, lengths and the transit test. No
 * state is kept between calls.
 */
#include "jyotish/yogini_report.h"

#include <cmath>

#include "astro/calendar.h"
#include "chart/chart_names.h"
#include "jyotish/position_text.h"
#include "jyotish/styled_table.h"
#include "jyotish/yogini_dasha.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr const char* kTransitMark = "  (транзит)";

// The Russian word for a count: "1 год", "2 года", "5 лет".
const char* CountWord(long n, const char* one, const char* few, const char* many) {
  // The teens are tested first because their last digit would mislead: 112 gives tens 12 and takes
  // `many`, while 22 gives units 2 and takes `few`.
  const long tens = n % 100, units = n % 10;
  if (tens >= 11 && tens <= 14) return many;
  if (units == 1) return one;
  if (units >= 2 && units <= 4) return few;
  return many;
}

// "Мангала (Луна)".
std::string YoginiWithLord(int yogini) {
  const YoginiInfo& y = YoginiOf(yogini);
  return std::string(y.russianName) + " (" + BodyRussianName(y.lord) + ")";
}

std::string Dates(double start, double end) { return FormatLocalDate(start) + " - " + FormatLocalDate(end); }

std::string YearsText(int yogini) {
  const int years = YoginiOf(yogini).years;
  return Format(" (%d %s)", years, CountWord(years, "год", "года", "лет"));
}

std::string DaysText(double days) {
  // std::lround has no defined result for an infinity or a NaN, so such a length is shown as 0
  // days.
  const long rounded = std::isfinite(days) ? std::lround(days) : 0;
  return Format(" (%ld %s)", rounded, CountWord(rounded, "день", "дня", "дней"));
}

// The transit moment on the birth's clock, the clock of the period dates.
double TransitOnBirthClock(const CTKDoc& doc) {
  // Taking off the transit's own zone gives universal time, and adding the birth's zone gives
  // birth clock time: zones 3 and 5 move the moment 2 hours later.
  return doc.transitMoment.mjd - doc.transitMoment.zoneHours / 24.0 + doc.natalMoment.zoneHours / 24.0;
}

// The end is excluded, so a moment on the boundary of two adjoining periods marks the later one
// alone.
bool Holds(double start, double end, double moment) { return start <= moment && moment < end; }

std::string TextReport(const CTKDoc& doc, const std::vector<YoginiPeriod>& periods, double transit) {
  std::string out = ToUpperCp1251("Периоды йогини (йогини даша)") + "\r\n";
  const CivilDate birth = MjdToCivil(doc.natalMoment.mjd);
  AppendFormat(out, "\r\nНачальная точка: %02d.%02d.%04d %g\r\n", birth.day, birth.month, birth.year, birth.hour);
  for (const YoginiPeriod& p : periods) {
    // Only the heading is upper-cased; the dates, the years and the transit mark are appended
    // afterwards and keep their case.
    out += "\r\n" + ToUpperCp1251("Период - " + YoginiWithLord(p.yogini) + ": ");
    out += Dates(p.start, p.end) + YearsText(p.yogini);
    if (Holds(p.start, p.end, transit)) out += kTransitMark;
    for (const YoginiSpan& s : p.sub) {
      out +=
          "\r\n   Подпериод - " + YoginiWithLord(s.yogini) + ": " + Dates(s.start, s.end) + DaysText(s.end - s.start);
      if (Holds(s.start, s.end, transit)) out += kTransitMark;
    }
    // Sub-period lines begin with their line break, so this one ends the last of them, and the
    // next period's leading break leaves a blank line.
    out += "\r\n";
  }
  return out;
}

// HTML and LaTeX: one small table a period, its dates in the heading row.
std::string TableReport(const std::vector<YoginiPeriod>& periods, double transit, OutputStyle style) {
  std::string out;
  for (const YoginiPeriod& p : periods) {
    StyledTable t;
    const std::string mark = Holds(p.start, p.end, transit) ? kTransitMark : "";
    t.header = {"Период " + YoginiWithLord(p.yogini) + mark, Dates(p.start, p.end) + YearsText(p.yogini)};
    for (const YoginiSpan& s : p.sub) {
      const std::string subMark = Holds(s.start, s.end, transit) ? kTransitMark : "";
      t.rows.push_back({YoginiWithLord(s.yogini) + subMark, Dates(s.start, s.end) + DaysText(s.end - s.start)});
    }
    out += TableSeparator(style) + WriteStyledTable(t, style);
  }
  return out;
}

}  // namespace

std::string YoginiReport(const CTKDoc& doc, OutputStyle style) {
  switch (style) {
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps: return TextReport(doc, YoginiPeriods(doc), TransitOnBirthClock(doc));
    case OutputStyle::HtmlH3:
    case OutputStyle::LatexSubsection:
    case OutputStyle::LatexSubsubsection: return TableReport(YoginiPeriods(doc), TransitOnBirthClock(doc), style);
    default: return "";
  }
}

}  // namespace tarkon
