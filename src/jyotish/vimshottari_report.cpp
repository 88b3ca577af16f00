#include "jyotish/vimshottari_report.h"

#include "astro/calendar.h"
#include "jyotish/vimshottari.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

const char* LordName(int cycleIndex) { return kBodyInfo[VimshottariLordBody(cycleIndex)].russianName; }

// "dd.mm.yyyy" of a local MJD; years before 1 AD print as astronomical years.
std::string FormatPeriodDate(double mjd) {
  const CivilDate date = MjdToCivil(mjd);
  return Format("%02d.%02d.%04d", date.day, date.month, date.year);
}

const char kSubSubRule[] = "\r\n      -----------------------------------------";

void AppendSubSubPeriods(std::string& out, const DashaPeriod& sub) {
  out += "\r\n      Под-подпериоды:";
  out += kSubSubRule;
  for (const DashaPeriod& s : VimshottariSubPeriods(sub)) {
    AppendFormat(out, "\r\n      %8s: ", LordName(s.cycleIndex));
    out += FormatPeriodDate(s.start);
    out += " - " + FormatPeriodDate(s.end);
    AppendFormat(out, " (%.1f)", s.end - s.start);
  }
  out += kSubSubRule;
}

}  // namespace

std::string PeriodReport(const CTKDoc& doc) {
  std::string out = "ПЛАНЕТНЫЕ ПЕРИОДЫ (ВИМСОТТАРИ ДАША)\r\n";
  const CivilDate birth = MjdToCivil(doc.natalMoment.mjd);
  AppendFormat(out, "\r\nНачальная точка: %02d.%02d.%04d %g\r\n", birth.day, birth.month, birth.year, birth.hour);

  for (const DashaPeriod& period : VimshottariPeriods(doc)) {
    out += "\r\n";
    out += ToUpperCp1251(Format("ПЕРИОД - %s: ", LordName(period.cycleIndex)));
    out += FormatPeriodDate(period.start);
    out += " - " + FormatPeriodDate(period.end);
    // Years of 360 days whatever the chart's year length: with the lengths
    // offered this still rounds to the lord's whole number of years.
    AppendFormat(out, " (%.0f лет)", (period.end - period.start) / 360.0);

    for (const DashaPeriod& sub : VimshottariSubPeriods(period)) {
      AppendFormat(out, "\r\n   Подпериод - %s: ", LordName(sub.cycleIndex));
      out += FormatPeriodDate(sub.start);
      out += " - " + FormatPeriodDate(sub.end);
      AppendFormat(out, " (%.0f дней)", sub.end - sub.start);
      AppendSubSubPeriods(out, sub);
    }
  }
  return out;
}

}  // namespace tarkon
