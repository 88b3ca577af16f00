// tarkon-cli batch: many charts at once, on several threads, into one table
// of results (CSV) and, when asked, one report file per chart.
#pragma once

#include <string>
#include <vector>

namespace tarkon {

// Runs the batch command on the arguments after "batch"; returns the exit
// status (0 done, 1 an output could not be written, 2 bad input, 3 some lines
// failed and were skipped).
int RunBatchCommand(const std::vector<std::string>& args);

// The help text of the command.
std::string BatchCommandHelp();

}  // namespace tarkon
