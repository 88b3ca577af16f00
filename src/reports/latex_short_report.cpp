// The short LaTeX report: a document whose whole frame — preamble, title
// page and section titles — is fixed here, with the chart tables and
// pictures, the dasha summary and the interpretations grouped by theme.
#include <array>
#include <cstddef>
#include <string>

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/chart_passport.h"
#include "jyotish/yoga_report.h"
#include "reports/latex_name_title.h"
#include "reports/latex_picture_titles.h"
#include "reports/latex_report.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"

namespace tarkon {
namespace {

constexpr OutputStyle kEntryStyle = OutputStyle::LatexSubsubsection;

// clang-format off
constexpr const char* kPreamble =
    "\\documentclass[11pt,a4paper]{article}"
    "\r\n\r\n\\usepackage[T2A]{fontenc}"
    "\r\n\\usepackage[cp1251]{inputenc}"
    "\r\n\\usepackage[russianb]{babel}"
    "\r\n\r\n\\usepackage{graphicx}"
    "\r\n\r\n\\textwidth=180mm\r\n\\textheight=265mm\r\n\\topmargin=-1in\r\n\\oddsidemargin=-10mm "
    "\\evensidemargin=0mm"
    "\r\n\r\n\\newcommand{\\chtit}[1]{\\parbox[c][145pt][s]{150pt}{\\vfill\\begin{center}{#1}\\end{center}\\vfill}}"
    "\r\n\\unitlength=1.0pt"
    "\r\n\r\n\\begin{document}\r\n\r\n";
// clang-format on

// The title page down to the native's name: the banner of the publisher
// between rules, and the title picture (kLatexTitlePicture, the file placed
// beside a saved report). The banner's lines are pushed to the right; after a
// line break TeX drops ordinary glue, so the later lines start with
// \hspace*{\fill}.
// clang-format off
constexpr const char* kTitlePageTop =
    "\r\n\r\n\\thispagestyle{empty}\r\n\r\n\\hrule height 1mm\r\n\r\n\\bigskip"
    "\r\n\r\n{\\sf\\noindent\\hfill{\\Huge\\bf ТАРКОН}\\\\ "
    "\r\n\\hspace*{\\fill}{\\large Экспертная система ведической астрологии}\\\\ "
    "\r\n\\hspace*{\\fill}{\\small Владивосток -- Москва -- Новосибирск}\\\\}"
    "\r\n\r\n\\hrule\r\n\r\n\\vspace{1mm}\r\n\r\n\\hrule\r\n\r\n\\vspace{1mm}\r\n\r\n\\hrule\r\n\r\n\\vfill"
    "\r\n\r\n\\begin{center}\r\n\r\n\\includegraphics[bb = 0 0 434 559, width=4.0in]{";
// clang-format on
constexpr const char* kTitlePageAfterPicture = "}\r\n\r\n\\vfill\r\n\r\n\\noindent";

// The title page after the name: the kind of document, then an empty back
// page. The page carries no contact line: the system has no contact of its
// own to give.
// clang-format off
constexpr const char* kTitlePageBottom =
    "\r\n\r\n\\bigskip\r\n\r\n\\bigskip\r\n\r\n\\noindent\r\n\r\n{\\large\\bf Ведический Гороскоп}\\\\ "
    "\r\n\r\n\\end{center}\r\n\r\n\\vfill"
    "\r\n\r\n\\smallskip\r\n\r\n\\hrule height 1mm\r\n\r\n\\newpage\\mbox{}\\thispagestyle{empty}";
// clang-format on

// Interpretation files of the planets Sun .. Saturn by theme: sign and house.
constexpr std::array<const char*, 8> kSignFiles = {"",
                                                   "INT\\su-s.txt",
                                                   "INT\\mo-s.txt",
                                                   "INT\\ma-s.txt",
                                                   "INT\\me-s.txt",
                                                   "INT\\ju-s.txt",
                                                   "INT\\ve-s.txt",
                                                   "INT\\sa-s.txt"};
constexpr std::array<const char*, 8> kHouseFiles = {"",
                                                    "INT\\su-h.txt",
                                                    "INT\\mo-h.txt",
                                                    "INT\\ma-h.txt",
                                                    "INT\\me-h.txt",
                                                    "INT\\ju-h.txt",
                                                    "INT\\ve-h.txt",
                                                    "INT\\sa-h.txt"};

std::string Entry(const InterpretationLibrary& library, const char* file, int entry) {
  return ReadInterpretation(library, file, entry, kEntryStyle);
}

// The lord of the N-th sign from the lagna (N = 1..12): a planet Sun .. Saturn.
int LordOfHouse(const CTKDoc& doc, int house) { return SignOf(doc.bodies[kLa].sign + house - 1).lord; }

// "House N": where the lord of the N-th house stands, from "ho-h.txt".
std::string HouseEntry(const CTKDoc& doc, const InterpretationLibrary& library, int house) {
  const int lordHouse = WrapIndex(doc.bodies[static_cast<size_t>(LordOfHouse(doc, house))].house, 12);
  return Entry(library, "INT\\ho-h.txt", 12 * (house - 1) + lordHouse + 1);
}

// The character and destiny in general: the Moon's sign and nakshatra.
std::string CharacterSection(const CTKDoc& doc, const InterpretationLibrary& library) {
  const CPlanet& moon = doc.bodies[kMo];
  const int nakshatra = WrapIndex(moon.nakshatra, 27);
  std::string out = "\\subsection{Общие замечания о характере и судьбе}\r\n\r\n";
  out += Entry(library, "INT\\mo-s.txt", WrapIndex(moon.sign, 12) + 1);
  out += Entry(library, "INT\\zz-a.txt", 3 * nakshatra + 3);
  if (doc.sex == 1) out += Entry(library, "INT\\zz-m.txt", nakshatra + 1);
  if (doc.sex == 2) out += Entry(library, "INT\\zz-f.txt", nakshatra + 1);
  return out;
}

// The body and temperament: the lagna, its lord by sign and house, the Moon's house.
std::string ConstitutionSection(const CTKDoc& doc, const InterpretationLibrary& library) {
  std::string out = "\\subsection{Телосложение, физическое состояние, качества характера}\r\n\r\n";
  out += Entry(library, "INT\\la-s.txt", WrapIndex(doc.bodies[kLa].sign, 12) + 1);
  out += HouseEntry(doc, library, 1);
  const auto lord = static_cast<size_t>(LordOfHouse(doc, 1));
  if (lord < kSignFiles.size() && lord != kLa) {
    out += Entry(library, kSignFiles[lord], WrapIndex(doc.bodies[lord].sign, 12) + 1);
    out += Entry(library, kHouseFiles[lord], WrapIndex(doc.bodies[lord].house, 12) + 1);
  }
  out += Entry(library, "INT\\mo-h.txt", WrapIndex(doc.bodies[kMo].house, 12) + 1);
  return out;
}

struct HouseTheme {
  const char* title;
  std::array<int, 2> houses;  // 0 = none
};

// clang-format off
constexpr std::array<HouseTheme, 8> kHouseThemes = {{
    {"\\subsection{Финансы, доходы, собственность}\r\n\r\n", {2, 11}},
    {"\\subsection{Наследство, продолжительность жизни, родственники}\r\n\r\n", {8, 0}},
    {"\\subsection{Образование, мать, счастье}\r\n\r\n", {4, 0}},
    {"\\subsection{Интеллект, творчество, дети}\r\n\r\n", {5, 0}},
    {"\\subsection{Возможности в бизнесе, профессия}\r\n\r\n", {10, 3}},
    {"\\subsection{Брак, семья}\r\n\r\n", {7, 0}},
    {"\\subsection{Здоровье, долги, враги}\r\n\r\n", {6, 0}},
    {"\\subsection{Удача, духовность, поездки}\r\n\r\n", {9, 12}},
}};
// clang-format on

}  // namespace

std::string BuildLatexShortReport(const CTKDoc& doc, const InterpretationLibrary& library) {
  std::string out = kPreamble;
  out += kTitlePageTop;
  out += kLatexTitlePicture;
  out += kTitlePageAfterPicture;
  out += LatexNameTitle(doc);
  out += kTitlePageBottom;

  out += "\r\n\r\n\\section{Общая информация по гороскопу}\r\n\r\n";
  out += FormatChartPassport(doc, OutputStyle::LatexSubsection);
  out += BuildLatexPlanetTable(doc);
  out += BuildLatexPictures(doc, LatexMainPictures(), /*withCaptions=*/true);
  out += BuildLatexVargaTable(doc);
  out += BuildLatexAshtakavargaTable(doc);

  out += "\r\n\r\n\\newpage\r\n\r\n\\section{Планетные периоды: Вимсоттари Даша}\r\n\r\n\\mbox{}\r\n\r\n";
  out += BuildPeriodText(doc, OutputStyle::LatexDashaSummary, library);

  out += "\r\n\r\n\\newpage\r\n\r\n\\section{Описание результатов}\r\n\r\n";
  out += CharacterSection(doc, library);
  out += ConstitutionSection(doc, library);
  for (const HouseTheme& theme : kHouseThemes) {
    out += theme.title;
    for (int house : theme.houses) {
      if (house != 0) out += HouseEntry(doc, library, house);
    }
  }
  out += "\\subsection{Дополнительные материалы}\r\n\r\n";
  out += YogaReport(doc, kEntryStyle, library);
  out += BuildLagnaMoonSunText(doc, kEntryStyle, library);
  out += BuildPlanetsText(doc, kEntryStyle, library);
  out += "\\subsection{Прогнозы на будущее}\r\n\r\n";
  out += BuildPeriodText(doc, kEntryStyle, library);
  out += BuildSlowTransitText(doc, kEntryStyle, library);
  out += "\r\n\r\n\\end{document}";
  return out;
}

}  // namespace tarkon
