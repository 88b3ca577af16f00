#include "reports/html_report.h"

#include <gtest/gtest.h>

#include <string>

#include "jyotish/astro_socionics_report.h"
#include "jyotish/chart_passport.h"
#include "jyotish/panchanga_report.h"
#include "jyotish/yoga_report.h"
#include "jyotish/yogini_report.h"
#include "reports/fixture_library.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"
#include "support/chart_fixture.h"
#include "support/expected_text.h"

namespace tarkon {
namespace {

void Place(CTKDoc& doc, int body, int placement, int sign, int order) {
  VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[static_cast<size_t>(placement)];
  p.sign = static_cast<uint8_t>(sign);
  p.order = static_cast<uint8_t>(order);
}

void SetNatal(CTKDoc& doc, int body, int sign, int degree, int minute, int house, int navamsaSign, int karaka) {
  CPlanet& b = doc.bodies[static_cast<size_t>(body)];
  b.sign = sign;
  b.degree = degree;
  b.minute = minute;
  b.house = house;
  b.navamsaSign = navamsaSign;
  b.karakaRank = karaka;
}

// A rasi chart with the lagna in Aries: the Moon and the Sun in Taurus,
// Ketu in Gemini and six bodies in Sagittarius (their orders by longitude
// not in body order). The Moon stands at 0° of Rohini (40°), so the first
// mahadasha, the Moon's, begins at birth; the Sun at 220° puts the Moon at
// elongation 180°, lunar day index 15. Born 01.01.2000 12:00, years of
// 365.25 days.
CTKDoc RasiChart() {
  CTKDoc doc;
  doc.surname = "Иванова";
  doc.givenName = "Мария";
  doc.placeName = "Москва";
  doc.chartNumber = 7;
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("01.01.2000", "12:00:00", {.weekday = 6, .zoneHours = 3, .mjd = 51544.5});
  doc.yearKind = 2;
  doc.yearLength = 365.25;
  doc.ayanamsaKind = 1;
  doc.ayanamsaValue = 23.5;

  Place(doc, kLa, 1, 0, 0);
  Place(doc, kMo, 1, 1, 0);
  Place(doc, kSu, 1, 1, 1);
  Place(doc, kKe, 1, 2, 0);
  Place(doc, kRa, 1, 8, 0);
  Place(doc, kSa, 1, 8, 1);
  Place(doc, kMa, 1, 8, 2);
  Place(doc, kVe, 1, 8, 3);
  Place(doc, kMe, 1, 8, 4);
  Place(doc, kJu, 1, 8, 5);
  doc.houses[0].stats[1].occupants = 1;
  doc.houses[1].stats[1].occupants = 2;
  doc.houses[2].stats[1].occupants = 1;
  doc.houses[8].stats[1].occupants = 6;

  SetNatal(doc, kLa, 0, 15, 5, 0, 4, 8);
  SetNatal(doc, kSu, 1, 25, 30, 1, 6, 1);
  SetNatal(doc, kMo, 1, 10, 0, 1, 0, 0);
  SetNatal(doc, kMa, 8, 3, 7, 8, 9, 2);
  SetNatal(doc, kMe, 8, 10, 0, 8, 2, 3);
  SetNatal(doc, kJu, 8, 20, 45, 8, 5, 4);
  SetNatal(doc, kVe, 8, 12, 12, 8, 10, 5);
  SetNatal(doc, kSa, 8, 1, 1, 8, 8, 6);
  SetNatal(doc, kRa, 8, 0, 30, 8, 7, 7);
  SetNatal(doc, kKe, 2, 0, 30, 2, 1, 8);
  doc.bodies[kMo].sidereal = 40;
  doc.bodies[kMo].nakshatra = 3;
  doc.bodies[kMo].pada = 0;
  doc.bodies[kSu].sidereal = 220;

  // D-10 with the lagna in Gemini and the Moon in Cancer: a cell reads the
  // occupants of the house its sign forms in that chart.
  Place(doc, kLa, 10, 2, 0);
  Place(doc, kMo, 10, 3, 0);
  int order = 0;
  for (int b = kSu; b <= kKe; ++b)
    if (b != kMo) Place(doc, b, 10, 5, order++);
  doc.houses[0].stats[10].occupants = 1;
  doc.houses[1].stats[10].occupants = 1;
  doc.houses[3].stats[10].occupants = 8;
  return doc;
}

TEST(HtmlChartCell, NamesOrAbbreviationsInTheOrderOfLongitude) {
  const CTKDoc doc = RasiChart();
  struct Case {
    int placement, sign;
    const char* expected;
  };
  // clang-format off
  const Case cases[] = {
      {1, 11, ""},
      {1, 0, "Лагна<br>"},
      {1, 1, "Луна<br> Солнце<br>"},
      {1, 2, "Кету<br>"},
      // Six bodies: abbreviations on one line.
      {1, 8, "Ra Sa Ma Ve Me Ju"},
      {10, 2, "Лагна<br>"},
      {10, 3, "Луна<br>"},
      {10, 5, "Su Ma Me Ju Ve Sa Ra Ke"},
      {10, 0, ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(BuildHtmlChartCell(doc, c.placement, c.sign), c.expected) << c.placement << " " << c.sign;
  }
}

// Placement 9 with nothing placed: every cell empty, the centre naming the navamsa.
TEST(HtmlChartTable, ReportLookOfAnEmptyNavamsa) {
  const std::string empty = "<td class=c></td>";
  // clang-format off
  const std::string expected =
      "\r\n<table align=center class=c>"
      "\r\n<tr>\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n</tr>"
      "\r\n<tr>\r\n" + empty +
      "\r\n<td style='background:#ffffbb' colspan=2 rowspan=2> D-9<br>Навамша<br>"
      "Брак, жена (муж), дхарма, способности, внутреннее 'я'</td>"
      "\r\n" + empty + "\r\n</tr>"
      "\r\n<tr>\r\n" + empty + "\r\n" + empty + "\r\n</tr>"
      "\r\n<tr>\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n" + empty + "\r\n</tr>"
      "\r\n</table>";
  // clang-format on
  EXPECT_EQ(BuildHtmlChartTable(CTKDoc{}, 9, HtmlChartLook::Report), expected);
}

// The whole chart page, derived from the rules: the mahadashas count the
// chart's 365.25-day years (with 360-day years Mars would begin on
// 09.11.2009, not 01.01.2010).
TEST(HtmlChartPage, WholePage) {
  // The South Indian square of the rasi with the chart's data in its centre,
  // then the lagna and the bodies in the order of their mahadashas.
  const std::string expected = ExpectedText("html_chart_page.expected.txt");
  EXPECT_EQ(BuildHtmlChartPage(RasiChart()), expected);
}

// The Moon at the very end of a nakshatra: its lord's period began a whole
// period (nearly) before birth.
TEST(HtmlChartPage, MoonAtTheEndOfANakshatra) {
  CTKDoc doc = RasiChart();
  doc.bodies[kMo].sidereal = 40 - 1e-9;  // the last instant of Krittika: the Sun's 6 years
  doc.yearLength = 360;
  const std::string page = BuildHtmlChartPage(doc);
  // 6 × 360 = 2160 days before 01.01.2000 12:00: 1994 began 2191 days before,
  // so 31 days into 1994, 01.02.1994.
  EXPECT_NE(page.find("<td>Солнце</td><td>Tau 25&deg;30'</td><td>2</td><td>Lib</td><td>AmK</td><td>01.02.1994</td>"),
            std::string::npos)
      << page;
}

// Chart data from someone else's file may carry markup: the chart page and
// the report write names and places in their safe HTML form.
TEST(HtmlReport, NamesAndPlacesAreEscaped) {
  CTKDoc doc = RasiChart();
  doc.surname = "<script>alert(\"x\")</script>";
  doc.givenName = "Tom & Jerry";
  doc.placeName = "<b>Город</b>";
  const std::string safeName = "&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; Tom &amp; Jerry";
  const std::string page = BuildHtmlChartPage(doc);
  EXPECT_NE(page.find(safeName + "<br>\r\n"), std::string::npos);
  EXPECT_NE(page.find("&lt;b&gt;Город&lt;/b&gt;<br>"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);

  FixtureLibrary fixture("html-escape");
  fixture.AddTemplate("ac-html.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12});
  const std::string report = BuildHtmlReport(doc, fixture.library());
  EXPECT_NE(report.find(safeName), std::string::npos);
  EXPECT_EQ(report.find("<script"), std::string::npos);
  EXPECT_EQ(report.find("<b>Город"), std::string::npos);
}

// The report in the order of its parts: the templates of "ac-html.txt" (read
// in the plain style) around the passport, the fourteen chart tables and
// the interpretation sections.
TEST(HtmlReport, PartsInOrder) {
  CTKDoc doc = RasiChart();
  doc.sex = 2;
  doc.socionicType = 5;
  doc.yogaResults.count = 1;
  doc.yogaResults.records = {
      {3, "Malavya", "Малавья", "(Ve:Ken,Own,Ex)", "INT\\yog-a.txt", {1, 0, 0, 0, 0, 0, 1}, 0.1f}};
  FixtureLibrary fixture("html-report");
  fixture.AddTemplate("ac-html.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  fixture.AddEntries("yog-a.txt", 5);
  fixture.AddEntries("soctypes.txt", 16);
  fixture.AddEntries("so-f.txt", 16);
  const InterpretationLibrary lib = fixture.library();
  auto templ = [](int n) { return "\r\n\r\n[ac-html.txt " + std::to_string(n) + "]\r\n\r\n"; };
  const std::string gap = "\r\n<p><br>\r\n<p><br>";

  std::string expected =
      templ(1) + FormatChartPassport(doc, OutputStyle::HtmlH3) + templ(3) + templ(4) + "\r\n\r\n<center>" + gap;
  for (int v : {1, 9, 3, 7, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20})
    expected += BuildHtmlChartTable(doc, v, HtmlChartLook::Report) + gap;
  expected += "\r\n</center>";
  expected += templ(13) + PanchangaReport(doc, OutputStyle::HtmlH3);
  expected += templ(5) + BuildLagnaMoonSunText(doc, OutputStyle::HtmlH3, lib);
  expected += templ(6) + BuildPlanetsText(doc, OutputStyle::HtmlH3, lib);
  expected += templ(7) + BuildHousesText(doc, OutputStyle::HtmlH3, lib);
  expected += templ(8) +
              "\r\n<h3>Малавья йога</h3>\r\n\r\n<p>Формула: (Ve:Ken,Own,Ex). Редкость: 10.000%. Планеты: Ve.\r\n"
              "<p><b>yog-a.txt 3</b>\r\n\r\n<p> yog-a.txt text 3\r\n\r\n<p>";
  expected += templ(9) + BuildPeriodText(doc, OutputStyle::HtmlH3, lib);
  expected += templ(14) + YoginiReport(doc, OutputStyle::HtmlH3);
  expected += templ(11) + BuildSlowTransitText(doc, OutputStyle::HtmlH3, lib);
  expected += templ(12) + "<h3>soctypes.txt 5</h3>\r\n\r\n<p> soctypes.txt text 5\r\n\r\n<p>" +
              "<h3>so-f.txt 5</h3>\r\n\r\n<p> so-f.txt text 5\r\n\r\n<p>";
  expected += templ(2);
  const std::string report = BuildHtmlReport(doc, lib);
  EXPECT_EQ(report, expected);

  // The same parts by their titles, as the rules name them: the templates,
  // the passport, the centres of the fourteen chart tables, the first entry
  // each natal text asks for (the fixture has none of them), the yoga, the
  // nine mahadashas from the lord of Rohini, the three transit tables and the
  // socionic type of a woman.
  ExpectInOrder(report, {"[ac-html.txt 1]",
                         "<tr><td colspan=2>Данные гороскопа</td></tr>",
                         "<tr><td>Имя</td><td>Иванова Мария",
                         "[ac-html.txt 3]",
                         "[ac-html.txt 4]",
                         "<center>",
                         "rowspan=2> D-1<br>Раши<br>",
                         "rowspan=2> D-9<br>Навамша<br>",
                         "rowspan=2> D-3<br>Дреккана<br>",
                         "rowspan=2> D-7<br>Саптамша<br>",
                         "rowspan=2> D-10<br>Дашамша<br>",
                         "rowspan=2> D-12<br>Двадашамша<br>",
                         "rowspan=2> D-16<br>Шодашамша<br>",
                         "rowspan=2> D-20<br>Вимшамша<br>",
                         "rowspan=2> D-24<br>Чатурвимшамша<br>",
                         "rowspan=2> D-27<br>Накшатрамша<br>",
                         "rowspan=2> D-30<br>Тримшамша<br>",
                         "rowspan=2> D-40<br>Кхаведамша<br>",
                         "rowspan=2> D-45<br>Акшаведамша<br>",
                         "rowspan=2> D-60<br>Шаштьямша<br>",
                         "</center>",
                         "[ac-html.txt 5]",
                         "Can't open file INT/la-s.txt",
                         "[ac-html.txt 6]",
                         "Can't open file INT/ma-s.txt",
                         "[ac-html.txt 7]",
                         "Can't open file INT/ho-g.txt",
                         "[ac-html.txt 8]",
                         "<h3>Малавья йога</h3>",
                         "[ac-html.txt 9]",
                         "<h3>Планетный период (Махадаша) - Луна: ",
                         "<h3>Планетный период (Махадаша) - Марс: ",
                         "<h3>Планетный период (Махадаша) - Раху: ",
                         "<h3>Планетный период (Махадаша) - Юпитер: ",
                         "<h3>Планетный период (Махадаша) - Сатурн: ",
                         "<h3>Планетный период (Махадаша) - Меркурий: ",
                         "<h3>Планетный период (Махадаша) - Кету: ",
                         "<h3>Планетный период (Махадаша) - Венера: ",
                         "<h3>Планетный период (Махадаша) - Солнце: ",
                         "[ac-html.txt 11]",
                         "<h3>Транзиты Сатурна</h3>",
                         "<h3>Транзиты Юпитера</h3>",
                         "<h3>Транзиты Солнца</h3>",
                         "[ac-html.txt 12]",
                         "<h3>soctypes.txt 5</h3>",
                         "<h3>so-f.txt 5</h3>",
                         "[ac-html.txt 2]"});
}

// The shipped templates form a real document: its head declares the code
// page, its style sheet defines the class of the chart tables, and the
// report closes the document it opened.
TEST(HtmlReport, ShippedTemplatesFrameTheDocument) {
  const InterpretationLibrary shipped{TARKON_INT_DIR};
  const std::string report = BuildHtmlReport(RasiChart(), shipped);
  EXPECT_EQ(report.find("Can't open file INT/ac-html.txt"), std::string::npos);
  EXPECT_NE(report.find("<!DOCTYPE html>"), std::string::npos);
  EXPECT_NE(report.find("charset=windows-1251"), std::string::npos);
  EXPECT_NE(report.find("td.c {"), std::string::npos);
  const std::string closing = "</body> </html>\r\n\r\n";
  ASSERT_GE(report.size(), closing.size());
  EXPECT_EQ(report.substr(report.size() - closing.size()), closing);
}

}  // namespace
}  // namespace tarkon
