// The yoga report: the yogas found in the chart with their formula, rarity
// and the planets involved, each followed by its description from the
// interpretation library.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// The report in `style`: plain text (Plain, PlainCaps) with its title and
// total line, the yoga section of the HTML report (HtmlH3) and of the LaTeX
// reports (LatexSubsection, LatexSubsubsection); an empty text for any other
// style. Descriptions are read from `library`.
std::string YogaReport(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

}  // namespace tarkon
