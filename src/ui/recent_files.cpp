#include "ui/recent_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "qt/qt_settings_store.h"

namespace tarkon {
namespace {

// The program's settings, the same organisation and application as the
// sixteen values; the list has its own group.
QSettings ProgramSettings() {
  const QString name = QString::fromLatin1(kProgramSettingsName);
  return QSettings(name, name);
}

const QString kGroup = QStringLiteral("Recent File List");

QString Key(int index) { return QStringLiteral("File%1").arg(index + 1); }

// Two spellings of one file are one entry.
QString Normalised(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

}  // namespace

QStringList WithRecentFile(QStringList list, const QString& path) {
  const QString file = Normalised(path);
  list.removeAll(file);
  list.prepend(file);
  while (list.size() > kRecentFileCount) list.removeLast();
  return list;
}

QStringList WithoutRecentFile(QStringList list, const QString& path) {
  list.removeAll(Normalised(path));
  return list;
}

QStringList LoadRecentFiles() {
  QSettings settings = ProgramSettings();
  settings.beginGroup(kGroup);
  QStringList list;
  for (int i = 0; i < kRecentFileCount; ++i) {
    const QString file = settings.value(Key(i)).toString();
    if (!file.isEmpty() && !list.contains(file)) list.append(file);
  }
  return list;
}

void SaveRecentFiles(const QStringList& list) {
  QSettings settings = ProgramSettings();
  settings.beginGroup(kGroup);
  for (int i = 0; i < kRecentFileCount; ++i) {
    if (i < list.size()) {
      settings.setValue(Key(i), list[i]);
    } else {
      settings.remove(Key(i));
    }
  }
  settings.endGroup();
  settings.sync();
}

QString RecentFileMenuText(int index, const QString& path) {
  QString number = QString::number(index + 1);
  // The mnemonic is the last digit, so entries 10..16 are reached by 0..6.
  number.insert(number.size() - 1, u'&');
  QString name = QDir::toNativeSeparators(path);
  name.replace(u'&', QStringLiteral("&&"));
  return number + u' ' + name;
}

}  // namespace tarkon
