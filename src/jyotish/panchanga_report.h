// The panchanga report: the five limbs of the Vedic day of birth with their
// names and the local clock times they began and end, the sunrise and
// sunset of that day, the three kalams and abhijit.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "jyotish/panchanga.h"
#include "text/output_style.h"

namespace tarkon {

// The report of the chart's panchanga (computed here) in `style`: the text
// window's text with its title (Plain, PlainCaps), the section body of the
// HTML report (HtmlH3) or of the LaTeX reports (LatexSubsection,
// LatexSubsubsection); an empty text for any other style.
std::string PanchangaReport(const CTKDoc& doc, OutputStyle style);

// The same for a panchanga already computed; the chart gives the birth's
// clock (zoneHours) and its entered date and time.
std::string FormatPanchangaReport(const CTKDoc& doc, const Panchanga& panchanga, OutputStyle style);

}  // namespace tarkon
