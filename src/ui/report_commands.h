// The report and interpretation commands: which report of the one report
// table each command builds from the active chart for the text window.
#pragma once

#include <string>

#include "catalog/report_table.h"
#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

// The report of the one report table that command `id` shows, or null.
const Report* CommandReport(int id);

// Whether command `id` shows a report in the text window.
bool IsReportCommand(int id);

// The report of command `id` on `doc` (Windows-1251, CR LF; plain text in
// the text window's style, or HTML or LaTeX source); empty for a command
// that is not a report.
std::string BuildCommandReport(int id, const CTKDoc& doc, const InterpretationLibrary& library);

}  // namespace tarkon
