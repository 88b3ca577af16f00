// Where a save to a path given by the user lands on disk.
#pragma once

#include <string>

namespace tarkon {

struct SaveTarget {
  // The file to write: the path itself, or the file a symbolic link names.
  std::string path;
  // True when the path is an existing device or pipe (/dev/null, a FIFO, a
  // terminal): it is written in place, since a temporary file renamed over
  // it would replace the device node with a plain file.
  bool inPlace = false;
};

// Saving through a symbolic link updates the file it names and keeps the link;
// a link to a file not yet there creates that file; a new or an existing
// plain file is saved through a temporary file beside the target and renamed
// over it.
SaveTarget ResolveSaveTarget(const std::string& path);

// Opens an in-place target for writing (no file is created); -1 with errno set.
int OpenInPlace(const std::string& path);

}  // namespace tarkon
