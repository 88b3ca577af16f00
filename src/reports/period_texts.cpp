// The period section: the nine mahadashas of the 120-year Vimshottari cycle
// that holds the transit moment, each with its nine antardashas and, in the
// full forms, their pratyantardashas. Only a mahadasha that overlaps the
// forecast window [T0, T0 + I] gets the texts of its antardashas; every
// mahadasha gets the texts of its lord's sign and house.
#include "reports/period_texts.h"

#include <cmath>

#include "jyotish/position_text.h"
#include "jyotish/vimshottari.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/interpretation_join.h"

namespace tarkon {
namespace {

// Interpretation files of the periods by body index (Sun .. Ketu; the lagna's
// row is never used): the mahadasha of a lord, and its antardashas.
struct PeriodFiles {
  const char* mahadasha;
  const char* antardashas;
};

// clang-format off
constexpr PeriodFiles kPeriodFiles[kKe + 1] = {
    {"", ""},
    {"INT\\su-dsh.txt", "INT\\su-b.txt"},
    {"INT\\mo-dsh.txt", "INT\\mo-b.txt"},
    {"INT\\ma-dsh.txt", "INT\\ma-b.txt"},
    {"INT\\me-dsh.txt", "INT\\me-b.txt"},
    {"INT\\ju-dsh.txt", "INT\\ju-b.txt"},
    {"INT\\ve-dsh.txt", "INT\\ve-b.txt"},
    {"INT\\sa-dsh.txt", "INT\\sa-b.txt"},
    {"INT\\ra-dsh.txt", "INT\\ra-b.txt"},
    {"INT\\ke-dsh.txt", "INT\\ke-b.txt"},
};
// clang-format on

#define TARKON_RULE41 "-----------------------------------------"
#define TARKON_RULE65 "-----------------------------------------------------------------"

// How a mahadasha is headed in one report kind: `prefix` with the lord's
// name, the dates "start - end", `suffix` with its years of 360 days; then,
// unless `intro` is null, the intro, the two entries of the lord in
// `entryStyle` and the outro. The antardasha texts are read in `entryStyle`
// too, so their paragraphs and headings are those of the document.
struct MahadashaMarkup {
  const char* prefix;
  bool capitals;  // the text window writes the heading in capitals
  const char* suffix;
  const char* intro;
  OutputStyle entryStyle;
  const char* outro;
};

// The lines of the nine pratyantardashas of an antardasha.
enum class PratyantardashaForm { kNone, kLines, kHtmlRows, kLatexRows };

// How an antardasha is written: `prefix` with the sub-lord's name, the start
// date, `separator`, the end date, `days` with its length (unless null) and
// `suffix`; when the mahadasha touches the window and `intro` is not null,
// the intro, the antardasha entry and the outro; then `tableOpen`, the
// pratyantardashas and `tableClose`. With `onlyInWindow` nothing at all is
// written for a mahadasha outside the window.
struct AntardashaMarkup {
  const char* prefix;
  const char* separator;
  const char* days;
  const char* suffix;
  bool onlyInWindow;
  const char* intro;
  const char* outro;
  const char* tableOpen;
  PratyantardashaForm rows;
  const char* tableClose;
};

struct PeriodMarkup {
  OutputStyle kind;
  MahadashaMarkup mahadasha;
  AntardashaMarkup antardasha;
};

// clang-format off
constexpr PeriodMarkup kPeriodMarkup[] = {
    {OutputStyle::PlainCaps,
     {"\r\n" TARKON_RULE65 "\r\nПЕРИОД - %s: ", true, " (%.0f лет)\r\n\r\n",
      "Интерпретация событий периода:\r\n" TARKON_RULE41 "\r\n", OutputStyle::Plain,
      "Подпериоды:\r\n" TARKON_RULE41 "\r\n\r\n"},
     {"Подпериод (Антардаша) - %s: ", " - ", " (%.0f дней)", "\r\n\r\n", false,
      "Интерпретация подпериода:\r\n" TARKON_RULE41 "\r\n", "", "Под-подпериоды:\r\n" TARKON_RULE41,
      PratyantardashaForm::kLines, "\r\n" TARKON_RULE41 "\r\n\r\n"}},
    {OutputStyle::HtmlH3,
     {"\r\n<h3>Планетный период (Махадаша) - %s: ", false, " (%.0f лет)</h3>\r\n\r\n",
      "<h4><u>Интерпретация событий периода</u></h4>\r\n", OutputStyle::HtmlBold,
      "<h4><u>Подпериоды</u></h4>\r\n\r\n"},
     {"<h4>Подпериод (Антардаша) - %s: ", " - ", " (%.0f дней)", "</h4>\r\n\r\n", false,
      "<p><b>Интерпретация подпериода:</b>\r\n", "<p><br>\r\n",
      "<table align=center>\r\n<tr><td colspan=3>Под-подпериоды (Пратья-антардаша)</td></tr>\r\n",
      PratyantardashaForm::kHtmlRows, "\r\n</table>\r\n\r\n"}},
    {OutputStyle::LatexSubsection,
     {"\r\n\\subsection{Планетный период (Махадаша) - %s: ", false, " (%.0f лет)}\r\n\r\n",
      "\\subsubsection{Интерпретация событий периода}\r\n", OutputStyle::LatexBold,
      "\\subsubsection{Подпериоды}\r\n\r\n"},
     {"\\subsubsection{Подпериод (Антардаша) - %s: ", " - ", " (%.0f дней)", "}\r\n\r\n", false,
      "{\\bf Интерпретация подпериода:}\r\n", "\r\n",
      "\\begin{center}\r\n\\begin{tabular}{|l||l|l|}\r\n\\hline\r\n"
      "\\multicolumn{3}{|c|}{{\\bf Под-подпериоды (Пратья-антардаша)\\rule{0pt}{11pt}}}\\\\ \r\n",
      PratyantardashaForm::kLatexRows, "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n\r\n"}},
    // The short LaTeX report keeps only the forecasts of the periods at hand.
    {OutputStyle::LatexSubsubsection,
     {"\r\n\\subsubsection{Планетный период (Махадаша) - %s: ", false, " (%.0f лет)}\r\n\r\n",
      "{\\bf Интерпретация событий периода}\r\n", OutputStyle::LatexBold, ""},
     {"{\\bf В подпериод планеты %s с ", " по ", nullptr, "} можно ожидать следующих событий. ", true, "", "\r\n",
      "", PratyantardashaForm::kNone, ""}},
    // The period summary of the short LaTeX report: dates only.
    {OutputStyle::LatexDashaSummary,
     {"\r\n\r\n{\\bf Махадаша - %s: ", false, " (%.0f лет)}\r\n\r\n", nullptr, OutputStyle::Plain, ""},
     {"Антардаша -- %s: ", " -- ", " (%.0f дней)", "\r\n\r\n", false, nullptr, "", "", PratyantardashaForm::kNone,
      ""}},
};
// clang-format on

#undef TARKON_RULE41
#undef TARKON_RULE65

const char* LordName(int cycleIndex) { return kBodyInfo[VimshottariLordBody(cycleIndex)].russianName; }
const char* LordAbbreviation(int cycleIndex) { return kBodyInfo[VimshottariLordBody(cycleIndex)].abbreviation; }

struct PeriodWriter {
  const CTKDoc& doc;
  const PeriodMarkup& markup;
  const InterpretationLibrary& library;
  std::string text;

  // One mahadasha: its heading, the texts of its lord's sign and house, and
  // its nine antardashas. Only a mahadasha that touches the forecast window
  // gets the texts of its antardashas.
  void AddMahadasha(const DashaPeriod& period, bool touchesWindow) {
    const MahadashaMarkup& m = markup.mahadasha;
    const std::string prefix = Format(m.prefix, LordName(period.cycleIndex));
    text += m.capitals ? ToUpperCp1251(prefix) : prefix;
    text += FormatLocalDate(period.start) + " - " + FormatLocalDate(period.end);
    // Years of 360 days whatever the chart's year length: with the lengths
    // offered this still rounds to the lord's whole number of years.
    AppendFormat(text, m.suffix, (period.end - period.start) / 360.0);

    const int lord = VimshottariLordBody(period.cycleIndex);
    if (m.intro != nullptr) {
      const CPlanet& body = doc.bodies[lord];
      text += m.intro;
      AddEntry(kPeriodFiles[lord].mahadasha, body.sign + 1);
      AddEntry(kPeriodFiles[lord].mahadasha, body.house + 13);
    }
    text += m.outro;

    const auto antardashas = VimshottariSubPeriods(period);
    for (int w = 1; w <= kVimshottariCycleLength; ++w) {
      const AntardashaMarkup& a = markup.antardasha;
      const DashaPeriod& sub = antardashas[w - 1];
      if (a.onlyInWindow && !touchesWindow) continue;
      AppendFormat(text, a.prefix, LordName(sub.cycleIndex));
      text += FormatLocalDate(sub.start) + a.separator + FormatLocalDate(sub.end);
      if (a.days != nullptr) AppendFormat(text, a.days, sub.end - sub.start);
      text += a.suffix;
      if (touchesWindow && a.intro != nullptr) {
        // The same file for all nine antardashas: the mahadasha lord's, entry w.
        text += a.intro;
        AddEntry(kPeriodFiles[lord].antardashas, w);
        text += a.outro;
      }
      text += a.tableOpen;
      AddPratyantardashas(period, sub, a.rows);
      text += a.tableClose;
    }
  }

  // An entry in the report kind's style for the period texts (bold headings
  // in the documents), its heading set apart from the text before it.
  void AddEntry(const char* file, int entry) {
    const OutputStyle style = markup.mahadasha.entryStyle;
    AppendInterpretation(text, ReadInterpretation(library, file, entry, style), style);
  }

  // The pratyantardashas of antardasha `sub` as lines of the text window, rows
  // of an HTML table or rows of a LaTeX table.
  void AddPratyantardashas(const DashaPeriod& mahadasha, const DashaPeriod& sub, PratyantardashaForm form) {
    if (form == PratyantardashaForm::kNone) return;
    for (const DashaPeriod& p : VimshottariSubPeriods(sub)) {
      const char* name = LordName(p.cycleIndex);
      const std::string dates = FormatLocalDate(p.start) + " - " + FormatLocalDate(p.end);
      const double days = p.end - p.start;
      const char* lords[3] = {LordAbbreviation(mahadasha.cycleIndex), LordAbbreviation(sub.cycleIndex),
                              LordAbbreviation(p.cycleIndex)};
      switch (form) {
        case PratyantardashaForm::kLines: AppendFormat(text, "\r\n%-8s: %s (%.1f)", name, dates.c_str(), days); break;
        case PratyantardashaForm::kHtmlRows:
          AppendFormat(text, "<tr><td>%s</td><td>%s (%.1f)</td><td>%s - %s - %s</td></tr>", name, dates.c_str(), days,
                       lords[0], lords[1], lords[2]);
          break;
        case PratyantardashaForm::kLatexRows:
          AppendFormat(text, "\\hline\r\n%s & %s (%.1f) & %s - %s - %s\\rule{0pt}{11pt}\\\\ \r\n", name, dates.c_str(),
                       days, lords[0], lords[1], lords[2]);
          break;
        case PratyantardashaForm::kNone: break;
      }
    }
  }
};

const PeriodMarkup* MarkupOf(OutputStyle kind) {
  for (const PeriodMarkup& m : kPeriodMarkup)
    if (m.kind == kind) return &m;
  return nullptr;
}

// Start of the 120-year cycle that holds `moment`: the first mahadasha of
// life starts at `birthPeriodStart`, and the cycle repeats every 120 years
// before and after it.
double CycleStart(double birthPeriodStart, double cycleDays, double moment) {
  const double cycles = std::floor((moment - birthPeriodStart) / cycleDays);
  // A transit moment that is not a number leaves the listing at the cycle of birth.
  if (!std::isfinite(cycles)) return birthPeriodStart;
  return birthPeriodStart + cycles * cycleDays;
}

}  // namespace

std::string BuildPeriodText(const CTKDoc& doc, OutputStyle kind, const InterpretationLibrary& library) {
  const PeriodMarkup* markup = MarkupOf(kind);
  if (markup == nullptr) return {};
  PeriodWriter out{doc, *markup, library, {}};
  if (kind == OutputStyle::PlainCaps) out.text = "ПЛАНЕТНЫЕ ПЕРИОДЫ (ВИМСОТТАРИ ДАША)\r\n";

  const BirthPeriod birth = VimshottariBirthPeriod(doc);
  const double year = VimshottariYearLength(doc);
  const double windowStart = doc.transitMoment.mjd;
  const double windowEnd = windowStart + doc.transitInterval;

  const double cycleStart = CycleStart(birth.start, kVimshottariTotalYears * year, windowStart);
  for (const DashaPeriod& period : VimshottariCycle(birth.cycleIndex, cycleStart, year))
    out.AddMahadasha(period, period.end > windowStart && windowEnd > period.start);
  return out.text;
}

}  // namespace tarkon
