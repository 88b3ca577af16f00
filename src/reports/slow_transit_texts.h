// The sign changes of Saturn and Jupiter 2011-2030 and the Sun's yearly round,
// each row interpreted for the house it forms from the natal Moon.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// `kind`: PlainCaps (1), LatexSubsection (3), LatexSubsubsection (4, without
// the Sun) or HtmlH3 (8); any other kind gives an empty text.
std::string BuildSlowTransitText(const CTKDoc& doc, OutputStyle kind, const InterpretationLibrary& library);

}  // namespace tarkon
