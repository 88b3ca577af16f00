// The reports of the command line by the subjects of their commands; each
// builds the text the text window shows for that command (its plain style,
// Windows-1251 with CR LF).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

using ReportBuilder = std::function<std::string(const CTKDoc&, const InterpretationLibrary&)>;

struct Report {
  const char* name;
  ReportBuilder build;
};

// Every report, in the order of the help text.
const std::vector<Report>& Reports();

// The report named `name`, or null.
const Report* FindReport(const std::string& name);

}  // namespace tarkon
