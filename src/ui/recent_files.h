// The list of the sixteen chart files opened or saved last, newest first,
// kept in the program's settings between runs.
#pragma once

#include <QString>
#include <QStringList>

namespace tarkon {

inline constexpr int kRecentFileCount = 16;

// `path` moved (or added) to the front; the same file is listed once; the
// oldest entries beyond sixteen drop off.
QStringList WithRecentFile(QStringList list, const QString& path);

// The list without `path` (a file that could no longer be opened).
QStringList WithoutRecentFile(QStringList list, const QString& path);

// The list as stored in the settings (group "Recent File List", "File1" ..
// "File16"); entries beyond sixteen and empty ones are ignored.
QStringList LoadRecentFiles();
void SaveRecentFiles(const QStringList& list);

// The menu text of entry `index` (0-based): "&1 name" .. "1&6 name".
QString RecentFileMenuText(int index, const QString& path);

}  // namespace tarkon
