/*
 * Pins the exact text of the panchanga report in its plain, HTML and LaTeX forms. A chart supplies
 * the birth clock reading and the zone, and a separate hand-filled Panchanga supplies the rest, so
 * the layout tests do not depend on any astronomical computation. Ut turns local clock readings
 * into the UT days that the Panchanga stores, and the expected strings show those same readings
 * again. The last test covers a moment that is not a number and styles that yield no report.
 */
#include "jyotish/panchanga_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// Shared by Ut and BirthChart, which have to agree: Ut subtracts the zone and the report adds the
// chart's zone back. A change on one side alone would shift the printed limb and kalam times.
constexpr double kZoneHours = 3;

// UT MJD of a local clock reading at the birth's zone (UT+3), half a second
// past the second, so that the truncated clock reading is that second. MJD
// 46760 is 26 November 1986.
double Ut(int mjdDay, int hour, int minute, int second) {
  // For 8:33:26 on day 46760 the local time is 8.55736 h; less 3 h that is 5.55736 h, giving about
  // 46760.23156. A local hour below 3 would fall in the previous UT day.
  return mjdDay + (hour + minute / 60.0 + (second + 0.5) / 3600.0) / 24.0 - kZoneHours / 24.0;
}

// Local calendar days of November 1986, named by date; they go to Ut as its first argument.
constexpr int k26 = 46760, k27 = 46761, k28 = 46762;

// Born on Thursday 27 November 1986 at 06:42:10, before sunrise: the
// panchanga is that of Wednesday's Vedic day. Every value filled by hand.
CTKDoc BirthChart() {
  // Only the calendar fields and the zone are filled. The moment's MJD and the bodies stay at
  // their defaults, so this chart suits the formatter but is no input for computing a panchanga.
  CTKDoc doc;
  doc.natalMoment.day = 27;
  doc.natalMoment.month = 11;
  doc.natalMoment.year = 1986;
  doc.natalMoment.hour = 6;
  doc.natalMoment.minute = 42;
  doc.natalMoment.second = 10;
  doc.natalMoment.zoneHours = kZoneHours;
  return doc;
}

Panchanga HandPanchanga() {
  Panchanga p;
  // Weekdays count from Sunday as 0, so 3 is Wednesday, although the civil birth date is a
  // Thursday.
  p.vara = 3;
  p.sunrise = Ut(k26, 8, 33, 26);
  p.sunset = Ut(k26, 16, 0, 13);
  // The limb numbers count from 1. Tithi 25 is the tenth of the dark half (25 - 15), and karana 50
  // is the second half of that tithi, which is why the two end at the same moment. Each of the
  // four intervals contains the birth at 06:42:10 on the 27th; keep that true when changing a
  // value.
  p.tithi = {25, Ut(k26, 8, 46, 16), Ut(k27, 8, 22, 35)};
  p.nakshatra = {13, Ut(k27, 6, 36, 24), Ut(k28, 6, 5, 19)};
  p.yoga = {2, Ut(k26, 17, 52, 29), Ut(k27, 16, 7, 32)};
  p.karana = {50, Ut(k26, 20, 40, 40), Ut(k27, 8, 22, 35)};
  // The kalams are eighths of the daylight: 8:33:26 to 16:00:13 is 26807 s, so a part is about 55
  // min 51 s. Here Rahu has the fifth part, Gulika the fourth and Yamaganda the second. Abhijit is
  // a fifteenth of the daylight centred on its middle, 12:16:50. The sums match these readings to
  // within a second.
  p.rahuKalam = {Ut(k26, 12, 16, 50), Ut(k26, 13, 12, 40)};
  p.gulikaKalam = {Ut(k26, 11, 20, 59), Ut(k26, 12, 16, 50)};
  p.yamaganda = {Ut(k26, 9, 29, 17), Ut(k26, 10, 25, 8)};
  p.abhijit = {Ut(k26, 12, 1, 56), Ut(k26, 12, 31, 43)};
  return p;
}

// clang-format off
const std::string kRule = "----------------------------------------------------------------------\r\n";  // 70

// Both tables put the start column at offset 31; two 19-character moments with a space between
// them then fill the 70 columns of the rule. Windows-1251 stores a Cyrillic letter in one byte, so
// byte widths and columns agree.
TEST(PanchangaReport, TextFormLinesUpTheLimbsAndTheKalams) {
  const std::string expected =
      "ПАНЧАНГА ДНЯ РОЖДЕНИЯ\r\n"
      "\r\n" + kRule +
      "Время рождения    | 27.11.1986 06:42:10\r\n"
      "Вара              | Среда\r\n"
      "Восход            | 26.11.1986 08:33:26\r\n"
      "Закат             | 26.11.1986 16:00:13\r\n" + kRule +
      "Анга     No Название           Начало              Конец\r\n" + kRule +
      "Титхи    25 Кришна Дашами      26.11.1986 08:46:16 27.11.1986 08:22:35\r\n"
      "Накшатра 13 Хаста              27.11.1986 06:36:24 28.11.1986 06:05:19\r\n"
      "Йога      2 Прити              26.11.1986 17:52:29 27.11.1986 16:07:32\r\n"
      "Карана   50 Вишти              26.11.1986 20:40:40 27.11.1986 08:22:35\r\n" + kRule +
      "Часть дня                      Начало              Конец\r\n" + kRule +
      "Раху калам                     26.11.1986 12:16:50 26.11.1986 13:12:40\r\n"
      "Гулика калам                   26.11.1986 11:20:59 26.11.1986 12:16:50\r\n"
      "Ямаганда                       26.11.1986 09:29:17 26.11.1986 10:25:08\r\n"
      "Абхиджит                       26.11.1986 12:01:56 26.11.1986 12:31:43\r\n" + kRule;
  // The two plain styles must give identical text, the capitalised title included.
  EXPECT_EQ(FormatPanchangaReport(BirthChart(), HandPanchanga(), OutputStyle::PlainCaps), expected);
  EXPECT_EQ(FormatPanchangaReport(BirthChart(), HandPanchanga(), OutputStyle::Plain), expected);
}

// Unlike the text form, this one has no title, and the numbers are not padded. The paragraph tag
// stands between tables only, not after the last.
TEST(PanchangaReport, HtmlFormIsThreeTables) {
  const std::string expected =
      "<table align=center>\r\n"
      "<tr><td>Время рождения</td><td>27.11.1986 06:42:10</td></tr>\r\n"
      "<tr><td>Вара</td><td>Среда</td></tr>\r\n"
      "<tr><td>Восход</td><td>26.11.1986 08:33:26</td></tr>\r\n"
      "<tr><td>Закат</td><td>26.11.1986 16:00:13</td></tr>\r\n"
      "</table>\r\n"
      "<p>\r\n"
      "<table align=center>\r\n"
      "<tr><th>Анга</th><th>No</th><th>Название</th><th>Начало</th><th>Конец</th></tr>\r\n"
      "<tr><td>Титхи</td><td>25</td><td>Кришна Дашами</td><td>26.11.1986 08:46:16</td><td>27.11.1986 08:22:35</td></tr>\r\n"
      "<tr><td>Накшатра</td><td>13</td><td>Хаста</td><td>27.11.1986 06:36:24</td><td>28.11.1986 06:05:19</td></tr>\r\n"
      "<tr><td>Йога</td><td>2</td><td>Прити</td><td>26.11.1986 17:52:29</td><td>27.11.1986 16:07:32</td></tr>\r\n"
      "<tr><td>Карана</td><td>50</td><td>Вишти</td><td>26.11.1986 20:40:40</td><td>27.11.1986 08:22:35</td></tr>\r\n"
      "</table>\r\n"
      "<p>\r\n"
      "<table align=center>\r\n"
      "<tr><th>Часть дня</th><th>Начало</th><th>Конец</th></tr>\r\n"
      "<tr><td>Раху калам</td><td>26.11.1986 12:16:50</td><td>26.11.1986 13:12:40</td></tr>\r\n"
      "<tr><td>Гулика калам</td><td>26.11.1986 11:20:59</td><td>26.11.1986 12:16:50</td></tr>\r\n"
      "<tr><td>Ямаганда</td><td>26.11.1986 09:29:17</td><td>26.11.1986 10:25:08</td></tr>\r\n"
      "<tr><td>Абхиджит</td><td>26.11.1986 12:01:56</td><td>26.11.1986 12:31:43</td></tr>\r\n"
      "</table>\r\n";
  EXPECT_EQ(FormatPanchangaReport(BirthChart(), HandPanchanga(), OutputStyle::HtmlH3), expected);
}

// The first tabular has no heading row and therefore no inner \hline; the other two draw one below
// their headings. As in HTML, the title is absent.
TEST(PanchangaReport, LatexFormIsThreeTabulars) {
  const std::string expected =
      "\\begin{center}\r\n\\begin{tabular}{|l|l|}\r\n\\hline\r\n"
      "Время рождения & 27.11.1986 06:42:10\\\\ \r\n"
      "Вара & Среда\\\\ \r\n"
      "Восход & 26.11.1986 08:33:26\\\\ \r\n"
      "Закат & 26.11.1986 16:00:13\\\\ \r\n"
      "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n"
      "\r\n"
      "\\begin{center}\r\n\\begin{tabular}{|l|l|l|l|l|}\r\n\\hline\r\n"
      "Анга & No & Название & Начало & Конец\\\\ \r\n\\hline\r\n"
      "Титхи & 25 & Кришна Дашами & 26.11.1986 08:46:16 & 27.11.1986 08:22:35\\\\ \r\n"
      "Накшатра & 13 & Хаста & 27.11.1986 06:36:24 & 28.11.1986 06:05:19\\\\ \r\n"
      "Йога & 2 & Прити & 26.11.1986 17:52:29 & 27.11.1986 16:07:32\\\\ \r\n"
      "Карана & 50 & Вишти & 26.11.1986 20:40:40 & 27.11.1986 08:22:35\\\\ \r\n"
      "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n"
      "\r\n"
      "\\begin{center}\r\n\\begin{tabular}{|l|l|l|}\r\n\\hline\r\n"
      "Часть дня & Начало & Конец\\\\ \r\n\\hline\r\n"
      "Раху калам & 26.11.1986 12:16:50 & 26.11.1986 13:12:40\\\\ \r\n"
      "Гулика калам & 26.11.1986 11:20:59 & 26.11.1986 12:16:50\\\\ \r\n"
      "Ямаганда & 26.11.1986 09:29:17 & 26.11.1986 10:25:08\\\\ \r\n"
      "Абхиджит & 26.11.1986 12:01:56 & 26.11.1986 12:31:43\\\\ \r\n"
      "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n";
  EXPECT_EQ(FormatPanchangaReport(BirthChart(), HandPanchanga(), OutputStyle::LatexSubsection), expected);
}
// clang-format on

TEST(PanchangaReport, AMomentNotFoundReadsADashAndOtherStylesAreEmpty) {
  Panchanga p = HandPanchanga();
  // Only the end of the yoga is lost, so the search string also proves that the start in the same
  // row still prints. The dash is followed directly by the line end, without padding to the column
  // width.
  p.yoga.end = std::numeric_limits<double>::quiet_NaN();
  const std::string text = FormatPanchangaReport(BirthChart(), p, OutputStyle::PlainCaps);
  EXPECT_NE(text.find("Йога      2 Прити              26.11.1986 17:52:29 -\r\n"), std::string::npos);
  // A style outside the supported forms gives an empty string, not a fallback to plain text.
  EXPECT_EQ(FormatPanchangaReport(BirthChart(), p, OutputStyle::LatexBold), "");
  // This entry point takes no Panchanga, only the chart, and must be empty for such a style too,
  // even with a chart that has no computed positions.
  EXPECT_EQ(PanchangaReport(BirthChart(), OutputStyle::LatexDashaSummary), "");
}

}  // namespace
}  // namespace tarkon
