// tarkon-cli places: the places of the world atlas whose names match a query,
// best first, one a line with the rule their clocks keep today, or as JSON.
#pragma once

#include <string>
#include <vector>

#include "chart/world_atlas.h"
#include "document/clock.h"

namespace tarkon {

// The output of `places` for its arguments (UTF-8 text); `clock` tells what
// "today" is. Throws UsageError for bad input.
std::string PlacesReport(const std::vector<std::string>& args, const WorldAtlas& atlas, const Clock& clock);

// Runs the command on the installed gazetteer and the machine's clock; exit
// status as the CLI's.
int RunPlacesCommand(const std::vector<std::string>& args);

// Its lines for --help.
std::string PlacesCommandHelp();

}  // namespace tarkon
