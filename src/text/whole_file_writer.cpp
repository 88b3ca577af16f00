#include "text/whole_file_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>

namespace tarkon {
namespace {

// Where a save to a path given by the user lands on disk.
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
// plain file is saved through a temporary file beside the target.
SaveTarget ResolveSaveTarget(const std::string& path) {
  SaveTarget target{path, false};
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // A link to a file not yet there: the file is created where the link points.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::string named(PATH_MAX, '\0');
      const ssize_t n = ::readlink(path.c_str(), named.data(), named.size());
      if (n > 0 && static_cast<std::size_t>(n) < named.size()) {
        named.resize(static_cast<std::size_t>(n));
        const std::size_t slash = path.find_last_of('/');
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

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new, unused file beside `path` with the mode a fresh file gets
// (the umask applies) and returns its descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temporary) {
  std::random_device seed;
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix = ".tmp-";
    for (unsigned value = seed(), n = 0; n < 8; ++n, value >>= 4) suffix += kDigits[value & 15];
    temporary = path + suffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// A file saved over an existing one keeps its owner and group where the
// process may set them (root may, a user may give it a group of their own),
// and its permission bits: a private chart's report stays private.
void TakeOverAttributes(int fd, const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0 || !S_ISREG(old.st_mode)) return;
  if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
    // Not allowed: keep the group at least where that is allowed.
    [[maybe_unused]] const int ignored = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  }
  ::fchmod(fd, old.st_mode & 07777);
}

// Renames without replacing a file that appeared under the name meanwhile.
int RenameKeepingExisting(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system without the flag: a hard link fails on an existing name.
  if (::link(from.c_str(), to.c_str()) != 0) return -1;
  ::unlink(from.c_str());
  return 0;
}

}  // namespace

bool WriteAllToDescriptor(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

WholeFileWriter::WholeFileWriter(const std::string& path, ExistingTarget existing, BlockWriter writer)
    : existing_(existing), writer_(std::move(writer)) {
  const SaveTarget target = ResolveSaveTarget(path);
  target_ = target.path;
  if (existing_ == ExistingTarget::kKeep) {
    struct stat info {};
    if (::lstat(target_.c_str(), &info) == 0) {
      Fail(SaveStep::kExists, EEXIST);
      return;
    }
  }
  if (target.inPlace) {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);  // no file is created
  } else {
    fd_ = CreateTemporary(target_, temporary_);
    if (fd_ >= 0) TakeOverAttributes(fd_, target_);
  }
  if (fd_ < 0) Fail(SaveStep::kCreate, errno);
}

WholeFileWriter::~WholeFileWriter() { Discard(); }

void WholeFileWriter::Fail(SaveStep step, int error) {
  if (!failure_) failure_ = SaveFailure{step, error != 0 ? error : EIO};
}

void WholeFileWriter::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool WholeFileWriter::Write(std::string_view bytes) {
  if (failure_ || done_) return false;
  errno = 0;
  if (!writer_(fd_, bytes.data(), bytes.size())) {
    Fail(SaveStep::kWrite, errno);
    return false;
  }
  return true;
}

std::optional<SaveFailure> WholeFileWriter::Commit() {
  if (done_ || failure_) {
    Discard();
    done_ = true;
    return failure_;
  }
  done_ = true;
  if (temporary_.empty()) {  // a device written in place
    if (::close(fd_) != 0) Fail(SaveStep::kWrite, errno);
    fd_ = -1;
    return failure_;
  }
  if (::fsync(fd_) != 0) Fail(SaveStep::kSync, errno);
  if (::close(fd_) != 0) Fail(SaveStep::kSync, errno);
  fd_ = -1;
  if (!failure_) {
    const int renamed = existing_ == ExistingTarget::kKeep ? RenameKeepingExisting(temporary_, target_)
                                                           : ::rename(temporary_.c_str(), target_.c_str());
    if (renamed != 0) {
      Fail(errno == EEXIST ? SaveStep::kExists : SaveStep::kReplace, errno);
    } else {
      temporary_.clear();
      // Make the rename itself durable; the file is saved even if this fails.
      const int dir = ::open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
      }
    }
  }
  Discard();
  return failure_;
}

std::optional<SaveFailure> WriteWholeFile(const std::string& path, std::string_view bytes, ExistingTarget existing,
                                          const BlockWriter& writer) {
  WholeFileWriter file(path, existing, writer);
  file.Write(bytes);
  return file.Commit();
}

std::string DescribeSaveFailure(const std::string& path, const SaveFailure& failure) {
  const char* reason = std::strerror(failure.systemError);
  switch (failure.step) {
    case SaveStep::kCreate: return "cannot create " + path + " or a file beside it: " + reason;
    case SaveStep::kExists: return "cannot write " + path + ": the file is already there";
    case SaveStep::kWrite:
    case SaveStep::kSync:
    case SaveStep::kReplace: break;
  }
  return "cannot write " + path + ": " + reason;
}

}  // namespace tarkon
