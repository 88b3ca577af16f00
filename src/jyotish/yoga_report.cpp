#include "jyotish/yoga_report.h"

#include "chart/chart_tables.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/interpretation_join.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

// " Su Mo …" for the involved grahas Sun .. Ketu; the lagna takes part in
// every yoga and is never named.
std::string InvolvedBodies(const YogaRecord& record) {
  std::string text;
  for (int b = kSu; b <= kKe; ++b) {
    if (record.involved[b] != 0) AppendFormat(text, " %s", BodyAbbreviation(b));
  }
  return text;
}

double RarityPercent(const YogaRecord& record) { return static_cast<double>(record.rarity) * 100; }

// The yoga's description in the style of the report's paragraphs: plain in
// the text window, a bold heading and paragraphs of their own in HTML and
// LaTeX, set apart from the formula line before it.
void AddDescription(std::string& out, const YogaRecord& record, OutputStyle style,
                    const InterpretationLibrary& library) {
  AppendInterpretation(out, ReadInterpretation(library, record.file, record.number, style), style);
}

}  // namespace

std::string YogaReport(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  std::string out;
  switch (style) {
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps:
      out = "ЙОГИ (КОМБИНАЦИИ ПЛАНЕТ) ДЛЯ ТЕКУЩЕЙ КАРТЫ\r\n\r\n";
      for (const YogaRecord& r : doc.yogaResults.records) {
        out += ToUpperCp1251(Format("%s йога", r.russianName.c_str()));
        out += "\r\n";
        AppendFormat(out, "Формула: %s. Редкость: %.3f%%. Планеты:", r.formula.c_str(), RarityPercent(r));
        out += InvolvedBodies(r);
        out += ".\r\n";
        AddDescription(out, r, OutputStyle::Plain, library);
      }
      AppendFormat(out, "\r\nВсего найдено йог: %d (ограничение - %d)", doc.yogaResults.count, kMaxYogaRecords);
      break;
    // Names and formulas go into HTML and LaTeX in their safe forms: the
    // formulas write "not" as "^" or "~", which LaTeX would take for a
    // superscript outside math (an error that stops the document) and for a
    // non-breaking space (the "not" lost).
    case OutputStyle::HtmlH3:
      for (const YogaRecord& r : doc.yogaResults.records) {
        AppendFormat(out, "\r\n<h3>%s йога</h3>\r\n\r\n", EscapeHtml(r.russianName).c_str());
        AppendFormat(out, "<p>Формула: %s. Редкость: %.3f%%. Планеты:", EscapeHtml(r.formula).c_str(),
                     RarityPercent(r));
        out += InvolvedBodies(r);
        out += ".\r\n";
        AddDescription(out, r, OutputStyle::HtmlBold, library);
      }
      break;
    case OutputStyle::LatexSubsection:
      for (const YogaRecord& r : doc.yogaResults.records) {
        AppendFormat(out, "\r\n\\subsection{%s йога}\r\n\r\n", EscapeLatex(r.russianName).c_str());
        AppendFormat(out, "Формула: %s. Редкость: %.3f\\%%. Планеты:", EscapeLatex(r.formula).c_str(),
                     RarityPercent(r));
        out += InvolvedBodies(r);
        out += ".\r\n";
        AddDescription(out, r, OutputStyle::LatexBold, library);
      }
      break;
    case OutputStyle::LatexSubsubsection:
      for (const YogaRecord& r : doc.yogaResults.records) {
        AppendFormat(out, "\r\n\\subsubsection{%s йога}\r\n\r\n", EscapeLatex(r.russianName).c_str());
        AddDescription(out, r, OutputStyle::LatexBold, library);
      }
      break;
    default: break;
  }
  return out;
}

}  // namespace tarkon
