#include "text/whole_file_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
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

constexpr char kTemporaryMark[] = ".tmp-";
constexpr std::size_t kTemporaryDigits = 8;

bool IsTemporaryOf(const std::string& name, const std::string& base) {
  const std::string prefix = base + kTemporaryMark;
  if (name.size() != prefix.size() + kTemporaryDigits || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t k = prefix.size(); k < name.size(); ++k) {
    if (!std::isxdigit(static_cast<unsigned char>(name[k]))) return false;
  }
  return true;
}

// A save holds a lock on its temporary while it writes, so a temporary whose
// lock is free was left by a save that never finished (a killed program):
// removed here, by the next save to the same target. Never judged by the
// process id in a name, which another process may carry by now.
void RemoveAbandonedTemporaries(const std::string& target) {
  const std::string directory = DirectoryOf(target);
  const std::size_t slash = target.find_last_of('/');
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!IsTemporaryOf(name, base)) continue;
    std::string path = directory;
    path += '/';
    path += name;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(path.c_str());
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// Creates a new, unused file beside `path` with the mode a fresh file gets
// (the umask applies), locked for as long as it is open, and returns its
// descriptor, or -1 with errno set.
int CreateTemporary(const std::string& path, std::string& temporary) {
  std::random_device seed;
  static constexpr char kDigits[] = "0123456789abcdef";
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string suffix = kTemporaryMark;
    for (unsigned value = seed(), n = 0; n < kTemporaryDigits; ++n, value >>= 4) suffix += kDigits[value & 15];
    temporary = path + suffix;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Between the creation and the lock another save may have taken it for
    // abandoned and removed it: then take another name.
    struct stat info {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &info) == 0 && info.st_nlink > 0) return fd;
    ::close(fd);
  }
  errno = EEXIST;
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
    RemoveAbandonedTemporaries(target_);
    fd_ = CreateTemporary(target_, temporary_);
    if (fd_ >= 0) {
      active_.emplace(temporary_);
      TakeOverAttributes(fd_, target_);
    }
  }
  if (fd_ < 0) Fail(SaveStep::kCreate, errno);
}

WholeFileWriter::~WholeFileWriter() { Discard(); }

void WholeFileWriter::Fail(SaveStep step, int error) {
  if (!failure_) failure_ = SaveFailure{step, error != 0 ? error : EIO};
}

void WholeFileWriter::Discard() {
  // The temporary goes while it is still locked, so no other save can take
  // it for abandoned meanwhile.
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  active_.reset();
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
  // The descriptor stays open, and the temporary locked, until it is renamed.
  if (::fsync(fd_) != 0) Fail(SaveStep::kSync, errno);
  // Everything after the rename must not fail, or a caller would be told
  // the save failed when it did not: the directory's name is taken first.
  const std::string directory = DirectoryOf(target_);
  if (!failure_) {
    const int renamed = existing_ == ExistingTarget::kKeep ? RenameKeepingExisting(temporary_, target_)
                                                           : ::rename(temporary_.c_str(), target_.c_str());
    if (renamed != 0) {
      Fail(errno == EEXIST ? SaveStep::kExists : SaveStep::kReplace, errno);
    } else {
      temporary_.clear();
      ::close(fd_);  // the bytes are on the disk since the sync
      fd_ = -1;
      // Make the rename itself durable; the file is saved even if this fails.
      const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
