// The birth and transit options of the command line, turned into the entered
// fields of a chart record. Every field not given takes the value a new chart
// would have: the present moment, the main place, the default options.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "chart/app_settings.h"
#include "chart/chart_record.h"

namespace tarkon {

// The options after the command name (UTF-8 arguments). `now` is the clock's
// reading, used for every date or time not given. Throws UsageError naming the
// option and its allowed range. Options it does not know are returned in
// `rest` in order, for the command to handle.
CTKDoc ChartFromOptions(const std::vector<std::string>& args, const AppSettings& defaults, std::time_t now,
                        std::vector<std::string>& rest);

// One-line help of the birth and transit options.
std::string BirthOptionsHelp();

}  // namespace tarkon
