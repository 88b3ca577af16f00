// Saving and opening ".ast" chart files on disk.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>

#include "chart/app_settings.h"
#include "chart/chart_file.h"
#include "chart/chart_pipeline.h"
#include "chart/save_target.h"
#include "text/format.h"

namespace tarkon {
namespace {

// write may take fewer bytes than asked, so the loop moves on by n until nothing is left and
// repeats an interrupted call. On failure errno holds the reason for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      // A return of zero sets no errno, so one is supplied; going on could loop forever over the
      // same bytes.
      errno = EIO;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Finds the directory to sync after the rename: "a.ast" gives ".", "/a.ast" gives "/" and
// "/x/a.ast" gives "/x".
std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new, unused file beside `path` with the mode a fresh file gets
// (the umask applies) and returns its descriptor, or -1.
int CreateTemporary(const std::string& path, std::string& tempPath) {
  std::random_device seed;
  for (int attempt = 0; attempt < 16; ++attempt) {
    tempPath = path + Format(".%u.%08x.tmp", static_cast<unsigned>(::getpid()), static_cast<unsigned>(seed()));
    // O_EXCL refuses a name that already exists, and only that error draws another suffix. Other
    // errors return at once with errno set for the caller.
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

std::string SystemError(int err) { return std::strerror(err); }

}  // namespace

bool SaveChartFile(const std::string& path, const CTKDoc& doc, std::string& error) {
  return SaveChartFile(path, doc, error, WriteAll);
}

// Writes `bytes` to a new file beside `path` and renames it over `path`;
// errors name `shownPath`, the path as the user gave it.
static bool SaveThroughTemporary(const std::string& shownPath, const std::string& path, const std::string& bytes,
                                 std::string& error, const ChartFileWriter& writer) {
  std::string tempPath;
  const int fd = CreateTemporary(path, tempPath);
  if (fd < 0) {
    error = shownPath + ": cannot save: " + SystemError(errno);
    return false;
  }
  // A chart saved over an existing file keeps that file's permissions.
  struct stat old {};
  // The mask drops the file-type bits that st_mode also carries. When no file exists yet, stat
  // fails and the temporary keeps its fresh mode.
  if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

  // A writer may fail without setting errno. Clearing it first shows whether this call set it; if
  // not, EIO is reported.
  errno = 0;
  bool ok = writer(fd, bytes.data(), bytes.size());
  int err = errno != 0 ? errno : EIO;
  // The data must reach the disk before the rename, or a crash could leave the final name on an
  // incomplete file.
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    err = errno;
  }
  // The descriptor is closed in either case, but its error counts only if nothing failed earlier.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  // The rename swaps the files in one step, and until then the existing file's contents are
  // untouched.
  if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tempPath.c_str());
    error = shownPath + ": cannot save: " + SystemError(err);
    return false;
  }
  // Make the rename itself durable; the file is saved even if this fails.
  const int dir = ::open(DirectoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool SaveChartFile(const std::string& path, const CTKDoc& doc, std::string& error, const ChartFileWriter& writer) {
  const std::string bytes = SaveChartBytes(doc);
  const SaveTarget target = ResolveSaveTarget(path);
  if (target.inPlace) {
    const int fd = OpenInPlace(target.path);
    bool ok = fd >= 0;
    // Taken straight after the open, before another call can change errno; it matters only if the
    // open failed.
    int err = errno;
    if (ok) {
      errno = 0;
      ok = writer(fd, bytes.data(), bytes.size());
      err = errno != 0 ? errno : EIO;
      if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
      }
    }
    if (!ok) error = path + ": cannot save: " + SystemError(err);
    return ok;
  }
  return SaveThroughTemporary(path, target.path, bytes, error, writer);
}

bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error) {
  struct stat info {};
  // Opening a directory as an ifstream can succeed, so it is refused here with a clear message.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    error = path + ": cannot open: " + SystemError(EISDIR);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open: " + SystemError(errno);
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": cannot read the file";
    return false;
  }
  CTKDoc fresh;
  std::string why;
  if (!LoadChartBytes(bytes, fresh, why)) {
    error = path + ": not a readable chart file: " + why;
    return false;
  }
  // The zoom is not among the file's items, so it comes from the settings. ComputeChart then fills
  // the derived fields, and `doc` is replaced only after that.
  fresh.zoom = LoadAppSettings(settings).zoom;
  ComputeChart(fresh);
  doc = std::move(fresh);
  return true;
}

}  // namespace tarkon
