// tarkon-cli zone: what the time-zone database says the clocks of an atlas
// place (or of a region named as the database names it) read at a date and
// clock time, and the zone, DST and LMT options that give it to a chart.
#pragma once

#include <string>
#include <vector>

#include "document/clock.h"

namespace tarkon {

// The report of `zone` for its arguments (UTF-8 text); the clock gives a date
// or time not given. Throws UsageError for bad input.
std::string ZoneReport(const std::vector<std::string>& args, const Clock& clock);

// Runs the command: prints the report, exit status as the CLI's.
int RunZoneCommand(const std::vector<std::string>& args);

// Its lines for --help.
std::string ZoneCommandHelp();

}  // namespace tarkon
