#include "text/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarkon {

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  auto fail = [&result](FileReadFailure failure, int error) {
    result.bytes.clear();
    result.failure = failure;
    result.systemError = error;
  };
  int fd;
  do {
    // O_NONBLOCK so that a FIFO in place of a file cannot hang the call; it
    // has no effect on regular files.
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    fail(FileReadFailure::kSystem, errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fail(FileReadFailure::kSystem, errno);
  } else if (S_ISDIR(info.st_mode)) {
    fail(FileReadFailure::kSystem, EISDIR);
  } else if (!S_ISREG(info.st_mode)) {
    fail(FileReadFailure::kNotRegular, 0);
  } else if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    fail(FileReadFailure::kTooLarge, 0);
  } else {
    result.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
      const ssize_t got = ::read(fd, chunk, sizeof chunk);
      if (got < 0) {
        if (errno == EINTR) continue;
        fail(FileReadFailure::kSystem, errno);
        break;
      }
      if (got == 0) break;
      if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {  // the file grew
        fail(FileReadFailure::kTooLarge, 0);
        break;
      }
      result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return result;
}

}  // namespace tarkon
