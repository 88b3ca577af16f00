/*
 * Sends a command's output to a file or stdout and reports failure by the return value, leaving
 * the exit status to the caller.
 */
#include "cli/output_file.h"

#include <cstdio>

#include "text/message_text.h"
#include "text/whole_file_writer.h"

namespace tarkon {

std::string WriteFileWhole(const std::string& path, const std::string& bytes) {
  const std::optional<SaveFailure> failure = WriteWholeFile(path, bytes);
  return failure ? DescribeSaveFailure(path, *failure) : std::string();
}

bool WriteStdout(const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return false;
  // Short output may still sit in the buffer, so a full disk can show only here.
  return std::fflush(stdout) == 0;
}

void PrintMessage(const std::string& message) {
  std::fprintf(stderr, "tarkon-cli: %s\n", EscapedForMessage(message).c_str());
}

}  // namespace tarkon
