// Writing a command's output: to a file, whole or not at all, or to stdout.
#pragma once

#include <string>

namespace tarkon {

// Writes `bytes` to `path` through a temporary file in the same directory
// that is renamed over the target, so a failed write leaves any previous file
// as it was. Through a symbolic link the file it names is replaced and the
// link kept; an existing device or pipe is written in place. Returns an empty
// text on success, else what went wrong.
std::string WriteFileWhole(const std::string& path, const std::string& bytes);

// Writes `bytes` to standard output; false when they could not be written.
bool WriteStdout(const std::string& bytes);

}  // namespace tarkon
