// The ashtakavarga report of the rasi chart: the bindu table before and after
// the reductions, the pindas of the lagna and the seven planets, and the three
// longevity estimates.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The report as the text window shows it (Windows-1251, CR LF). Reads the
// stored bindus of placement 1, so the chart must have been computed.
std::string AshtakavargaReport(const CTKDoc& doc);

}  // namespace tarkon
