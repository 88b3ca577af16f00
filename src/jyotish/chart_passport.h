// The chart passport: the table of birth data that heads the basic
// information report, the HTML report and the LaTeX reports.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/output_style.h"

namespace tarkon {

// The passport block of the chart: the text form for Plain and PlainCaps, the
// HTML table for HtmlH3, the LaTeX tabular for LatexSubsection, and an empty
// text for any other style. Names and the place are escaped for HTML and
// LaTeX (they come from the user or from someone else's chart file); the
// text form carries them as typed.
std::string FormatChartPassport(const CTKDoc& doc, OutputStyle style);

}  // namespace tarkon
