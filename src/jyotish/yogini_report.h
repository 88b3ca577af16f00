// The Yogini period report: every period from the birth period to 120 years
// past birth with its eight sub-periods and their dates; the period and the
// sub-period that hold the transit moment are marked.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/output_style.h"

namespace tarkon {

// The report in `style`: the text window's text with its title (Plain,
// PlainCaps), the section body of the HTML report (HtmlH3) or of the LaTeX
// reports (LatexSubsection, LatexSubsubsection); an empty text for any other
// style.
std::string YoginiReport(const CTKDoc& doc, OutputStyle style);

}  // namespace tarkon
