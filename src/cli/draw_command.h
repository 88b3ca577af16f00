// tarkon-cli draw: a page of a chart drawn offscreen into a PNG, SVG or PDF file.
#pragma once

#include <string>
#include <vector>

namespace tarkon {

// Runs the draw command on the arguments after "draw"; returns the exit status.
int RunDrawCommand(const std::vector<std::string>& args);

// The help text of the draw command.
std::string DrawCommandHelp();

}  // namespace tarkon
