// The HTML chart page: the rasi chart as a table beside a table of basic
// information — the lagna, the nine mahadasha lords with their positions,
// karakas and the start of their periods, the Moon's nakshatra, pada and
// tithi, and the ayanamsa.
#include <cstddef>
#include <string>

#include "astro/floor.h"
#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/position_text.h"
#include "jyotish/vimshottari.h"
#include "reports/html_report.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr const char* kTitleRowStyle = "<tr style='background:#ffffbb'>";
constexpr const char* kBodyRowStyle = "<tr style='background:#ffff99'>";
constexpr const char* kBodyRow =
    "\r\n%s\r\n<td>%s</td><td>%s %d&deg;%02d'</td><td>%d</td><td>%s</td><td>%s</td><td>%s</td>\r\n</tr>";

const char* KarakaAbbreviation(int rank) {
  return rank >= 0 && rank < static_cast<int>(kKarakaAbbreviations.size())
             ? kKarakaAbbreviations[static_cast<size_t>(rank)]
             : "";
}

// One row of the table: the body's natal position, house and navamsa sign,
// with the karaka and the period start given by the caller.
std::string BodyRow(const CPlanet& body, int index, const char* karaka, const std::string& periodStart) {
  return Format(kBodyRow, kBodyRowStyle, BodyRussianName(index), SignOf(body.sign).abbreviation, body.degree,
                body.minute, WrapIndex(body.house, 12) + 1, SignOf(body.navamsaSign).abbreviation, karaka,
                periodStart.c_str());
}

// The Moon's nakshatra, pada and tithi with the lunar day, and the ayanamsa.
std::string LunarRow(const CTKDoc& doc) {
  const double moon = doc.bodies[kMo].sidereal;
  const int nakshatra = static_cast<int>(Floor(moon * 27 / 360));
  double elongation = moon - doc.bodies[kSu].sidereal;
  if (elongation < 0) elongation += 360;
  const int lunarDay = static_cast<int>(elongation * 30 / 360);
  const int tithi = lunarDay < 15 ? lunarDay : lunarDay - 15;
  std::string out = Format("\r\n%s\r\n<td colspan=6>Накшатра: ", kTitleRowStyle);
  AppendFormat(out, "Z%d (%s), Пада: P%d, Титхи: T%d (День %d)<br>", nakshatra + 1, NakshatraRussianName(nakshatra),
               doc.bodies[kMo].pada + 1, tithi + 1, lunarDay + 1);
  out += "Аянамса: " + FormatAyanamsa(doc) + "</td>\r\n</tr>";
  return out;
}

}  // namespace

std::string BuildHtmlChartPage(const CTKDoc& doc) {
  std::string out = "\r\n<table align=center><tr><td>";
  out += BuildHtmlChartTable(doc, 1, HtmlChartLook::Page);
  out += "\r\n</td>\r\n<td>\r\n<table style='border:none;width:20pt;'>";
  out += "\r\n<tr>\r\n<td></td>\r\n</tr>\r\n</table>\r\n</td>";
  out +=
      "\r\n<td valign=top>\r\n<table style='border:none;background:#ff9900;horizontal-align:center;"
      "text-align:center;font-size:10.0pt;font-weight:bold;font-family:\"Arial\"'>";
  AppendFormat(out, "\r\n%s\r\n<td colspan=6>Основная информация</td>\r\n</tr>", kTitleRowStyle);
  AppendFormat(out,
               "\r\n%s\r\n<td>&nbsp;&nbsp;Планета&nbsp;&nbsp;</td><td>&nbsp;&nbsp;Долгота&nbsp;&nbsp;</td>"
               "<td>&nbsp;Hm.&nbsp;</td><td>&nbsp;D-9&nbsp;</td><td>Карака</td><td>&nbsp;Начало даши&nbsp;</td>"
               "\r\n</tr>",
               kTitleRowStyle);
  out += BodyRow(doc.bodies[kLa], kLa, "", "");

  // The mahadashas from the one the native is born in, counted with the
  // chart's own year length, so the dates agree with the period report.
  for (const DashaPeriod& period : VimshottariPeriods(doc)) {
    const int lord = VimshottariLordBody(period.cycleIndex);
    const CPlanet& body = doc.bodies[static_cast<size_t>(lord)];
    out += BodyRow(body, lord, KarakaAbbreviation(body.karakaRank), FormatLocalDate(period.start));
  }
  out += LunarRow(doc);
  out += "\r\n</table></td></tr>\r\n</table>";
  return out;
}

}  // namespace tarkon
