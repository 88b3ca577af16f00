// The report of the Vimshottari periods of a chart: the nine periods of one
// cycle from the birth period, each with its nine sub-periods and their nine
// sub-sub-periods, with their dates.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The period report as Windows-1251 text with CR LF line ends.
std::string PeriodReport(const CTKDoc& doc);

}  // namespace tarkon
