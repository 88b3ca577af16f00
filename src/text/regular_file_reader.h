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

}  // namespace tarkon
