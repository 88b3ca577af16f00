// The slow transits: every row of the tables of Saturn, Jupiter and the Sun,
// interpreted for the house its sign forms from the natal Moon (the transit
// texts 1..12 of the planet's file).
#include "reports/slow_transit_texts.h"

#include <vector>

#include "chart/chart_names.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/interpretation_join.h"

namespace tarkon {
namespace {

// One table of rows with its interpretation file and its title.
struct TransitSection {
  const std::vector<SlowTransitRow>& rows;
  const char* file;
  const char* title;
};

// How a report kind writes a section: `sectionFormat` with the title (in
// capitals for the text window), then per row `rowFormat` with the row's
// text, its entry in `entryStyle` and `afterRow`.
struct TransitMarkup {
  const char* sectionFormat;
  bool capitals;
  const char* rowFormat;
  OutputStyle entryStyle;
  const char* afterRow;
};

#define TARKON_RULE65 "-----------------------------------------------------------------\r\n"
constexpr TransitMarkup kPlainMarkup = {"%s\r\n\r\n" TARKON_RULE65, true, "%s\r\n", OutputStyle::Plain, TARKON_RULE65};
#undef TARKON_RULE65
constexpr TransitMarkup kHtmlMarkup = {"<h3>%s</h3>\r\n\r\n", false, "<h4>%s</h4>\r\n", OutputStyle::HtmlBold, ""};
constexpr TransitMarkup kLatexMarkup = {"\\subsection{%s}\r\n\r\n", false, "\\subsubsection{%s}\r\n",
                                        OutputStyle::LatexBold, ""};

// The house 1..12 that `sign` (1..12) forms counted from the Moon's sign (1..12).
int HouseFromMoon(int sign, int moonSign) { return WrapIndex(sign - moonSign, 12) + 1; }

const TransitMarkup* MarkupOf(OutputStyle kind) {
  switch (kind) {
    case OutputStyle::PlainCaps: return &kPlainMarkup;
    case OutputStyle::HtmlH3: return &kHtmlMarkup;
    case OutputStyle::LatexSubsection:
    case OutputStyle::LatexSubsubsection: return &kLatexMarkup;
    default: return nullptr;
  }
}

// The short LaTeX report leaves out the Sun's yearly round.
bool WithSun(OutputStyle kind) { return kind != OutputStyle::LatexSubsubsection; }

}  // namespace

std::string BuildSlowTransitText(const CTKDoc& doc, OutputStyle kind, const InterpretationLibrary& library) {
  if (MarkupOf(kind) == nullptr) return {};
  return BuildSlowTransitText(ComputeSlowTransitRows(doc, WithSun(kind)), doc.bodies[kMo].sign, kind, library);
}

std::string BuildSlowTransitText(const SlowTransitRows& rows, int moonSign, OutputStyle kind,
                                 const InterpretationLibrary& library) {
  const TransitMarkup* markup = MarkupOf(kind);
  if (markup == nullptr) return {};

  // clang-format off
  const TransitSection sections[] = {
      {rows.saturn, "INT\\sa-t.txt", "Транзиты Сатурна"},
      {rows.jupiter, "INT\\ju-t.txt", "Транзиты Юпитера"},
      {rows.sun, "INT\\su-t.txt", "Транзиты Солнца"},
  };
  // clang-format on
  const int sectionCount = WithSun(kind) ? 3 : 2;

  std::string out;
  for (int i = 0; i < sectionCount; ++i) {
    const TransitSection& section = sections[i];
    if (i > 0) out += "\r\n";
    AppendFormat(out, markup->sectionFormat, markup->capitals ? ToUpperCp1251(section.title).c_str() : section.title);
    for (const SlowTransitRow& row : section.rows) {
      AppendFormat(out, markup->rowFormat, row.text.c_str());
      const OutputStyle style = markup->entryStyle;
      AppendInterpretation(out, ReadInterpretation(library, section.file, HouseFromMoon(row.sign, moonSign + 1), style),
                           style);
      out += markup->afterRow;
    }
  }
  return out;
}

}  // namespace tarkon
