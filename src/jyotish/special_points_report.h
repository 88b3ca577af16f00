// The report of the special lagnas, upagrahas and sahamas: one row per
// special point with its position, house, navamsa, nakshatra and pada.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The plain-text report (Windows-1251, CR LF) of the 51 special points.
std::string SpecialPointsReport(const CTKDoc& doc);

}  // namespace tarkon
