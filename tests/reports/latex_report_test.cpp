#include "reports/latex_report.h"

#include <gtest/gtest.h>

#include <string>

#include "jyotish/astro_socionics_report.h"
#include "jyotish/chart_passport.h"
#include "jyotish/yoga_report.h"
#include "reports/fixture_library.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"

namespace tarkon {
namespace {

size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) ++n;
  return n;
}

void Place(CTKDoc& doc, int body, int sign, int house, int order, double longitude) {
  VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[1];
  p.sign = static_cast<uint8_t>(sign);
  p.house = static_cast<uint8_t>(house);
  p.order = static_cast<uint8_t>(order);
  p.longitude = longitude;
}

// The rasi chart of the picture: the lagna alone in Leo, one body in Aries,
// two in Taurus, four in Scorpio, Rahu in Gemini and Ketu in Sagittarius.
// Scorpio also holds two arudhas (AL, A7) and two special lagnas (BL, Md).
CTKDoc PictureChart() {
  CTKDoc doc;
  Place(doc, kLa, 4, 0, 0, 125.5);
  Place(doc, kSu, 0, 8, 0, 10.9);
  Place(doc, kMo, 1, 9, 0, 33);
  Place(doc, kMa, 1, 9, 1, 59.99);
  Place(doc, kMe, 7, 3, 0, 210);
  Place(doc, kJu, 7, 3, 1, 215.2);
  Place(doc, kVe, 7, 3, 2, 229.9);
  Place(doc, kSa, 7, 3, 3, 239);
  Place(doc, kRa, 2, 10, 0, 75);
  Place(doc, kKe, 8, 4, 0, 255);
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
  // clang-format off
  const std::string frame =
      "\r\n\\put(0,0){\\line(1,0){300}}\r\n\\put(0,300){\\line(1,0){300}}\r\n\\put(0,0){\\line(0,1){300}}"
      "\r\n\\put(300,0){\\line(0,1){300}}\r\n\\put(-2,-2){\\line(1,0){304}}\r\n\\put(-2,302){\\line(1,0){304}}"
      "\r\n\\put(-2,-2){\\line(0,1){304}}\r\n\\put(302,-2){\\line(0,1){304}}\r\n\\put(0,75){\\line(1,0){300}}"
      "\r\n\\put(0,225){\\line(1,0){300}}\r\n\\put(75,0){\\line(0,1){300}}\r\n\\put(225,0){\\line(0,1){300}}"
      "\r\n\\put(0,150){\\line(1,0){75}}\r\n\\put(225,150){\\line(1,0){75}}\r\n\\put(150,0){\\line(0,1){75}}"
      "\r\n\\put(150,225){\\line(0,1){75}}";
  // clang-format on
  // clang-format off
  const std::string body =
      "\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{picture}(300,300)" + frame +
      "\r\n\\put(226,135){\\line(1,1){14}}\r\n\\put(226,133){\\line(1,1){16}}"
      "\r\n\\put(77,227){\\sf UL}\r\n\\put(152,227){\\sf A8}\r\n\\put(227,227){\\sf A9}"
      "\r\n\\put(227,152){\\sf A10}\r\n\\put(227,77){\\sf A11}\r\n\\put(227,2){\\sf A2}"
      "\r\n\\put(152,2){\\sf A3}\r\n\\put(77,2){\\sf AL A7}\r\n\\put(2,77){\\sf A4}"
      "\r\n\\put(2,152){\\sf A5}\r\n\\put(2,227){\\sf A6}"
      "\r\n\\put(242,216){\\sf HL GL}\r\n\\put(92,66){\\sf BL Md}\r\n\\put(17,66){\\sf SL}"
      "\r\n\\put(17,291){\\sf Gk}"
      "\r\n\\put(75,147){\\chtit{TITLE}}"
      "\r\n\\put(234,110){\\sf Лагна 5}\r\n\\put(84,260){\\sf Солнце 10}\r\n\\put(159,275){\\sf Луна 3}"
      "\r\n\\put(159,245){\\sf Марс 29}\r\n\\put(84,58){\\sf Меркурий 0}\r\n\\put(84,43){\\sf Юпитер 5}"
      "\r\n\\put(84,28){\\sf Венера 19}\r\n\\put(84,13){\\sf Сатурн 29}\r\n\\put(234,260){\\sf Раху 15}"
      "\r\n\\put(9,35){\\sf Кету 15}"
      "\r\n\\end{picture}\r\n\\end{center}";
  // clang-format on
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
  auto direct = [](const char* name) {
    return std::string("\r\n") + name +
           " Ari  0°00\\textquotesingle{}00.00\\textquotedbl{}    & H01 & Ari & Ашвини & Z01(Ke) & P1(Ma)\\\\";
  };
  // clang-format off
  const std::string expected =
      "\r\n\\begin{figure}[tbh]\r\n\\begin{center}\r\n\\begin{tabular}{|l|l||l|l|l|l|l|l|}\r\n\\hline"
      "\r\nПланета & Pl & Долгота & Hm & D-9 & Накшатра & ZX(Lo) & Пада \\\\\r\n\\hline" +
      direct("Лагна    & La &") + direct("Солнце   & Su &") + direct("Луна     & Mo &") +
      "\r\nМарс     & Ma & Sco  5°07\\textquotesingle{}09.50\\textquotedbl{} R  & H04 & Cap & Джйештха & Z18(Me) & "
      "P3(Sa)\\\\" +
      direct("Меркурий & Me &") + direct("Юпитер   & Ju &") + direct("Венера   & Ve &") +
      direct("Сатурн   & Sa &") + direct("Раху     & Ra &") + direct("Кету     & Ke &") +
      direct("Уран     & Ur &") + direct("Нептун   & Ne &") + direct("Плутон   & Pl &") +
      "\r\n\\hline\r\n\\end{tabular}\r\n\\end{center}"
      "\r\n\\caption{Положение планет в знаках, накшатрах и домах в раси и навамсе.}\r\n\\end{figure}\r\n\r\n";
  // clang-format on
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
  // clang-format off
  const std::string expected =
      "\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{tabular}{|l||l|l|l|l|l|l|l|l|l|}\r\n\\hline"
      "\r\nЗнак & Su & Mo & Ma & Me & Ju & Ve & Sa & Ra & SAV \\\\"
      "\r\n & В/A & В/A & В/A & В/A & В/A & В/A & В/A & В/A & В/A \\\\\r\n\\hline"
      "\r\nОвен     & 1/7 & 2/6 & 3/5 & 4/4 & 5/3 & 6/2 & 7/1 & 8/0 & 28/7  \\\\"
      "\r\nТелец    & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nБлизнецы & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nРак      & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nЛев      & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nДева     & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nВесы     & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nСкорпион & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nСтрелец  & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nКозерог  & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nВодолей  & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  0/0  \\\\"
      "\r\nРыбы     & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 & 0/0 &  3/12 \\\\"
      "\r\n\\hline\r\n\\end{tabular}\r\n\\end{center}"
      "\r\n\\caption{Аштакаварга для D-1. B -- до (before) редукции, A -- после (after) редукции. SAV -- "
      "Сарва-Аштакаварга.}\r\n\\end{figure}\r\n\r\n";
  // clang-format on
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
  doc.natalMoment = {2000, 1, 1, 12, 0, 0, 6, 3, 51544.5, 0, 0, 0};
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
  // clang-format off
  const std::string top =
      "\\documentclass[11pt,a4paper]{article}\r\n"
      "\r\n"
      "\\usepackage[T2A]{fontenc}\r\n"
      "\\usepackage[cp1251]{inputenc}\r\n"
      "\\usepackage[russianb]{babel}\r\n"
      "\r\n"
      "\\usepackage{graphicx}\r\n"
      "\r\n"
      "\\textwidth=180mm\r\n"
      "\\textheight=265mm\r\n"
      "\\topmargin=-1in\r\n"
      "\\oddsidemargin=-10mm \\evensidemargin=0mm\r\n"
      "\r\n"
      "\\newcommand{\\chtit}[1]{\\parbox[c][145pt][s]{150pt}{\\vfill\\begin{center}{#1}\\end{center}\\vfill}}\r\n"
      "\\unitlength=1.0pt\r\n"
      "\r\n"
      "\\begin{document}\r\n"
      "\r\n"
      "\r\n"
      "\r\n"
      "\\thispagestyle{empty}\r\n"
      "\r\n"
      "\\hrule height 1mm\r\n"
      "\r\n"
      "\\bigskip\r\n"
      "\r\n"
      "{\\sf\\noindent\\hfill{\\Huge\\bf ТАРКОН}\\\\ \r\n"
      "\\hspace*{\\fill}{\\large Экспертная система ведической астрологии}\\\\ \r\n"
      "\\hspace*{\\fill}{\\small Владивосток -- Москва -- Новосибирск}\\\\}\r\n"
      "\r\n"
      "\\hrule\r\n"
      "\r\n"
      "\\vspace{1mm}\r\n"
      "\r\n"
      "\\hrule\r\n"
      "\r\n"
      "\\vspace{1mm}\r\n"
      "\r\n"
      "\\hrule\r\n"
      "\r\n"
      "\\vfill\r\n"
      "\r\n"
      "\\begin{center}\r\n"
      "\r\n"
      "\\includegraphics[bb = 0 0 434 559, width=4.0in]{Siva_parvati.jpg}\r\n"
      "\r\n"
      "\\vfill\r\n"
      "\r\n"
      "\\noindent{\\huge\\bf Петров\\_\\{1\\} Иван \\\\}\r\n"
      "\r\n"
      "\\bigskip\r\n"
      "\r\n"
      "\\bigskip\r\n"
      "\r\n"
      "\\noindent\r\n"
      "\r\n"
      "{\\large\\bf Ведический Гороскоп}\\\\ \r\n"
      "\r\n"
      "\\end{center}\r\n"
      "\r\n"
      "\\vfill\r\n"
      "\r\n"
      "\\smallskip\r\n"
      "\r\n"
      "\\hrule height 1mm\r\n"
      "\r\n"
      "\\newpage\\mbox{}\\thispagestyle{empty}\r\n"
      "\r\n"
      "\\section{Общая информация по гороскопу}\r\n"
      "\r\n";
  // clang-format on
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
  fixture.AddTemplate("ac-tex.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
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
      BuildLatexVargaTable(doc) + BuildLatexAshtakavargaTable(doc) + templ(4) + templ(5) +
      BuildLagnaMoonSunText(doc, kKind, lib) + templ(6) + BuildPlanetsText(doc, kKind, lib) + templ(17) +
      BuildUpagrahasText(doc, kKind, lib) + templ(7) + BuildHousesText(doc, kKind, lib) + templ(8) +
      YogaReport(doc, kKind, lib) + templ(9) + BuildPeriodText(doc, kKind, lib) + templ(11) +
      BuildSlowTransitText(doc, kKind, lib) + templ(12) +
      "\\subsection{soctypes.txt 3}\r\n\r\nsoctypes.txt text 3\r\n\r\n\\subsection{so-m.txt 3}\r\n\r\nso-m.txt "
      "text 3\r\n\r\n" +
      templ(16) + further + templ(13);
  // clang-format on
  EXPECT_EQ(BuildLatexReport(doc, lib), expected);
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
