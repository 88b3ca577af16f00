// tarkon-cli draw: a page of a chart drawn offscreen into a PNG, SVG or PDF file.
#pragma once

#include <ctime>
#include <string>
#include <vector>

namespace tarkon {

// Runs the draw command on the arguments after "draw"; returns the exit status.
int RunDrawCommand(const std::vector<std::string>& args);

// The help text of the draw command.
std::string DrawCommandHelp();

// The chart's creation stamp as local time "%d.%m.%Y %H:%M", as the circular
// page prints it; empty when the moment has no local time.
std::string LocalCreationStamp(std::time_t created);

}  // namespace tarkon
