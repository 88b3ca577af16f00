/*
 * Decides which file a save writes and whether it is written in place, from stat, which follows
 * links, and lstat, which does not. OpenInPlace serves the targets marked inPlace.
 */
#include "chart/save_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace tarkon {

SaveTarget ResolveSaveTarget(const std::string& path) {
  SaveTarget target{path, false};
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A link to a file not yet there: the file is created where the link points.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::string named(PATH_MAX, '\0');
      const ssize_t n = ::readlink(path.c_str(), named.data(), named.size());
      // readlink cuts a long text silently, so a full buffer counts as failure and the path stays
      // as given.
      if (n > 0 && static_cast<std::size_t>(n) < named.size()) {
        named.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.find_last_of('/');
        // A relative link starts from the link's own directory: data/a naming b gives data/b.
        if (named.front() != '/' && slash != std::string::npos) named = path.substr(0, slash + 1) + named;
        target.path = named;
      }
    }
    return target;
  }
  if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
    target.inPlace = true;
    return target;
  }
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    if (char* real = ::realpath(path.c_str(), nullptr)) {
      target.path = real;
      std::free(real);
    }
  }
  return target;
}

int OpenInPlace(const std::string& path) { return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC); }

}  // namespace tarkon
