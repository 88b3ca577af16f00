// The current transit report: the transit moment's data, the transiting
// bodies measured against the natal chart (house from the natal Moon,
// ashtakavarga bindus, tara) and the transit texts of the Moon's nakshatra,
// the lunar day and the signs of eight grahas.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

// Interpretation entries are read from `library` with capitalised headings.
std::string CurrentTransitReport(const CTKDoc& doc, const InterpretationLibrary& library);

}  // namespace tarkon
