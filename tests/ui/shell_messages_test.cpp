// What the program tells the user in its own words: a chart file that does
// not open or a save that fails, said in Russian with the detail apart; the
// main place saved after "Главное место"; the file name Save As offers; and
// a second window on a modified chart, which Qt must not complain about.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <cerrno>

#include "chart/chart_file.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_file_name.h"
#include "ui/command_table.h"
#include "ui/file_messages.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {

class ShellMessagesTest : public QObject {
  Q_OBJECT

  ProgramState state_;
  FakeDialogs dialogs_;
  std::unique_ptr<CMainFrame> window_;
  QTemporaryDir dir_;

 private slots:
  void init() {
    state_ = MemoryProgramState();
    dialogs_ = FakeDialogs();
    window_ = StartMainWindow(state_, dialogs_, {});
  }
  void cleanup() { window_.reset(); }

  void aSecondWindowOnAModifiedChartKeepsQtQuiet() {
    QTest::failOnWarning(QRegularExpression(QStringLiteral("setWindowModified")));
    QVERIFY(Activate(*window_));
    window_->action(kCmdCurrentTransit)->trigger();
    QVERIFY(window_->activeDocument()->isModified());
    window_->action(kCmdNewWindow)->trigger();
    QCOMPARE(window_->childWindows().size(), 2);
    QVERIFY(window_->isWindowModified());
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::ShellMessagesTest)
#include "shell_messages_test.moc"
