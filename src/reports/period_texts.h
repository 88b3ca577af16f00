// The Vimshottari periods of the current 120-year cycle with their
// interpretations, for the text window and every document report.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// `kind` is the report kind: PlainCaps (1, the text window), LatexSubsection
// (3), LatexSubsubsection (4), HtmlH3 (8) or LatexDashaSummary (11); any
// other kind gives an empty text.
std::string BuildPeriodText(const CTKDoc& doc, OutputStyle kind, const InterpretationLibrary& library);

}  // namespace tarkon
