#include "cli/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "chart/save_target.h"

namespace tarkon {

namespace {

// Writes all of `bytes` to `fd`; false with errno set when a write fails.
bool WriteAllBytes(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A device or pipe named by the user (/dev/null, a FIFO) takes the bytes as
// they are; there is no previous file to keep.
std::string WriteInPlace(const std::string& shown, const std::string& path, const std::string& bytes) {
  const int fd = OpenInPlace(path);
  if (fd < 0) return "cannot write " + shown + ": " + std::strerror(errno);
  if (!WriteAllBytes(fd, bytes)) {
    const std::string why = std::strerror(errno);
    close(fd);
    return "cannot write " + shown + ": " + why;
  }
  if (close(fd) != 0) return "cannot write " + shown + ": " + std::strerror(errno);
  return {};
}

}  // namespace

std::string WriteFileWhole(const std::string& shownPath, const std::string& bytes) {
  const SaveTarget target = ResolveSaveTarget(shownPath);
  if (target.inPlace) return WriteInPlace(shownPath, target.path, bytes);
  // Through a symbolic link the linked file is replaced and the link kept.
  const std::string& path = target.path;
  // A name of our own beside the target; created new with the permissions the
  // user's umask gives any file they write.
  const std::string temp = path + ".tmp-" + std::to_string(getpid());
  const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return std::string("cannot create a file beside ") + shownPath + ": " + std::strerror(errno);
  if (!WriteAllBytes(fd, bytes)) {
    const std::string why = std::strerror(errno);
    close(fd);
    unlink(temp.c_str());
    return "cannot write " + shownPath + ": " + why;
  }
  if (fsync(fd) != 0 || close(fd) != 0) {
    const std::string why = std::strerror(errno);
    unlink(temp.c_str());
    return "cannot write " + shownPath + ": " + why;
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    unlink(temp.c_str());
    return "cannot write " + shownPath + ": " + why;
  }
  return {};
}

bool WriteStdout(const std::string& bytes) {
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return false;
  return std::fflush(stdout) == 0;
}

}  // namespace tarkon
