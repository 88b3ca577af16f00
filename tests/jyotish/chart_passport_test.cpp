#include "jyotish/chart_passport.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_fixture.h"
#include "support/expected_text.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// A Moscow birth filled by hand: 7 March 1985, 14:05:09 at zone 3; sunrise
// 06:22:30 and sunset 19:07:30 local (03:22:30 and 16:07:30 UT); the Moon at
// 50° (Rohini, the 16th pada) and the Sun at 320°, 90° behind it.
CTKDoc MoscowChart() {
  CTKDoc doc;
  doc.surname = "Иванов";
  doc.givenName = "Пётр";
  doc.placeName = "Москва";
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("07.03.1985", "14:05:09", {.weekday = 4, .zoneHours = 3.0, .mjd = 46131.586909722224});
  doc.chartNumber = 17;
  doc.socionicType = 3;
  doc.ayanamsaKind = 1;
  doc.ayanamsaValue = 23.875;
  doc.natalSunEvents.sunrise = 46131.140625;
  doc.natalSunEvents.sunset = 46131.671875;
  doc.natalSunEvents.vedicDaySunrise = 46130.0;  // must not be shown
  doc.bodies[kMo].placements[1].longitude = 50.0;
  doc.bodies[kSu].placements[1].longitude = 320.0;
  // The transit chart differs, so a row reading it would show.
  doc.bodies[kMo].placements[0].longitude = 100.0;
  doc.bodies[kSu].placements[0].longitude = 65.0;
  return doc;
}

TEST(ChartPassport, TextForm) {
  const std::string expected = ExpectedText("chart_passport_text.expected.txt");
  const CTKDoc doc = MoscowChart();
  EXPECT_EQ(FormatChartPassport(doc, OutputStyle::Plain), expected);
  EXPECT_EQ(FormatChartPassport(doc, OutputStyle::PlainCaps), expected);
}

TEST(ChartPassport, HtmlForm) {
  const std::string expected = ExpectedText("chart_passport_html.expected.txt");
  EXPECT_EQ(FormatChartPassport(MoscowChart(), OutputStyle::HtmlH3), expected);
}

TEST(ChartPassport, LatexForm) {
  const std::string expected = ExpectedText("chart_passport_latex.expected.txt");
  EXPECT_EQ(FormatChartPassport(MoscowChart(), OutputStyle::LatexSubsection), expected);
}

TEST(ChartPassport, OtherStylesGiveNothing) {
  const CTKDoc doc = MoscowChart();
  for (OutputStyle style :
       {OutputStyle::LatexSubsubsection, OutputStyle::LatexBold, OutputStyle::HtmlBold, OutputStyle::LatexDashaSummary,
        static_cast<OutputStyle>(2), static_cast<OutputStyle>(-1)}) {
    EXPECT_EQ(FormatChartPassport(doc, style), "") << static_cast<int>(style);
  }
}

// Names and places come from the user or from someone else's chart file; in
// HTML and LaTeX they must arrive as text, not as markup.
TEST(ChartPassport, ChartDataIsEscapedForMarkup) {
  CTKDoc doc = MoscowChart();
  doc.surname = "<b>&\"x\"";
  doc.givenName = "\\input{x}_#%";
  doc.placeName = "$~^</td>";

  const std::string html = FormatChartPassport(doc, OutputStyle::HtmlH3);
  EXPECT_NE(html.find("\r\n<tr><td>Имя</td><td>&lt;b&gt;&amp;&quot;x&quot; \\input{x}_#%</td></tr>"), std::string::npos)
      << html;
  EXPECT_NE(html.find("<tr><td>Место рождения</td><td>$~^&lt;/td&gt;</td></tr>"), std::string::npos) << html;

  const std::string latex = FormatChartPassport(doc, OutputStyle::LatexSubsection);
  EXPECT_NE(latex.find("\r\n Имя\\rule{0pt}{11pt} & <b>\\&\\textquotedbl{}x\\textquotedbl{} "
                       "\\textbackslash{}input\\{x\\}\\_\\#\\%\\\\ \r\n"),
            std::string::npos)
      << latex;
  EXPECT_NE(latex.find("\r\n Место рождения & \\$\\textasciitilde{}\\textasciicircum{}</td>\\\\ \r\n"),
            std::string::npos)
      << latex;

  // The text window shows them as typed.
  const std::string text = FormatChartPassport(doc, OutputStyle::Plain);
  EXPECT_NE(text.find("\r\nИмя               | <b>&\"x\" \\input{x}_#%\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\r\nМесто рождения    | $~^</td>\r\n"), std::string::npos) << text;
}

// The text of one row of the text form, from after its "| " to the line end.
std::string TextRow(const std::string& passport, const std::string& label) {
  const std::string head = "\r\n" + label + "| ";
  const size_t at = passport.find(head);
  if (at == std::string::npos) return "<no row " + label + ">";
  const size_t begin = at + head.size();
  return passport.substr(begin, passport.find("\r\n", begin) - begin);
}

// Sunrise and sunset are the sun-events record's UT times shifted by the
// moment's zone into the local clock; BC moments show astronomical years there.
TEST(ChartPassport, SunriseAndSunsetInLocalTime) {
  struct Case {
    double zoneHours, sunriseUt, sunsetUt;
    int year, bc;
    const char* birth;
    const char* sunrise;
    const char* sunset;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {3.0, 46131.140625, 46131.671875, 1985, 0, "07.03.1985 14:05:09", "07.03.1985 06:22:30",
       "07.03.1985 19:07:30"},
      // West of Greenwich: UT is ahead of the clock.
      {-6.0, 46131.5, 46132.0, 1985, 0, "07.03.1985 14:05:09", "07.03.1985 06:00:00", "07.03.1985 18:00:00"},
      // A sunset late in the UT day falls on the next local date.
      {3.0, 46131.140625, 46131.96875, 1985, 0, "07.03.1985 14:05:09", "07.03.1985 06:22:30",
       "08.03.1985 02:15:00"},
      // 15 March 44 BC: the birth date says BC, the sun events astronomical year −43.
      {3.0, -694575.0 + 0.125, -694575.0 + 0.625, 44, 1, "07.03.0044 BC 14:05:09", "15.03.-043 06:00:00",
       "15.03.-043 18:00:00"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    CTKDoc doc = MoscowChart();
    doc.natalMoment.zoneHours = c.zoneHours;
    doc.natalMoment.year = c.year;
    doc.natalMoment.bc = c.bc;
    doc.natalSunEvents.sunrise = c.sunriseUt;
    doc.natalSunEvents.sunset = c.sunsetUt;
    const std::string text = FormatChartPassport(doc, OutputStyle::Plain);
    SCOPED_TRACE(c.sunrise);
    EXPECT_EQ(TextRow(text, "Время рождения    "), c.birth);
    EXPECT_EQ(TextRow(text, "Восход            "), c.sunrise);
    EXPECT_EQ(TextRow(text, "Закат             "), c.sunset);
  }
}

}  // namespace
}  // namespace tarkon
