// The HTML report document and the HTML chart page, with the South Indian
// chart drawn as an HTML table.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

enum class HtmlChartLook { Report, Page };

// The content of the cell of `sign` in the chart of placement `placement`.
std::string BuildHtmlChartCell(const CTKDoc& doc, int placement, int sign);
std::string BuildHtmlChartTable(const CTKDoc& doc, int placement, HtmlChartLook look);
std::string BuildHtmlChartPage(const CTKDoc& doc);
std::string BuildHtmlReport(const CTKDoc& doc, const InterpretationLibrary& library);

}  // namespace tarkon
