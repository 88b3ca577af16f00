// Writing a command's output: to a file, whole or not at all, or to stdout;
// and its messages to stderr.
#pragma once

#include <string>

namespace tarkon {

// Writes `bytes` to `path` through the one writer of whole files, whole or
// not at all. Returns an empty text on success, else the one-line message.
std::string WriteFileWhole(const std::string& path, const std::string& bytes);

// Writes `bytes` to standard output; false when they could not be written.
bool WriteStdout(const std::string& bytes);

// Writes "tarkon-cli: MESSAGE" as one line on stderr. Any control character
// left in the message (a file name of the user's, say) is written as an
// escape, so the message stays one line.
void PrintMessage(const std::string& message);

}  // namespace tarkon
