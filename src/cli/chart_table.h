// A short human-readable table of a chart's natal positions (UTF-8).
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

std::string ChartTable(const CTKDoc& doc);

}  // namespace tarkon
