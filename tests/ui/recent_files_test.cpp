// The recent-file list and the lock-key indicators of the status bar.
#include "ui/recent_files.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/lock_key_state.h"
#include "ui/shell_test_support.h"
#include "ui/status_panes.h"

namespace tarkon::test {
namespace {

// Checks the recent-file list first as a plain value that WithRecentFile and WithoutRecentFile
// take and return changed, then its storage in QSettings and its menu texts, and last the lock-key
// panes. Chart builds the paths; no case creates those files. The settings are emptied before each
// case, since the storage case writes to a store that outlives the run. The lights are brightness
// files in a temporary folder whose path goes to the reader and the panes.
QString Chart(int n) { return QStringLiteral("/charts/c%1.ast").arg(n); }

// A keyboard light as the kernel lists it: a directory with its brightness.
void AddLight(const QTemporaryDir& dir, const QString& name, const char* brightness) {
  QVERIFY(QDir(dir.path()).mkpath(name));
  QFile file(dir.filePath(name + QStringLiteral("/brightness")));
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The file closes as it goes out of scope, so the text is on disk before a reader opens it.
  file.write(brightness);
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { ClearProgramSettings(); }

  void newestFirstEachFileOnceSixteenAtMost() {
    QStringList list;
    // Twenty additions to sixteen places push out the four oldest, c1 to c4, which leaves c20
    // first and c5 last.
    for (int i = 1; i <= 20; ++i) list = WithRecentFile(list, Chart(i));
    QCOMPARE(list.size(), 16);
    QCOMPARE(list.first(), Chart(20));
    QCOMPARE(list.last(), Chart(5));
    // Opened again: to the front, not twice.
    list = WithRecentFile(list, Chart(10));
    QCOMPARE(list.size(), 16);
    QCOMPARE(list.first(), Chart(10));
    QCOMPARE(list.count(Chart(10)), 1);
    // Another spelling of the same file is the same entry.
    list = WithRecentFile(list, QStringLiteral("/charts/../charts/c12.ast"));
    // The spelling with ".." is stored cleaned, so it equals Chart(12).
    QCOMPARE(list.first(), Chart(12));
    QCOMPARE(list.count(Chart(12)), 1);
    list = WithoutRecentFile(list, Chart(12));
    QVERIFY(!list.contains(Chart(12)));
  }

  void listIsKeptBetweenRuns() {
    QStringList list;
    for (int i = 1; i <= 16; ++i) list = WithRecentFile(list, Chart(i));
    SaveRecentFiles(list);
    QCOMPARE(LoadRecentFiles(), list);
    // A shorter list must also remove File2 to File16, or the next load would bring them back.
    SaveRecentFiles({Chart(1)});
    QCOMPARE(LoadRecentFiles(), QStringList{Chart(1)});  // the old entries are gone
    QSettings settings(QStringLiteral("Tarkon - VA Expert System"), QStringLiteral("Tarkon - VA Expert System"));
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(), Chart(1));
    QVERIFY(!settings.contains(QStringLiteral("Recent File List/File2")));
  }

  void menuTextsNumberTheEntries() {
    QCOMPARE(RecentFileMenuText(0, QStringLiteral("/a/b.ast")), QStringLiteral("&1 /a/b.ast"));
    // The index counts from 0 and the shown number from 1: index 9 gives 10, with the mnemonic on
    // its last digit.
    QCOMPARE(RecentFileMenuText(9, QStringLiteral("/a/b.ast")), QStringLiteral("1&0 /a/b.ast"));
    // An ampersand in the path is doubled, or the menu would take it as a mnemonic.
    QCOMPARE(RecentFileMenuText(15, QStringLiteral("/R&D/x.ast")), QStringLiteral("1&6 /R&&D/x.ast"));
  }

  void lockStatesComeFromTheKeyboardLights() {
    QTemporaryDir lights;
    // No light for a key means unknown, which is distinct from off.
    QCOMPARE(ReadLockKeyState(LockKey::Caps, lights.path()), std::nullopt);
    AddLight(lights, QStringLiteral("input3::capslock"), "0\n");
    AddLight(lights, QStringLiteral("input7::capslock"), "1\n");  // a second keyboard
    AddLight(lights, QStringLiteral("input3::numlock"), "0\n");
    // One lit keyboard is enough: input3 reads 0, input7 reads 1, and the key counts as on.
    QCOMPARE(ReadLockKeyState(LockKey::Caps, lights.path()), std::optional<bool>(true));
    QCOMPARE(ReadLockKeyState(LockKey::Num, lights.path()), std::optional<bool>(false));
    QCOMPARE(ReadLockKeyState(LockKey::Scroll, lights.path()), std::nullopt);

    // Panes only for the keys the system reports.
    QStatusBar bar;
    StatusPanes panes(bar, lights.path());
    QCOMPARE(panes.lockPanes().size(), 2);
    QCOMPARE(panes.lockPanes()[0]->text(), QStringLiteral("CAP"));
    QCOMPARE(panes.lockPanes()[1]->text(), QString());  // num lock is off

    QTemporaryDir none;
    QStatusBar bare;
    StatusPanes nothing(bare, none.path());
    QVERIFY(nothing.lockPanes().isEmpty());
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::RecentFilesTest)
#include "recent_files_test.moc"
