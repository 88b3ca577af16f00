// The two socionics reports of the text window: the astro-socionic analysis
// of the natal chart and the interpretation texts of the stored socionic type.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// "АСТРОСОЦИОНИКА" and the four rules with their results, one planet a line
// in the last rule.
std::string AstroSocionicsReport(const CTKDoc& doc);

// Entry `socionicType` of "INT\soctypes.txt" followed by the same entry of
// "INT\so-f.txt" for a woman (sex 2) or of "INT\so-m.txt" otherwise, both in
// `style` (the text window passes PlainCaps). Nothing else is added.
std::string SocionicsReport(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

}  // namespace tarkon
