// The birth and transit options of the command line, turned into the entered
// fields of a chart record. Every field not given takes the value a new chart
// would have: the present moment, the main place, the default options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "document/app_settings.h"
#include "document/clock.h"

namespace tarkon {

// The options after the command name (UTF-8 arguments), applied to a new
// chart of the clock's present moment (NewChartFields), whose fields stand
// for every option not given. Throws UsageError naming the
// option and its allowed range. Options it does not know are returned in
// `rest` in order, for the command to handle.
CTKDoc ChartFromOptions(const std::vector<std::string>& args, const AppSettings& defaults, const Clock& clock,
                        std::vector<std::string>& rest);

// One-line help of the birth and transit options.
std::string BirthOptionsHelp();

// The pieces other commands share, each throwing UsageError that names
// `option` and what it accepts.
// An atlas row by its name (UTF-8), in `region` when given; a name found in
// several regions needs the region (the message lists them).
struct AtlasRowRef {
  int region = 0;
  int row = 0;
};
AtlasRowRef FindAtlasRow(const std::string& option, const std::string& utf8Name, std::optional<int> region);
// A whole number from lo to hi.
long ParseIntegerOption(const std::string& option, const std::string& text, long lo, long hi);
// DD.MM.YYYY into day, month and year; HH:MM:SS or HH:MM into the clock time.
void ApplyDateOption(const std::string& option, const std::string& text, MomentRecord& moment);
void ApplyTimeOption(const std::string& option, const std::string& text, MomentRecord& moment);

}  // namespace tarkon
