// The one table of reports, by the subjects of their commands, that the
// desktop program's report commands and tarkon-cli's `report` both read:
// each builds the text the text window shows for that command (its plain
// style with capitals, or HTML or LaTeX source; Windows-1251 with CR LF), so
// a report written by the command line is the one the window saves.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

using ReportBuilder = std::string (*)(const CTKDoc&, const InterpretationLibrary&);

struct Report {
  const char* name;
  ReportBuilder build;
};

// Every report, in the order of the help text.
std::span<const Report> Reports();

// The report named `name`, or null.
const Report* FindReport(std::string_view name);

}  // namespace tarkon
