// The slow transits: the sign changes of Saturn and Jupiter over twenty
// years from the transit moment and the Sun's round through the signs in the
// transit's year, each row interpreted for the house it forms from the natal
// Moon.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "reports/slow_transit_rows.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// `kind`: PlainCaps (1), LatexSubsection (3), LatexSubsubsection (4, without
// the Sun) or HtmlH3 (8); any other kind gives an empty text. The rows are
// computed for the chart (ComputeSlowTransitRows).
std::string BuildSlowTransitText(const CTKDoc& doc, OutputStyle kind, const InterpretationLibrary& library);

// The same text for rows given, with the natal Moon in `moonSign` (0..11).
std::string BuildSlowTransitText(const SlowTransitRows& rows, int moonSign, OutputStyle kind,
                                 const InterpretationLibrary& library);

}  // namespace tarkon
