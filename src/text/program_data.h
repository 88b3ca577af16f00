// Where the program finds the data it is shipped with (the interpretation
// library INT, the help): in the directory of the running executable first,
// as the build tree and an unpacked copy have it, then where an installation
// puts it, share/tarkon beside the programs' bin directory.
#pragma once

#include <string>
#include <string_view>

namespace tarkon {

// The directory `name` ("INT", "help") beside the running executable
// (/proc/self/exe) when it is there, else the installed one under
// share/tarkon when that is there, else the path beside the executable (so a
// message can name where it was looked for). Without /proc, `name` itself,
// relative to the current directory.
std::string ProgramDataDirectory(std::string_view name);

}  // namespace tarkon
