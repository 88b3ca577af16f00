// Reading a whole file that someone else may have put in place of ours: only
// a regular file is read (a FIFO, a terminal or /dev/zero never is, so a read
// can neither block nor grow without end), and never more than a cap.
#pragma once

#include <cstddef>
#include <string>

namespace tarkon {

// Far above any file the program reads (a chart is a few kilobytes, the
// largest library files a few hundred), and small enough to hold in memory
// several times.
inline constexpr std::size_t kMaxReadFileBytes = std::size_t{16} << 20;

enum class FileReadFailure {
  kNone,
  kSystem,      // the system refused: systemError says why (EISDIR for a directory)
  kNotRegular,  // a device, pipe or socket
  kTooLarge,    // above the cap, or grew past it while being read
};

struct FileRead {
  std::string bytes;
  FileReadFailure failure = FileReadFailure::kNone;
  int systemError = 0;
};

// The whole file at `path`. The open does not wait (a FIFO cannot hang it)
// and follows links as any open does.
FileRead ReadRegularFile(const std::string& path, std::size_t maxBytes = kMaxReadFileBytes);

// A regular file read as a stream, a chunk at a time, by the same rules: a
// device, pipe or socket is refused before anything is read. There is no cap
// on the whole file; the reader of the stream caps what it holds.
class RegularFileStream {
 public:
  explicit RegularFileStream(const std::string& path);
  ~RegularFileStream();
  RegularFileStream(const RegularFileStream&) = delete;
  RegularFileStream& operator=(const RegularFileStream&) = delete;

  // kNone when the file is open; else why not (kTooLarge never).
  FileReadFailure failure() const { return failure_; }
  int systemError() const { return systemError_; }
  // Its size when it was opened, bytes.
  std::size_t size() const { return size_; }

  // Up to `capacity` bytes into `buffer`: how many, 0 at the end of the file,
  // −1 when the read failed (systemError() says why).
  long Read(char* buffer, std::size_t capacity);

 private:
  int fd_ = -1;
  FileReadFailure failure_ = FileReadFailure::kNone;
  int systemError_ = 0;
  std::size_t size_ = 0;
};

}  // namespace tarkon
