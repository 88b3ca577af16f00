// The whole chart record as JSON (UTF-8), with the record's names in
// camelCase and arrays indexed as the record is. A value the record leaves
// undefined for a body, or that is not computed, is null.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/json_writer.h"

namespace tarkon {

std::string ChartToJson(const CTKDoc& doc);

// The members of that object, written into the object `w` has open, so a
// caller can add members of its own (the analyses computed on request).
void WriteChartJsonMembers(JsonWriter& w, const CTKDoc& doc);

}  // namespace tarkon
