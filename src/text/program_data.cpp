/*
 * Locates a data directory by testing two places relative to the executable, whose path comes from
 * the /proc/self/exe link. When neither place holds it, the result is a fallback path and not an
 * error, so it may name a directory that does not exist.
 */
#include "text/program_data.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>

namespace tarkon {
namespace {

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The directory holding the running executable, "" for "/", or nothing when
// the system does not say.
bool ExecutableDirectory(std::string& out) {
  std::string exe(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink("/proc/self/exe", exe.data(), exe.size());
    if (got < 0) return false;
    // readlink cuts a long path without saying so: a result that fills the buffer counts as cut,
    // and the buffer doubles from 256 to 512 and on, up to 1 MiB.
    if (static_cast<std::size_t>(got) < exe.size()) {
      exe.resize(static_cast<std::size_t>(got));
      break;
    }
    if (exe.size() >= (std::size_t{1} << 20)) return false;
    exe.resize(exe.size() * 2);
  }
  const std::size_t slash = exe.rfind('/');
  if (slash == std::string::npos) return false;
  out = exe.substr(0, slash);
  return true;
}

}  // namespace

std::string ProgramDataDirectory(std::string_view name) {
  try {
    std::string programs;
    if (!ExecutableDirectory(programs)) return std::string(name);
    std::string beside = programs + "/" + std::string(name);
    if (IsDirectory(beside)) return beside;
    std::string installed = programs + "/" TARKON_DATA_FROM_BINDIR "/" + std::string(name);
    if (IsDirectory(installed)) return installed;
    return beside;
  } catch (...) {  // out of memory
    return std::string(name);
  }
}

}  // namespace tarkon
