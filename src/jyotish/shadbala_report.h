// The strength report: the natural, temporary and combined relationships of
// the planets, every component of their six-fold strength, their varga
// points in the 24 divisional charts and the four angle points.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The report text of a computed chart, Windows-1251 with CR LF line ends.
std::string StrengthReport(const CTKDoc& doc);

}  // namespace tarkon
