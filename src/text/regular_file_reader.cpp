/*
 * Opens a path, checks through the open descriptor what it is, and hands out its bytes in chunks;
 * ReadRegularFile gathers those chunks under a cap. Errors are kept in the stream object, so
 * failure() is to be looked at after construction and again once Read returns −1.
 */
#include "text/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarkon {

RegularFileStream::RegularFileStream(const std::string& path) {
  do {
    // O_NONBLOCK so that a FIFO in place of a file cannot hang the call; it
    // has no effect on regular files.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) {
    failure_ = FileReadFailure::kSystem;
    systemError_ = errno;
    return;
  }
  // Asked of the descriptor, not the path, so the file checked is the file read even if the name
  // is given to another meanwhile.
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    failure_ = FileReadFailure::kSystem;
    systemError_ = errno;
  } else if (S_ISDIR(info.st_mode)) {
    failure_ = FileReadFailure::kSystem;
    systemError_ = EISDIR;
  } else if (!S_ISREG(info.st_mode)) {
    failure_ = FileReadFailure::kNotRegular;
  } else {
    size_ = static_cast<std::size_t>(info.st_size);
    return;
  }
  ::close(fd_);
  // With −1 here, Read refuses and the destructor does not close a second time.
  fd_ = -1;
}

RegularFileStream::~RegularFileStream() {
  if (fd_ >= 0) ::close(fd_);
}

long RegularFileStream::Read(char* buffer, std::size_t capacity) {
  if (fd_ < 0) return -1;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, capacity);
    if (got >= 0) return static_cast<long>(got);
    if (errno == EINTR) continue;
    failure_ = FileReadFailure::kSystem;
    systemError_ = errno;
    return -1;
  }
}

FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes) {
  FileRead result;
  RegularFileStream file(path);
  if (file.failure() == FileReadFailure::kNone && file.size() > maxBytes) {
    result.failure = FileReadFailure::kTooLarge;
    return result;
  }
  if (file.failure() == FileReadFailure::kNone) {
    result.bytes.reserve(file.size());
    char chunk[65536];
    for (long got; (got = file.Read(chunk, sizeof chunk)) > 0;) {
      // Tested before appending, so the result never exceeds maxBytes; a file of exactly maxBytes
      // still passes.
      if (result.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {  // the file grew
        result.bytes.clear();
        result.failure = FileReadFailure::kTooLarge;
        return result;
      }
      result.bytes.append(chunk, static_cast<std::size_t>(got));
    }
  }
  // Covers both a failed open and a read that broke off midway, since the loop ends on 0 and −1
  // alike; partial bytes are dropped.
  if (file.failure() != FileReadFailure::kNone) {
    result.bytes.clear();
    result.failure = file.failure();
    result.systemError = file.systemError();
  }
  return result;
}

}  // namespace tarkon
