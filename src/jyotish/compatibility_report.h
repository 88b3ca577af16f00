// The compatibility report: the two partners' Moons (the natal chart and the
// transit chart of one document) and the table of the twelve kutas with the
// total score and its verdict. Plain text only.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The report text, Windows-1251 with CR LF line ends.
std::string CompatibilityReport(const CTKDoc& doc);

}  // namespace tarkon
