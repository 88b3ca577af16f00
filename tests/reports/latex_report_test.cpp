#include "reports/latex_report.h"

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

// Counts matches that do not overlap, because the search resumes after the whole piece. `piece`
// must not be empty: the search would then find the same position again and never end.
size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

// The rasi chart of the picture: the lagna alone in Leo, one body in Aries,
// two in Taurus, four in Scorpio, Rahu in Gemini and Ketu in Sagittarius.
// Scorpio also holds two arudhas (AL, A7) and two special lagnas (BL, Md).
CTKDoc PictureChart() {
  CTKDoc doc;
  PlaceInChart(doc, 1, kLa, 125.5);
  PlaceInChart(doc, 1, kSu, 10.9);
  PlaceInChart(doc, 1, kMo, 33);
  PlaceInChart(doc, 1, kMa, 59.99).order = 1;
  PlaceInChart(doc, 1, kMe, 210);
  PlaceInChart(doc, 1, kJu, 215.2).order = 1;
  PlaceInChart(doc, 1, kVe, 229.9).order = 2;
  PlaceInChart(doc, 1, kSa, 239).order = 3;
  PlaceInChart(doc, 1, kRa, 75);
  PlaceInChart(doc, 1, kKe, 255);
  const int occupants[12] = {1, 0, 0, 4, 1, 0, 0, 0, 1, 2, 1, 0};
  const int arudha[12] = {7, 5, 6, 9, 10, 11, 7, 1, 2, 3, 4, 0};
  for (size_t h = 0; h < 12; ++h) {
    doc.houses[h].stats[1].occupants = static_cast<uint8_t>(occupants[h]);
    doc.houses[h].stats[1].arudha = static_cast<uint8_t>(arudha[h]);
  }
  const int special[6] = {7, 3, 3, 8, 7, 11};  // BL HL GL SL Md Gk
  for (int i = 0; i < 6; ++i)
    doc.bodies[static_cast<size_t>(kBL + i)].placements[1].sign = static_cast<uint8_t>(special[i]);
  return doc;
}

// The whole picture, every place worked out from the anchors: one body in a
// cell 30 below its anchor, two at 15 and 45, four at 7, 22, 37 and 52.
TEST(LatexChartPicture, WholePicture) {
  // The frame, the diagonals, the arudhas, the special lagnas, the title and
  // the bodies with their degrees; a caption follows or not.
  const std::string body = ExpectedText("latex_chart_picture.expected.txt");
  const CTKDoc doc = PictureChart();
  EXPECT_EQ(BuildLatexChartPicture(doc, 1, "TITLE", "CAPTION", true),
            body + "\r\n\\caption{CAPTION}\r\n\\end{figure}\r\n\r\n\r\n");
  EXPECT_EQ(BuildLatexChartPicture(doc, 1, "TITLE", "CAPTION", false), body + "\r\n\\end{figure}\r\n\r\n\r\n");
}

// Lagna .. Pluto; Mars retrograde in Scorpio in Jyeshtha, the others at 0°
// Aries in the first pada of Ashvini.
TEST(LatexTables, PlanetTable) {
  CTKDoc doc;
  CPlanet& mars = doc.bodies[kMa];
  mars.sign = 7;
  mars.degree = 5;
  mars.minute = 7;
  mars.seconds = 9.5;
  mars.retrograde = 1;
  mars.house = 3;
  mars.navamsaSign = 9;
  mars.nakshatra = 17;
  mars.pada = 2;
  const std::string expected = ExpectedText("latex_planet_table.expected.txt");
  EXPECT_EQ(BuildLatexPlanetTable(doc), expected);
}

// Twenty-four rows, D-150 included, though pictures cover only fifteen charts.
TEST(LatexTables, VargaTable) {
  CTKDoc doc;
  for (int b = kLa; b <= kKe; ++b) {
    doc.bodies[static_cast<size_t>(b)].placements[1].sign = static_cast<uint8_t>(b);
    doc.bodies[static_cast<size_t>(b)].placements[24].sign = static_cast<uint8_t>(11 - b);
  }
  const std::string table = BuildLatexVargaTable(doc);
  EXPECT_EQ(
      table.rfind("\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{tabular}{|l|l||l|l|l|l|l|l|l|l|l|l|}\r\n\\hline"
                  "\r\nВарга & D-X & La & Su & Mo & Ma & Me & Ju & Ve & Sa & Ra & Ke \\\\\r\n\\hline"
                  "\r\nРаши               & D-1   & Ari & Tau & Gem & Can & Leo & Vir & Lib & Sco & Sag & Cap \\\\"
                  "\r\nХора               & D-2   & Ari & Ari & Ari & Ari & Ari & Ari & Ari & Ari & Ari & Ari \\\\",
                  0),
      0u);
  EXPECT_NE(table.find("\r\nНади амша          & D-150 & Pis & Aqu & Cap & Sag & Sco & Lib & Vir & Leo & Can & Gem "
                       "\\\\\r\n\\hline\r\n\\end{tabular}\r\n\\end{center}"
                       "\r\n\\caption{Положение планет в знаках в различных варгах.}\r\n\\end{figure}\r\n\r\n"),
            std::string::npos);
  EXPECT_EQ(Count(table, "\\\\"), 25u);  // the header and 24 rows
  EXPECT_NE(table.find("\r\nДвадаша-Двадашамша & D-144 "), std::string::npos);
}

TEST(LatexTables, AshtakavargaTable) {
  CTKDoc doc;
  for (int b = kSu; b <= kRa; ++b) {
    doc.bodies[static_cast<size_t>(b)].placements[1].bindus[0] = static_cast<uint8_t>(b);
    doc.bodies[static_cast<size_t>(b)].placements[1].reducedBindus[0] = static_cast<uint8_t>(8 - b);
  }
  doc.bodies[kLa].placements[1].bindus[0] = 28;
  doc.bodies[kLa].placements[1].reducedBindus[0] = 7;
  doc.bodies[kLa].placements[1].bindus[11] = 3;
  doc.bodies[kLa].placements[1].reducedBindus[11] = 12;
  const std::string expected = ExpectedText("latex_ashtakavarga_table.expected.txt");
  EXPECT_EQ(BuildLatexAshtakavargaTable(doc), expected);
}

// A chart for the whole documents: lagna Leo with its lord the Sun in the
// 10th house (Taurus) beside Mercury, the Moon in Scorpio in Jyeshtha, a man.
CTKDoc ReportChart() {
  CTKDoc doc;
  doc.surname = "Петров";
  doc.givenName = "Иван";
  doc.sex = 1;
  doc.socionicType = 3;
  doc.bodies[kLa].sign = 4;
  doc.bodies[kSu].sign = 1;
  doc.bodies[kSu].house = 9;
  doc.bodies[kMe].sign = 1;
  doc.bodies[kMe].house = 9;
  doc.bodies[kMo].sign = 7;
  doc.bodies[kMo].house = 3;
  doc.bodies[kMo].nakshatra = 17;
  doc.bodies[kMo].sidereal = 230;
  doc.natalMoment = MomentAt("01.01.2000", "12:00:00", {.weekday = 6, .zoneHours = 3, .mjd = 51544.5});
  doc.transitMoment = doc.natalMoment;
  doc.transitInterval = 30;
  doc.yearLength = 365.2425;
  return doc;
}

// The fixed frame of the short report, typed from its rules: the preamble,
// the title page with the native's name (and no placeholder contact line),
// and the closing of the document.
TEST(LatexShortReport, FixedFrame) {
  CTKDoc doc = ReportChart();
  doc.surname = "Петров_{1}";
  const std::string top = ExpectedText("latex_short_report_top.expected.txt");
  FixtureLibrary fixture("latex-frame");
  const std::string report = BuildLatexShortReport(doc, fixture.library());
  EXPECT_EQ(report.substr(0, top.size()), top);
  const std::string end = "\r\n\r\n\\end{document}";
  ASSERT_GE(report.size(), end.size());
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
}

// The short report in the order of its parts; the thematic sections read
// their entries in the subsubsection style. Lagna Leo with the Sun in the
// 10th house: house 1 is "ho-h.txt" #10, house 2 (Virgo, Mercury in the 10th)
// #22, house 11 (Gemini, Mercury) #130.
TEST(LatexShortReport, PartsInOrder) {
  const CTKDoc doc = ReportChart();
  FixtureLibrary fixture("latex-short");
  for (const char* file :
       {"ho-h.txt", "la-s.txt", "mo-s.txt", "mo-h.txt", "su-s.txt", "su-h.txt", "zz-a.txt", "zz-m.txt", "zz-f.txt"})
    fixture.AddEntries(file, 144);
  const InterpretationLibrary lib = fixture.library();
  auto entry = [](const std::string& file, int n) {
    return "\\subsubsection{" + file + " " + std::to_string(n) + "}\r\n\r\n" + file + " text " + std::to_string(n) +
           "\r\n\r\n";
  };
  auto house = [&](int n, int lordHouse) { return entry("ho-h.txt", 12 * (n - 1) + lordHouse + 1); };
  const std::string report = BuildLatexShortReport(doc, lib);
  const std::string sectionStart = "\r\n\r\n\\section{Общая информация по гороскопу}\r\n\r\n";
  const size_t start = report.find(sectionStart);
  ASSERT_NE(start, std::string::npos);

  // House 8 is Pisces (Jupiter at index 0), 4 Scorpio (Mars), 5 Sagittarius
  // (Jupiter), 10 Taurus (Venus), 3 Libra (Venus), 7 Aquarius (Saturn),
  // 6 Capricorn (Saturn), 9 Aries (Mars), 12 Cancer (the Moon in the 4th).
  // clang-format off
  const std::string expected =
      sectionStart + FormatChartPassport(doc, OutputStyle::LatexSubsection) + BuildLatexPlanetTable(doc) +
      BuildLatexChartPicture(doc, 1, "{\\sf \\Large D - 1\\\\ \\bigskip Р~А~Ш~И}",
                             "Карта D - 1: РАШИ. Физический уровень существования.", true) +
      BuildLatexChartPicture(doc, 9, "{\\sf \\Large D - 9\\\\ \\bigskip НАВАМША}",
                             "Карта D - 9: НАВАМША. Брак и партнер в браке, дхарма, общение с людьми, таланты, "
                             "внутреннее 'я'.",
                             true) +
      BuildLatexVargaTable(doc) + BuildLatexAshtakavargaTable(doc) +
      "\r\n\r\n\\newpage\r\n\r\n\\section{Планетные периоды: Вимсоттари Даша}\r\n\r\n\\mbox{}\r\n\r\n" +
      BuildPeriodText(doc, OutputStyle::LatexDashaSummary, lib) +
      "\r\n\r\n\\newpage\r\n\r\n\\section{Описание результатов}\r\n\r\n"
      "\\subsection{Общие замечания о характере и судьбе}\r\n\r\n" +
      entry("mo-s.txt", 8) + entry("zz-a.txt", 54) + entry("zz-m.txt", 18) +
      "\\subsection{Телосложение, физическое состояние, качества характера}\r\n\r\n" + entry("la-s.txt", 5) +
      house(1, 9) + entry("su-s.txt", 2) + entry("su-h.txt", 10) + entry("mo-h.txt", 4) +
      "\\subsection{Финансы, доходы, собственность}\r\n\r\n" + house(2, 9) + house(11, 9) +
      "\\subsection{Наследство, продолжительность жизни, родственники}\r\n\r\n" + house(8, 0) +
      "\\subsection{Образование, мать, счастье}\r\n\r\n" + house(4, 0) +
      "\\subsection{Интеллект, творчество, дети}\r\n\r\n" + house(5, 0) +
      "\\subsection{Возможности в бизнесе, профессия}\r\n\r\n" + house(10, 0) + house(3, 0) +
      "\\subsection{Брак, семья}\r\n\r\n" + house(7, 0) + "\\subsection{Здоровье, долги, враги}\r\n\r\n" +
      house(6, 0) + "\\subsection{Удача, духовность, поездки}\r\n\r\n" + house(9, 0) + house(12, 3) +
      "\\subsection{Дополнительные материалы}\r\n\r\n" + YogaReport(doc, OutputStyle::LatexSubsubsection, lib) +
      BuildLagnaMoonSunText(doc, OutputStyle::LatexSubsubsection, lib) +
      BuildPlanetsText(doc, OutputStyle::LatexSubsubsection, lib) + "\\subsection{Прогнозы на будущее}\r\n\r\n" +
      BuildPeriodText(doc, OutputStyle::LatexSubsubsection, lib) +
      BuildSlowTransitText(doc, OutputStyle::LatexSubsubsection, lib) + "\r\n\r\n\\end{document}";
  // clang-format on
  EXPECT_EQ(report.substr(start), expected);
  EXPECT_NE(expected.find("ho-h.txt 10}"), std::string::npos);
}

// The full report: templates of "ac-tex.txt" (plain style) around the name,
// the passport, the tables, the pictures and every interpretation section.
TEST(LatexReport, PartsInOrder) {
  const CTKDoc doc = ReportChart();
  FixtureLibrary fixture("latex-full");
  fixture.AddTemplate("ac-tex.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
  fixture.AddEntries("soctypes.txt", 16);
  fixture.AddEntries("so-m.txt", 16);
  const InterpretationLibrary lib = fixture.library();
  constexpr OutputStyle kKind = OutputStyle::LatexSubsection;
  auto templ = [](int n) { return "\r\n\r\n[ac-tex.txt " + std::to_string(n) + "]\r\n\r\n"; };
  std::string further;
  // clang-format off
  const std::pair<int, const char*> pictures[] = {
      {3, "{\\sf \\Large D - 3\\\\ \\bigskip ДРЕККАНА\\\\ \\bigskip \\small Братья и сестры}"},
      {12, "{\\sf \\Large D - 12\\\\ \\bigskip ДВАДАСАМША\\\\ \\bigskip \\small Родители (также дяди, тети, бабушки, "
           "дедушки - кровные родственники)}"},
      {17, "{\\sf \\Large D - 30\\\\ \\bigskip ТРИМСАМША\\\\ \\bigskip \\small Преступления и наказания, "
           "подсознательное 'я', некоторые болезни}"},
      {7, "{\\sf \\Large D - 7\\\\ \\bigskip САПТАМША\\\\ \\bigskip \\small Дети (также внуки)}"},
      {10, "{\\sf \\Large D - 10\\\\ \\bigskip ДАСАМША\\\\ \\bigskip \\small Карьера, деятельность и достижения, "
           "социальный статус}"},
      {13, "{\\sf \\Large D - 16\\\\ \\bigskip ШОДАСАМША\\\\ \\bigskip \\small Средства транспорта, удовольствия, "
           "комфорт и дискомфорт}"},
      {20, "{\\sf \\Large D - 60\\\\ \\bigskip ШАШТЬЯМША\\\\ \\bigskip \\small Карма прошлой жизни, прочее}"},
      {4, "{\\sf \\Large D - 4\\\\ \\bigskip ЧАТУРТХАМША\\\\ \\bigskip \\small Место жительства, недвижимое "
          "имущество, собственность и удача}"},
      {14, "{\\sf \\Large D - 20\\\\ \\bigskip ВИМСАМША\\\\ \\bigskip \\small Религиозность и духовность}"},
      {15, "{\\sf \\Large D - 24\\\\ \\bigskip ЧАТУРВИМСАМША\\\\ \\bigskip \\small Обучение, знание и образование}"},
      {16, "{\\sf \\Large D - 27\\\\ \\bigskip НАКШАТРАМША\\\\ \\bigskip \\small Сильные и слабые стороны личности, "
           "наследственность}"},
      {18, "{\\sf \\Large D - 40\\\\ \\bigskip КХАВЕДАМША\\\\ \\bigskip \\small Благоприятные и неблагоприятные "
           "события}"},
      {19, "{\\sf \\Large D - 45\\\\ \\bigskip АКШАВЕДАМША\\\\ \\bigskip \\small Различные предметы}"},
  };
  // clang-format on
  for (const auto& [placement, title] : pictures) further += BuildLatexChartPicture(doc, placement, title, "", false);

  // clang-format off
  const std::string expected =
      templ(1) + "{\\huge\\bf Петров Иван \\\\}" + templ(2) + FormatChartPassport(doc, kKind) + templ(3) +
      templ(15) + BuildLatexPlanetTable(doc) +
      BuildLatexChartPicture(doc, 1, "{\\sf \\Large D - 1\\\\ \\bigskip Р~А~Ш~И}",
                             "Карта D - 1: РАШИ. Физический уровень существования.", true) +
      BuildLatexChartPicture(doc, 9, "{\\sf \\Large D - 9\\\\ \\bigskip НАВАМША}",
                             "Карта D - 9: НАВАМША. Брак и партнер в браке, дхарма, общение с людьми, таланты, "
                             "внутреннее 'я'.",
                             true) +
      BuildLatexVargaTable(doc) + BuildLatexAshtakavargaTable(doc) + templ(18) + PanchangaReport(doc, kKind) +
      templ(4) + templ(5) + BuildLagnaMoonSunText(doc, kKind, lib) + templ(6) + BuildPlanetsText(doc, kKind, lib) +
      templ(17) + BuildUpagrahasText(doc, kKind, lib) + templ(7) + BuildHousesText(doc, kKind, lib) + templ(8) +
      YogaReport(doc, kKind, lib) + templ(9) + BuildPeriodText(doc, kKind, lib) + templ(19) +
      YoginiReport(doc, kKind) + templ(11) +
      BuildSlowTransitText(doc, kKind, lib) + templ(12) +
      "\\subsection{soctypes.txt 3}\r\n\r\nsoctypes.txt text 3\r\n\r\n\\subsection{so-m.txt 3}\r\n\r\nso-m.txt "
      "text 3\r\n\r\n" +
      templ(16) + further + templ(13);
  // clang-format on
  const std::string report = BuildLatexReport(doc, lib);
  EXPECT_EQ(report, expected);

  // The same parts by their titles, as the rules name them: the templates,
  // the name and the passport, the captions of the tables and the rasi and
  // navamsa pictures, the first entry each natal text asks for (the fixture
  // has none of them), the nine mahadashas from the lord of Jyeshtha, the
  // three transit tables, the socionic type of a man and the further pictures.
  ExpectInOrder(report, {"[ac-tex.txt 1]",
                         "{\\huge\\bf Петров Иван \\\\}",
                         "[ac-tex.txt 2]",
                         " Имя\\rule{0pt}{11pt} & Петров Иван",
                         "[ac-tex.txt 3]",
                         "[ac-tex.txt 15]",
                         "\\caption{Положение планет в знаках, накшатрах и домах в раси и навамсе.}",
                         "\\chtit{{\\sf \\Large D - 1\\\\ \\bigskip Р~А~Ш~И}}",
                         "\\caption{Карта D - 1: РАШИ. Физический уровень существования.}",
                         "\\chtit{{\\sf \\Large D - 9\\\\ \\bigskip НАВАМША}}",
                         "\\caption{Карта D - 9: НАВАМША.",
                         "\\caption{Положение планет в знаках в различных варгах.}",
                         "\\caption{Аштакаварга для D-1.",
                         "[ac-tex.txt 4]",
                         "[ac-tex.txt 5]",
                         "Can't open file INT/la-s.txt",
                         "[ac-tex.txt 6]",
                         "Can't open file INT/ma-s.txt",
                         "[ac-tex.txt 17]",
                         "Can't open file INT/dh-h.txt",
                         "[ac-tex.txt 7]",
                         "Can't open file INT/ho-g.txt",
                         "[ac-tex.txt 8]",
                         "[ac-tex.txt 9]",
                         "\\subsection{Планетный период (Махадаша) - Меркурий: ",
                         "\\subsection{Планетный период (Махадаша) - Кету: ",
                         "\\subsection{Планетный период (Махадаша) - Венера: ",
                         "\\subsection{Планетный период (Махадаша) - Солнце: ",
                         "\\subsection{Планетный период (Махадаша) - Луна: ",
                         "\\subsection{Планетный период (Махадаша) - Марс: ",
                         "\\subsection{Планетный период (Махадаша) - Раху: ",
                         "\\subsection{Планетный период (Махадаша) - Юпитер: ",
                         "\\subsection{Планетный период (Махадаша) - Сатурн: ",
                         "[ac-tex.txt 11]",
                         "\\subsection{Транзиты Сатурна}",
                         "\\subsection{Транзиты Юпитера}",
                         "\\subsection{Транзиты Солнца}",
                         "[ac-tex.txt 12]",
                         "\\subsection{soctypes.txt 3}",
                         "\\subsection{so-m.txt 3}",
                         "[ac-tex.txt 16]",
                         "\\chtit{{\\sf \\Large D - 3\\\\",
                         "\\chtit{{\\sf \\Large D - 12\\\\",
                         "\\chtit{{\\sf \\Large D - 30\\\\",
                         "\\chtit{{\\sf \\Large D - 7\\\\",
                         "\\chtit{{\\sf \\Large D - 10\\\\",
                         "\\chtit{{\\sf \\Large D - 16\\\\",
                         "\\chtit{{\\sf \\Large D - 60\\\\",
                         "\\chtit{{\\sf \\Large D - 4\\\\",
                         "\\chtit{{\\sf \\Large D - 20\\\\",
                         "\\chtit{{\\sf \\Large D - 24\\\\",
                         "\\chtit{{\\sf \\Large D - 27\\\\",
                         "\\chtit{{\\sf \\Large D - 40\\\\",
                         "\\chtit{{\\sf \\Large D - 45\\\\",
                         "[ac-tex.txt 13]"});
}

// Chart data from someone else's file may carry TeX commands, and the yoga
// formulas hold "^" and "~": the documents carry all of them in their safe
// forms. Mooka (37) writes "not" as "^", Budha-Aditya (55) as "~".
TEST(LatexReport, ChartDataAndFormulasInTheirSafeForms) {
  CTKDoc doc = ReportChart();
  doc.surname = "\\input{/etc/passwd}";
  doc.givenName = "\\write18{rm -rf x} $x^2$ 50% a_b #1 ~ & }";
  doc.yogaResults.count = 2;
  doc.yogaResults.records = {
      {37, "Mooka", "Мука", "(Lo02:h08,Ju:h08,^Ju:Ex|Own)", "INT\\yog-a.txt", {1, 0, 0, 0, 0, 1}, 1.0f / 576},
      {55, "Budha-Aditya", "Будха-Адитья", "Me:Cj/Su,~Combust", "INT\\yog-a.txt", {1, 1, 0, 0, 1}, 0.5f},
  };
  const std::string safeName =
      "{\\huge\\bf \\textbackslash{}input\\{/etc/passwd\\} \\textbackslash{}write18\\{rm -rf x\\} "
      "\\$x\\textasciicircum{}2\\$ 50\\% a\\_b \\#1 \\textasciitilde{} \\& \\} \\\\}";
  FixtureLibrary fixture("latex-safe");
  fixture.AddTemplate("ac-tex.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17});
  fixture.AddEntries("yog-a.txt", 55);
  for (const std::string& report :
       {BuildLatexReport(doc, fixture.library()), BuildLatexShortReport(doc, fixture.library())}) {
    EXPECT_NE(report.find(safeName), std::string::npos);
    EXPECT_EQ(report.find("\\input{"), std::string::npos);
    EXPECT_EQ(report.find("\\write18{"), std::string::npos);
    EXPECT_EQ(report.find('^'), std::string::npos);
    EXPECT_NE(report.find("section{Мука йога}"), std::string::npos);
  }
  const std::string full = BuildLatexReport(doc, fixture.library());
  EXPECT_NE(full.find("Формула: (Lo02:h08,Ju:h08,\\textasciicircum{}Ju:Ex|Own). Редкость: 0.174\\%. Планеты: Ju."),
            std::string::npos);
  EXPECT_NE(full.find("Формула: Me:Cj/Su,\\textasciitilde{}Combust. Редкость: 50.000\\%. Планеты: Su Me."),
            std::string::npos);
}

// Russian babel takes every '"' for the start of a shorthand that swallows
// the next character. With a library free of them, no '"' reaches either
// document: not from the names, not from the system's own texts (the
// seconds of the ayanamsa and of every position, the syllable's quotes).
TEST(LatexReport, NoDoubleQuoteReachesTheDocuments) {
  CTKDoc doc = ReportChart();
  doc.surname = "<b>&\"'Тест";
  doc.placeName = "\"x\"</i>";
  doc.transitTitle = "\"транзит\"";
  doc.bodies[kRa].retrograde = 1;
  doc.yogaResults.count = 1;
  doc.yogaResults.records = {{3, "Malavya", "\"Малавья\"", "(Ve:\"Ken\")", "INT\\yog-a.txt", {1}, 0.5f}};
  FixtureLibrary fixture("latex-quotes");
  fixture.AddTemplate("ac-tex.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17});
  fixture.AddEntries("yog-a.txt", 3);
  for (const std::string& report :
       {BuildLatexReport(doc, fixture.library()), BuildLatexShortReport(doc, fixture.library())}) {
    const size_t quote = report.find('"');
    EXPECT_EQ(quote, std::string::npos) << report.substr(quote < 40 ? 0 : quote - 40, 80);
    EXPECT_NE(report.find("<b>\\&\\textquotedbl{}\\textquotesingle{}Тест"), std::string::npos);
    EXPECT_NE(report.find("\\textquotedbl{}x\\textquotedbl{}</i>"), std::string::npos);
  }
}

}  // namespace
}  // namespace tarkon
