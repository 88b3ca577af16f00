#include "qt/qt_settings_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>
#include <cerrno>
#include <chrono>
#include <thread>

#include "qt/qt_text.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

QString Key(std::string_view name) {
  return QString::fromLatin1(kProgramSettingsName) + '/' +
         QString::fromLatin1(name.data(), static_cast<int>(name.size()));
}

// The size and modification time of a file, as QSettings compares them.
struct FileStamp {
  long long size = -1;
  long long modified = 0;  // ns
  bool operator!=(const FileStamp& other) const { return size != other.size || modified != other.modified; }
};

FileStamp StampOf(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return {};
  return {static_cast<long long>(info.st_size),
          static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec};
}

// Longer than the coarsest tick of file times (10 ms at 100 Hz).
constexpr std::chrono::milliseconds kFileTimeTick{20};

class QtSettingsStore final : public SettingsStore {
 public:
  QtSettingsStore() : settings_(QString::fromLatin1(kProgramSettingsName), QString::fromLatin1(kProgramSettingsName)) {}

  std::optional<int> ReadInt(std::string_view name) const override {
    const QVariant v = settings_.value(Key(name));
    bool ok = false;
    const int value = v.toInt(&ok);
    if (!v.isValid() || !ok) return std::nullopt;
    return value;
  }

  std::optional<std::string> ReadText(std::string_view name) const override {
    const QVariant v = settings_.value(Key(name));
    if (!v.isValid()) return std::nullopt;
    return Utf8ToCp1251Lossy(v.toString().toStdString());
  }

  void WriteInt(std::string_view name, int value) override {
    settings_.setValue(Key(name), value);
    settings_.sync();
  }

  void WriteText(std::string_view name, std::string_view value) override {
    settings_.setValue(Key(name), FromCp1251(value));
    settings_.sync();
  }

  // An exclusive lock on a file beside the settings file (not QSettings' own
  // "<file>.lock", which it takes while it syncs); the kernel drops it
  // when a program dies holding it, so no stale lock can block the next one.
  void Locked(const std::function<void(SettingsStore&)>& update) override {
    const QByteArray lockPath = QFile::encodeName(settings_.fileName() + QStringLiteral(".update-lock"));
    QDir().mkpath(QFileInfo(settings_.fileName()).absolutePath());
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
      while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
      }
    }
    settings_.sync();  // the values other programs wrote meanwhile
    const FileStamp before = StampOf(settings_.fileName());
    update(*this);
    settings_.sync();
    // QSettings rereads its file only when its size or modification time
    // changed, and the file system stamps times in ticks of a few
    // milliseconds: a counter written twice within one tick at the same
    // length would look unchanged to a program that read it in between. So
    // the lock is held until the clock has moved past our write.
    if (StampOf(settings_.fileName()) != before) std::this_thread::sleep_for(kFileTimeTick);
    if (fd >= 0) ::close(fd);  // closing releases the lock
  }

 private:
  mutable QSettings settings_;
};

}  // namespace

std::unique_ptr<SettingsStore> OpenProgramSettings() { return std::make_unique<QtSettingsStore>(); }

}  // namespace tarkon
