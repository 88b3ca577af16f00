// tarkon-cli report NAME: a report exactly as the text window would save it.
#pragma once

#include <string>
#include <vector>

namespace tarkon {

// Runs the report command on the arguments after "report"; returns the exit status.
int RunReportCommand(const std::vector<std::string>& args);

// The names of the reports the command knows, for the help text.
std::string ReportNames();

}  // namespace tarkon
