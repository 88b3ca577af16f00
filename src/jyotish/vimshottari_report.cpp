/*
 * Prints three nested levels of periods with their dates and lengths. VimshottariPeriods supplies
 * the outer nine, and VimshottariSubPeriods divides each of them and then each result again. A
 * DashaPeriod passes from level to level, so lords and boundaries are computed elsewhere and only
 * formatted here. All text goes onto one string in reading order, so each heading must be appended
 * before its children.
 */
#include "jyotish/vimshottari_report.h"

#include "astro/calendar.h"
#include "jyotish/position_text.h"
#include "jyotish/vimshottari.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

const char* LordName(int cycleIndex) { return kBodyInfo[VimshottariLordBody(cycleIndex)].russianName; }

const char kSubSubRule[] = "\r\n      -----------------------------------------";

void AppendSubSubPeriods(std::string& out, const DashaPeriod& sub) {
  out += "\r\n      Под-подпериоды:";
  out += kSubSubRule;
  for (const DashaPeriod& s : VimshottariSubPeriods(sub)) {
    AppendFormat(out, "\r\n      %8s: ", LordName(s.cycleIndex));
    out += FormatLocalDate(s.start);
    out += " - " + FormatLocalDate(s.end);
    // One decimal matters at this depth: in a 360-day year the shortest entry, Sun in Sun in Sun,
    // lasts 2160 × 6/120 × 6/120 = 5.4 days.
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
    out += FormatLocalDate(period.start);
    out += " - " + FormatLocalDate(period.end);
    // Years of 360 days whatever the chart's year length: with the lengths
    // offered this still rounds to the lord's whole number of years.
    AppendFormat(out, " (%.0f лет)", (period.end - period.start) / 360.0);

    for (const DashaPeriod& sub : VimshottariSubPeriods(period)) {
      AppendFormat(out, "\r\n   Подпериод - %s: ", LordName(sub.cycleIndex));
      out += FormatLocalDate(sub.start);
      out += " - " + FormatLocalDate(sub.end);
      AppendFormat(out, " (%.0f дней)", sub.end - sub.start);
      AppendSubSubPeriods(out, sub);
    }
  }
  return out;
}

}  // namespace tarkon
