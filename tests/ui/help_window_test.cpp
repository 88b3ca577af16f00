// The help the program ships: F1 opens it in a window of its own, Shift+F1
// and "Условные обозначения" open it at the legend of the chart pages, and
// the legend names every abbreviation the pages print.
#include "ui/help_window.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <set>
#include <string>

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/special_point_tables.h"
#include "qt/qt_text.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// The help page as the build places it beside the programs.
QString BuiltHelpFile() { return QStringLiteral(TARKON_HELP_DIR "/tarkon-help.html"); }

// The text of the page from its anchor `name` to the next section of its level.
QString Section(const QTextDocument& page, const QString& name) {
  QString text;
  bool inside = false;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    const bool heading = block.blockFormat().headingLevel() == 2;
    bool anchorHere = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (it.fragment().charFormat().anchorNames().contains(name)) anchorHere = true;
    }
    if (anchorHere) {
      inside = true;
    } else if (inside && heading) {
      break;
    }
    if (inside) text += block.text() + u'\n';
  }
  return text;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(QFileInfo(BuiltHelpFile()).isFile(), qPrintable(BuiltHelpFile())); }

  // The legend is where the window opens for it: its heading at the top.
  void opensAtTheLegend() {
    HelpWindow help(BuiltHelpFile());
    help.showSection(QString::fromLatin1(kHelpLegend));
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTextBrowser* browser = help.browser();
    QCOMPARE(browser->source().fragment(), QStringLiteral("legend"));
    QCOMPARE(browser->documentTitle(), QStringLiteral("Таркон — справка"));
    QVERIFY(browser->verticalScrollBar()->value() > 0);
    const QTextCursor top = browser->cursorForPosition(QPoint(10, 10));
    QVERIFY2(top.block().text().startsWith(QStringLiteral("Условные обозначения")), qPrintable(top.block().text()));

    // "Содержание" goes back to the top, "Назад" to the legend.
    help.showSection(QString());
    QCOMPARE(browser->verticalScrollBar()->value(), 0);
    browser->backward();
    QCOMPARE(browser->source().fragment(), QStringLiteral("legend"));
  }

  // Every abbreviation a chart page can print is explained in the legend.
  void theLegendNamesEveryAbbreviation() {
    HelpWindow help(BuiltHelpFile());
    help.showSection(QString());
    const QString legend = Section(*help.browser()->document(), QStringLiteral("legend"));
    QVERIFY(!legend.isEmpty());
    std::set<std::string> codes = {"Z17(Sa)", "P3(Ve)", "T03", "Tran", "Hm",  "D-9", "N016",
                                   "Q2",      "KK",     "R",   "LMT",  "DST", "BC",  "Слог"};
    for (int body = kLa; body <= kGk; ++body) codes.insert(BodyAbbreviation(body));
    for (const char* label : kArudhaLabels) codes.insert(label);
    for (const SignInfo& sign : kSignInfo) codes.insert(sign.abbreviation);
    for (const NakshatraInfo& nakshatra : kNakshatraInfo) codes.insert(nakshatra.code);
    for (const char* karaka : kKarakaAbbreviations) {
      if (*karaka) codes.insert(karaka);
    }
    // The sahamas of the South Indian page (the records after the upagrahas).
    for (int point = 28; point <= 41; ++point) codes.insert(kSpecialPointInfo[point - 13].abbreviation);
    for (const std::string& code : codes) {
      const QString shown = FromCp1251(code);
      QVERIFY2(legend.contains(QRegularExpression(QStringLiteral("(^|\\W)") + QRegularExpression::escape(shown) +
                                                  QStringLiteral("($|\\W)"))),
               qPrintable(shown));
    }
  }

  // The program's own help window: one for the whole run, at the section
  // asked for; a help file that is missing is said with where it was sought.
  void theProgramOpensOneHelpWindow() {
    ProgramState state = MemoryProgramState();
    const std::unique_ptr<ShellDialogs> dialogs = MakeStandardDialogs();
    const auto window = StartMainWindow(state, *dialogs, {});
    QVERIFY(Activate(*window));
    QTest::keyClick(window.get(), Qt::Key_F1);
    QList<HelpWindow*> helps = window->findChildren<HelpWindow*>();
    QCOMPARE(helps.size(), 1);
    QVERIFY(helps[0]->isVisible());
    window->runCommand(kCmdHelpLegend);
    QCOMPARE(window->findChildren<HelpWindow*>().size(), 1);
    // The tests run beside no installed help: the window says where it looked.
    QVERIFY(helps[0]->browser()->toPlainText().contains(QStringLiteral("Справка не найдена")));
    QVERIFY(helps[0]->browser()->toPlainText().contains(InstalledHelpFile()));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::HelpWindowTest)
#include "help_window_test.moc"
