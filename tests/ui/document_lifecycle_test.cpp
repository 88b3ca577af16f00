// The life of an open chart in the program: saving, the question before a
// modified chart closes, several windows on one chart, the buffer and
// transit commands, editing, opening files dropped onto the window, and the
// recent-file list.
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "chart/chart_file.h"
#include "jyotish/position_text.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/child_window.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// Plays a drag from a file manager without a mouse: first the enter event, then the drop, both at
// the centre of the target and both offering a copy.
void Drop(QWidget& target, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPointF at(target.width() / 2.0, target.height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent returns only after the target has handled the event, so the mime data can live on
  // the stack of this function.
  QApplication::sendEvent(&target, &enter);
  // A target that refuses the drag would never be sent the drop, so the check stands between the
  // two events. On failure QVERIFY returns from this helper only; the failure is recorded, and the
  // calling test goes on to its next line.
  QVERIFY(enter.isAccepted());
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
}

}  // namespace

// Each test gets a new state, new dialogs and a new window with one chart open, but the folder is
// shared by all of them. The tests therefore use different file names; a new test should do the
// same.
class DocumentLifecycleTest : public QObject {
  Q_OBJECT

  ProgramState state_;
  // Works in both directions: a test sets the answers before it triggers a command, and reads
  // afterwards which questions and errors were recorded. The records add up over a test, so later
  // checks count the earlier entries too.
  FakeDialogs dialogs_;
  // Declared after the state and the dialogs, so that it is destroyed before them.
  std::unique_ptr<CMainFrame> window_;
  QTemporaryDir dir_;

  // Follows the active window, so the result changes when a chart is created or opened. It needs
  // an open chart, since the pointer is dereferenced. Tests that must stay with one chart keep a
  // reference to it.
  ChartDocument& document() { return *window_->activeDocument(); }

 private slots:
  void init() {
    state_ = MemoryProgramState();
    dialogs_ = FakeDialogs();
    window_ = StartMainWindow(state_, dialogs_, {});
  }
  // The window has to go before the next init, which overwrites the state and the dialogs it was
  // started with.
  void cleanup() { window_.reset(); }

  void aModifiedChartAsksBeforeClosing() {
    window_->action(kCmdCurrentTransit)->trigger();
    QVERIFY(document().isModified());
    // windowTitle returns the text with Qt's "[*]" placeholder still in it. Whether a mark is
    // shown there depends on isWindowModified, so that is checked separately.
    QVERIFY(window_->windowTitle().endsWith(QStringLiteral("TK1[*]")));
    QVERIFY(window_->isWindowModified());

    // "Отмена": the chart stays open.
    dialogs_.saveAnswer = SaveAnswer::Cancel;
    // This is the chart's only window, so closing it would close the chart, and the question must
    // come up.
    window_->childWindows().constFirst()->close();
    QCOMPARE(dialogs_.askedToSave, QStringList{QStringLiteral("TK1")});
    QCOMPARE(window_->documents().size(), 1);

    // "Да" with no file yet: the name is asked for, the chart written, then closed.
    dialogs_.saveAnswer = SaveAnswer::Save;
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("saved.ast"));
    // A copy, because the record goes away with the document that is closed next.
    const std::string transitTitle = document().record().transitTitle;
    window_->runCommand(kCmdClose);
    // Two, since the cancelled question from before is still in the list.
    QCOMPARE(dialogs_.askedToSave.size(), 2);
    // Waits with the event loop running, as the document may leave the list only after the command
    // has returned.
    QTRY_VERIFY(window_->documents().isEmpty());
    QCOMPARE(LoadSavedChart(dialogs_.fileToSave).transitTitle, transitTitle);
    QCOMPARE(window_->recentFiles(), QStringList{dialogs_.fileToSave});
    // The short menu is back.
    QVERIFY(!window_->action(kCmdSave)->isVisible());
  }

  void anUnchangedChartClosesWithoutAQuestion() {
    window_->action(kCmdCopyToBuffer)->trigger();  // changes only the buffer
    window_->action(kCmdBasicInfo)->trigger();     // reports change nothing
    window_->action(kCmdZoom)->trigger();          // nor does the zoom
    QVERIFY(!document().isModified());
    window_->runCommand(kCmdClose);
    QVERIFY(dialogs_.askedToSave.isEmpty());
    QTRY_VERIFY(window_->documents().isEmpty());
  }

  // Of three charts TK1 and TK2 are modified, and the third is not.
  void leavingAsksForEveryModifiedChart() {
    window_->action(kCmdCurrentTransit)->trigger();
    window_->runCommand(kCmdNewChart);
    window_->action(kCmdCurrentTransit)->trigger();
    window_->runCommand(kCmdNewChart);  // unchanged
    dialogs_.saveAnswer = SaveAnswer::Cancel;
    // The first "Отмена" stops the whole exit: TK2 is not asked about any more, and no chart has
    // been closed on the way.
    QVERIFY(!window_->close());
    QCOMPARE(dialogs_.askedToSave, QStringList{QStringLiteral("TK1")});
    QCOMPARE(window_->documents().size(), 3);

    dialogs_.saveAnswer = SaveAnswer::Discard;
    QVERIFY(window_->close());
    // The first TK1 is from the cancelled attempt. The second attempt asks anew about TK1 and then
    // TK2, and passes over the unchanged chart.
    QCOMPARE(dialogs_.askedToSave, (QStringList{QStringLiteral("TK1"), QStringLiteral("TK1"), QStringLiteral("TK2")}));
  }

  void saveFailureKeepsTheChartModifiedAndOpen() {
    window_->action(kCmdCurrentTransit)->trigger();
    // The folder does not exist, so the file cannot be created.
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("no such folder/chart.ast"));
    window_->action(kCmdSave)->trigger();
    QCOMPARE(dialogs_.errors.size(), 1);
    QVERIFY(dialogs_.errors[0].contains(QStringLiteral("chart.ast")));
    QVERIFY(document().isModified());
    // The name that failed must not be taken over as the chart's path, or the next save would go
    // there without asking.
    QVERIFY(document().path().isEmpty());

    // Closing with "Да" tries the same impossible name again. The chart may close only after a
    // successful save, otherwise its changes would be lost.
    dialogs_.saveAnswer = SaveAnswer::Save;
    window_->runCommand(kCmdClose);
    QCOMPARE(window_->documents().size(), 1);  // the save failed, so it stays
  }

  void saveAsThenReopenGivesTheSameChart() {
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("first.ast"));
    window_->action(kCmdSave)->trigger();
    QCOMPARE(document().path(), dialogs_.fileToSave);
    QCOMPARE(document().title(), QStringLiteral("first.ast"));
    QCOMPARE(window_->childWindows().constFirst()->windowTitle(), QStringLiteral("first.ast[*]"));
    // Copied by value, to be compared with the file after it has been read back into another
    // document.
    const CTKDoc saved = document().record();

    // "Сохранить" again writes to the same file without asking for a name.
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("never.ast"));
    window_->action(kCmdSave)->trigger();
    // The name offered by the dialog acts as a tripwire: if the command had asked for a name, this
    // file would now exist.
    QVERIFY(!QFile::exists(dialogs_.fileToSave));
    window_->action(kCmdSaveAs)->trigger();
    QVERIFY(QFile::exists(dialogs_.fileToSave));
    QCOMPARE(document().title(), QStringLiteral("never.ast"));

    // Opening the file that is open already shows its window; another opens.
    window_->openChart(dir_.filePath(QStringLiteral("never.ast")));
    QCOMPARE(window_->documents().size(), 1);
    // After "Сохранить как" the open chart belongs to never.ast, so first.ast is no longer open
    // and gets a document of its own.
    dialogs_.fileToOpen = dir_.filePath(QStringLiteral("first.ast"));
    window_->action(kCmdOpen)->trigger();
    QCOMPARE(window_->documents().size(), 2);
    const CTKDoc& reopened = document().record();
    QCOMPARE(reopened.chartNumber, saved.chartNumber);
    QCOMPARE(reopened.surname, saved.surname);
    QCOMPARE(reopened.natalMoment.second, saved.natalMoment.second);
    QCOMPARE(reopened.bodies[2].sidereal, saved.bodies[2].sidereal);
    QVERIFY(!document().isModified());
    // The latest file comes first, and each is listed once although both were used more than once.
    QCOMPARE(window_->recentFiles(),
             (QStringList{dir_.filePath(QStringLiteral("first.ast")), dir_.filePath(QStringLiteral("never.ast"))}));
  }

  void recentFilesMenuOpensItsCharts() {
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("recent.ast"));
    window_->action(kCmdSave)->trigger();
    window_->runCommand(kCmdClose);
    QTRY_VERIFY(window_->documents().isEmpty());
    QMenu* recent = nullptr;
    // The submenu sits inside the data menu, so the search covers all menus below the window, not
    // just the menu bar.
    for (QMenu* menu : window_->findChildren<QMenu*>()) {
      if (menu->title() == FromCp1251("Предыдущие Карты")) recent = menu;
    }
    QVERIFY(recent);
    // No chart is open here, so this also shows that the list belongs to the short menu.
    QVERIFY(recent->menuAction()->isVisible());
    QCOMPARE(recent->actions().size(), 1);
    QAction* entry = recent->actions().constFirst();
    QVERIFY(entry->text().startsWith(QStringLiteral("&1 ")));
    QCOMPARE(entry->statusTip(), FromCp1251("Открыть эту Карту"));
    entry->trigger();
    QCOMPARE(window_->documents().size(), 1);
    QCOMPARE(document().title(), QStringLiteral("recent.ast"));

    // A listed file that has gone is reported and leaves the list.
    window_->runCommand(kCmdClose);
    QTRY_VERIFY(window_->documents().isEmpty());
    QFile::remove(dir_.filePath(QStringLiteral("recent.ast")));
    // The entry is fetched again instead of reusing the earlier pointer, because the list may have
    // been filled anew in the meantime.
    recent->actions().constFirst()->trigger();
    QCOMPARE(dialogs_.errors.size(), 1);
    QVERIFY(window_->recentFiles().isEmpty());
    // With its last entry gone the submenu is greyed.
    QVERIFY(!recent->isEnabled());
  }

  void newWindowShowsTheSameChartAgain() {
    window_->action(kCmdNewWindow)->trigger();
    QCOMPARE(window_->documents().size(), 1);
    const QList<CChildFrame*> windows = window_->childWindows();
    QCOMPARE(windows.size(), 2);
    QCOMPARE(windows[0]->windowTitle(), QStringLiteral("TK1:1[*]"));
    QCOMPARE(windows[1]->windowTitle(), QStringLiteral("TK1:2[*]"));
    // Compares addresses: both views must refer to one document object, not to two equal ones.
    QCOMPARE(&windows[0]->view()->document(), &windows[1]->view()->document());

    // Each window keeps its own page.
    windows[1]->view()->showMainPage(2);
    QCOMPARE(windows[0]->view()->mode(), 0);

    // A change of the chart reaches both windows; closing one of two asks nothing.
    window_->action(kCmdTile)->trigger();
    // Handles the painting caused by the tiling before the counters exist, so that what they count
    // comes from the transit command.
    QCoreApplication::processEvents();
    PaintCounter first(windows[0]->view()->viewport());
    PaintCounter second(windows[1]->view()->viewport());
    window_->action(kCmdCurrentTransit)->trigger();
    QTRY_VERIFY(first.count > 0 && second.count > 0);
    // The chart is modified by now, but it stays open in the other window, so nothing would be
    // lost and no question is due.
    windows[1]->close();
    QVERIFY(dialogs_.askedToSave.isEmpty());
    QTRY_COMPARE(window_->childWindows().size(), 1);
    // With a single window left the number after the title disappears again.
    QCOMPARE(window_->childWindows().constFirst()->windowTitle(), QStringLiteral("TK1[*]"));
  }

  // Two new charts and the one from init make three windows.
  void windowCommandsArrangeTheChildWindows() {
    window_->runCommand(kCmdNewChart);
    window_->runCommand(kCmdNewChart);
    window_->action(kCmdTile)->trigger();
    const QList<CChildFrame*> windows = window_->childWindows();
    QCOMPARE(windows.size(), 3);
    for (CChildFrame* w : windows) QVERIFY(!w->isMaximized());
    // Tiles do not overlap.
    QVERIFY(!windows[0]->geometry().intersects(windows[1]->geometry()));
    window_->action(kCmdCascade)->trigger();
    QVERIFY(windows[0]->geometry().intersects(windows[1]->geometry()));

    // F6 and Shift+F6 go round the windows.
    QMdiSubWindow* current = window_->mdiArea()->currentSubWindow();
    // One step forward must leave the current window and one step back must return to it,
    // whichever window the round started from.
    window_->runCommand(kCmdNextPane);
    QVERIFY(window_->mdiArea()->currentSubWindow() != current);
    window_->runCommand(kCmdPreviousPane);
    QCOMPARE(window_->mdiArea()->currentSubWindow(), current);

    // Minimised windows line up along the bottom edge.
    windows[0]->showMinimized();
    windows[1]->showMinimized();
    window_->action(kCmdArrangeIcons)->trigger();
    const int bottom = window_->mdiArea()->viewport()->height();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height. In an
    // area 600 high a window touching the edge has bottom() 599, hence the added 1.
    QCOMPARE(windows[0]->geometry().bottom() + 1, bottom);
    QCOMPARE(windows[1]->geometry().bottom() + 1, bottom);
    QCOMPARE(windows[0]->geometry().left(), 0);
    // right() is likewise the last column inside: a window at 0 with a width of 160 has right()
    // 159, and its neighbour must start at 160, without gap or overlap.
    QCOMPARE(windows[1]->geometry().left(), windows[0]->geometry().right() + 1);
  }

  void transitCommandsMarkTheChartAndTheBufferCarriesACharts() {
    // Stays bound to the first chart while a second one becomes active, because the first remains
    // open to the end of the test.
    CTKDoc& first = document().record();
    window_->action(kCmdCopyToBuffer)->trigger();
    QVERIFY(!document().isModified());
    QCOMPARE(window_->chartStatus(),
             FromCp1251(" Скопировано в Буфер: " + FormatBirthDateTime(first) + "  " + FormatBirthCoordinates(first)));
    const MomentRecord natal = first.natalMoment;

    window_->runCommand(kCmdNewChart);
    ChartDocument& second = document();
    // Sets a year that the copied moment will not have. Otherwise the new chart might already hold
    // the expected year, and the check would pass without anything being copied.
    second.record().transitMoment.year = 1900;
    window_->action(kCmdTransitFromBuffer)->trigger();
    QVERIFY(second.isModified());
    QCOMPARE(second.record().transitMoment.year, natal.year);
    QCOMPARE(second.record().transitMoment.second, natal.second);
    // The birth moment of the copied chart becomes the transit of this one, and its surname and
    // given name, joined by a space, become the title.
    QCOMPARE(second.record().transitTitle, first.surname + " " + first.givenName);
    QVERIFY(window_->chartStatus().startsWith(QStringLiteral(" Транзит из Буфера: ")));
  }

  void editingTheChartRecomputesAndStampsIt() {
    // Stands for a user who changes two fields and presses OK, which is what the filled optional
    // means. The form holds text, so the year is given as a string and must arrive in the record
    // as a number.
    dialogs_.chartDialog = [](ChartEntryForm form) {
      form.surname = "Петров";
      form.moment.year = "1975";
      return std::optional<ChartEntryForm>(form);
    };
    QSignalSpy changes(&document(), &ChartDocument::changed);
    window_->action(kCmdEditChart)->trigger();
    const CTKDoc& chart = document().record();
    QCOMPARE(chart.surname, std::string("Петров"));
    QCOMPARE(chart.natalMoment.year, 1975);
    QVERIFY(chart.notes.find(" Карта изменена: ") != std::string::npos);
    QVERIFY(document().isModified());
    // One edit must announce itself once, however many fields it changed.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(window_->chartStatus(), FromCp1251(chart.statusText));
    QVERIFY(window_->chartStatus().contains(QStringLiteral("1975")));
  }

  void filesDroppedOntoTheWindowOpenAsCharts() {
    QStringList files;
    // One chart is saved under two names in turn, which leaves two files on disk and the document
    // as b.ast.
    for (const char* name : {"a.ast", "b.ast"}) {
      dialogs_.fileToSave = dir_.filePath(QLatin1String(name));
      window_->action(kCmdSaveAs)->trigger();
      files.append(dialogs_.fileToSave);
    }
    // The chart was just saved, so it closes without a question. The window is then empty, and the
    // documents counted below can come only from the drop.
    window_->runCommand(kCmdClose);
    QTRY_VERIFY(window_->documents().isEmpty());

    Drop(*window_, {QUrl::fromLocalFile(files[0]), QUrl::fromLocalFile(files[1])});
    QCOMPARE(window_->documents().size(), 2);
    QCOMPARE(window_->documents()[0]->title(), QStringLiteral("a.ast"));
    QCOMPARE(window_->documents()[1]->title(), QStringLiteral("b.ast"));

    // Something that is not a file is refused at the door.
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Only the enter event is sent, without the helper above, because that one requires the drag
    // to be accepted.
    QApplication::sendEvent(window_.get(), &enter);
    QVERIFY(!enter.isAccepted());
  }
};

}  // namespace tarkon::test

// Builds the application and runs each private slot, with init and cleanup called around every
// test.
QTEST_MAIN(tarkon::test::DocumentLifecycleTest)
#include "document_lifecycle_test.moc"
