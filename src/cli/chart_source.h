// Where a command's chart comes from: a ".ast" file given with --file, or the
// birth and transit options (every field not given as a new chart has it).
#pragma once

#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "document/settings_store.h"

namespace tarkon {

// The computed chart of the command line. `--file F.ast` loads and computes
// that chart (its loader's message is bad input); otherwise the options give
// it. With `advanceCounter` (the new command) a chart made from options takes
// the next chart number from the settings, unless --number is given. The
// arguments the chart does not use are returned in `rest`, in order.
CTKDoc ChartFromCommandLine(const std::vector<std::string>& args, SettingsStore& settings, bool advanceCounter,
                            std::vector<std::string>& rest);

}  // namespace tarkon
