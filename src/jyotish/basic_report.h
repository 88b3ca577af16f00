// The basic information report: the chart passport, the natal positions of
// the thirteen bodies and the signs of the ten bodies in the 24 vargas.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

std::string BasicInformationReport(const CTKDoc& doc);

}  // namespace tarkon
