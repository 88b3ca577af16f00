// The command table as the user meets it: menu items with their numbers,
// texts, keys and prompts, the toolbar, the short menu without a chart, and
// every command arriving where it is handled.
#include "ui/command_table.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QtTest>
#include <set>
#include <string>

#include "jyotish/basic_report.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/report_commands.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// One expected command, set against the action the window returns for the same id. The menu and
// text fields pass through FromCp1251 before they are compared, while keys is read as Latin-1. Row
// order matters: the menu test collects ids per menu in the order of the rows and expects the real
// menu to list them the same way. A row moved within its menu therefore changes what the test
// demands.
struct Row {
  const char* menu;
  int id;
  const char* text;
  const char* keys;  // as QKeySequence writes them, "; " between two
  // Says only that the command has a button. The order and grouping of the buttons are held by a
  // separate list in toolbarButtonsInOrder.
  bool toolbar;
};

// The menus of a chart window, item by item.
// clang-format off
const Row kRows[] = {
    {"&Данные", 57600, "&Новая Карта\tCtrl+N", "Ctrl+N", true},
    {"&Данные", 57601, "&Открыть...\tCtrl+O", "Ctrl+O", true},
    {"&Данные", 57602, "&Закрыть", "", false},
    {"&Данные", 57603, "&Сохранить\tCtrl+S", "Ctrl+S", true},
    {"&Данные", 57604, "Сохранить &Как...", "", false},
    {"&Данные", 132, "&Редактировать Карту...\tCtrl+E", "Ctrl+E", true},
    {"&Данные", 133, "Редактировать &Транзит...\tCtrl+T", "Ctrl+T", true},
    {"&Данные", 134, "Т&екущий Транзит", "", true},
    {"&Данные", 152, "Транзит из &Буфера", "", true},
    {"&Данные", 151, "З&анести Карту в Буфер", "", true},
    {"&Данные", 57607, "&Печать...\tCtrl+P", "Ctrl+P", true},
    {"&Данные", 57609, "Пре&дварительный просмотр", "", false},
    {"&Данные", 57606, "&Установки печати...", "", false},
    {"&Данные", 57665, "Вы&ход", "", false},
    {"&Карта", 145, "&Базовая информация...\tCtrl+B", "Ctrl+B; Alt+Backspace", false},
    {"&Карта", 32809, "С&ила планет и домов...", "", false},
    {"&Карта", 157, "&Планетные периоды...", "", false},
    {"&Карта", 32813, "Периоды &Йогини...", "", false},
    {"&Карта", 32812, "Па&нчанга...", "", false},
    {"&Карта", 146, "&Аштакаварга...", "", false},
    {"&Карта", 32805, "Упаграхи и Сахамы...", "", false},
    {"&Карта", 154, "А&стро-Соционика...", "", false},
    {"&Карта", 140, "&Круглая Карта", "F3", true},
    {"&Карта", 141, "Квадратная Карта (&Южная Индия)", "F4", true},
    {"&Карта", 32799, "А&лмазная Карта (Северная Индия)", "", true},
    {"&Карта", 143, "&Варги D-1..150", "F5", true},
    {"&Карта", 32786, "&Масштаб\tF12", "F12", true},
    {"&Карта", 32810, "По размеру &окна\tCtrl+F12", "Ctrl+F12", false},
    {"&Интерпретации", 136, "&Лагна-Луна-Солнце...", "", false},
    {"&Интерпретации", 137, "&Планеты...", "", false},
    {"&Интерпретации", 138, "&Дома...", "", false},
    {"&Интерпретации", 32797, "Комбинации планет (йоги)...", "", false},
    {"&Интерпретации", 32790, "Периоды-подпериоды...", "", false},
    {"&Интерпретации", 32792, "Транзиты Sa-Ju-Su...", "", false},
    {"&Интерпретации", 32807, "&Упаграхи...", "", false},
    {"&Интерпретации", 153, "&Соционика...", "", false},
    {"&Интерпретации", 147, "&Транзит...", "", false},
    {"&Интерпретации", 150, "Со&вместимость...", "", false},
    {"&Интерпретации", 155, "&Отчет в формате HTML...", "", false},
    {"&Интерпретации", 156, "&Карта в формате HTML...", "", false},
    {"&Интерпретации", 32795, "Отчет в формате LaTeX...", "", false},
    {"&Интерпретации", 32803, "К&раткий отчет в LaTeX...", "", false},
    {"О&пции", 59392, "&Панель инструментов", "", false},
    {"О&пции", 59393, "&Строка состояния", "", false},
    {"&Окно", 57648, "&Новое окно", "", false},
    {"&Окно", 57650, "&Каскад", "", false},
    {"&Окно", 57651, "&Мозаика", "", false},
    {"&Окно", 57649, "&Упорядочить значки", "", false},
    {"&Справка", 57667, "&Содержание", "", false},
    {"&Справка", 32811, "&Условные обозначения", "", false},
    {"&Справка", 57664, "&О программе Таркон...", "", true},
};
// clang-format on

// The accelerators without a menu item.
// clang-format off
const Row kKeyRows[] = {
    {"", 57669, "", "Shift+F1", false},
    {"", 57670, "", "F1", false},
    {"", 57680, "", "F6", false},
    {"", 57681, "", "Shift+F6", false},
};
// clang-format on

QString Keys(const QAction* action) {
  // PortableText keeps the key names independent of the platform and the language of the desktop.
  // The order of the shortcuts counts too: command 145 must give "Ctrl+B; Alt+Backspace", not the
  // reverse. An action without shortcuts gives an empty string, which is what the rows without
  // keys expect.
  QStringList keys;
  for (const QKeySequence& key : action->shortcuts()) keys.append(key.toString(QKeySequence::PortableText));
  return keys.join(QStringLiteral("; "));
}

// Looks only at the top level of the menu bar and compares the whole title, ampersand included.
// Without a match the result is null.
QMenu* MenuTitled(QMainWindow& window, const QString& title) {
  for (QAction* a : window.menuBar()->actions()) {
    if (a->text() == title) return a->menu();
  }
  return nullptr;
}

// The commands of a menu, in order (separators and submenus left out).
QList<int> MenuCommands(QMenu* menu) {
  // The command number is read from the action's data. An item that carries no number would come
  // out as 0 and so fail the comparison with the table. The skipped submenu is the recent-file
  // list, which has no command of its own.
  QList<int> ids;
  for (QAction* a : menu->actions()) {
    if (!a->isSeparator() && !a->menu()) ids.append(a->data().toInt());
  }
  return ids;
}

}  // namespace

// Each test builds its own state, dialogs and window, so no test sees a chart or a recorded dialog
// of another. The window is declared last and therefore destroyed first, while the state and
// dialogs passed to it still exist.
class CommandTableTest : public QObject {
  Q_OBJECT

 private slots:
  // Checks the table in both directions: every row must have its action, and every menu must hold
  // just the commands of its rows, in order.
  void menusHoldEveryItemWithItsTextAndKeys() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});

    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles.append(a->text());
    QCOMPARE(titles, (QStringList{FromCp1251("&Данные"), FromCp1251("&Карта"), FromCp1251("&Интерпретации"),
                                  FromCp1251("О&пции"), FromCp1251("&Окно"), FromCp1251("&Справка")}));

    // The map sorts the menus by title, which does no harm because each menu is checked on its
    // own. Within a menu the list keeps the order of the rows.
    QMap<QString, QList<int>> expectedOrder;
    for (const Row& row : kRows) {
      QAction* action = window->action(row.id);
      QVERIFY2(action, row.text);
      QCOMPARE(action->text(), FromCp1251(row.text));
      QCOMPARE(Keys(action), QString::fromLatin1(row.keys));
      // The comparison binds tighter than the "and": every row must be visible, and enabled unless
      // it is 152. That one, the transit from the buffer, has to be grey here because nothing has
      // been copied yet.
      QVERIFY2(action->isVisible() && action->isEnabled() == (row.id != 152), row.text);
      expectedOrder[FromCp1251(row.menu)].append(row.id);
    }
    // Comparing whole lists catches what the row loop cannot: an additional item in a menu, or one
    // in the wrong place.
    for (auto it = expectedOrder.cbegin(); it != expectedOrder.cend(); ++it) {
      QMenu* menu = MenuTitled(*window, it.key());
      QVERIFY(menu);
      QCOMPARE(MenuCommands(menu), it.value());
    }
    // These commands have no menu to be found in, so only their existence and their keys are
    // checked.
    for (const Row& row : kKeyRows) {
      QAction* action = window->action(row.id);
      QVERIFY(action);
      QCOMPARE(Keys(action), QString::fromLatin1(row.keys));
    }

    // The recent-file list sits in the data menu as its own submenu.
    QMenu* data = MenuTitled(*window, FromCp1251("&Данные"));
    // The flag gathers over all actions, and both conditions must hold for the same one: the right
    // text and a submenu behind it.
    bool recentFound = false;
    for (QAction* a : data->actions()) recentFound |= a->menu() && a->text() == FromCp1251("Предыдущие Карты");
    QVERIFY(recentFound);
  }

  void promptsAndTooltipsComeFromTheStringTable() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    // A null tip means that the tooltip is not compared. The two such commands here, 157 and 150,
    // have no toolbar button in the table.
    struct Prompt {
      int id;
      const char* status;
      const char* tip;
    };
    // clang-format off
    const Prompt kPrompts[] = {
        {57600, "Создать новую Карту", "Новая Карта"},
        {151, "Скопировать данные текущей Карты в Буфер", "Карту в Буфер"},
        {157, "Показать датировку планетных периодов", nullptr},
        {150, "Анализ совместимости, 2-я карта - \"Транзит\"", nullptr},
        {32786, "Масштабировать страницу", "Масштаб"},
        {57664, "Отобразить информацию о программе", "О программе"},
    };
    // clang-format on
    for (const Prompt& p : kPrompts) {
      QAction* action = window->action(p.id);
      QCOMPARE(action->statusTip(), FromCp1251(p.status));
      if (p.tip) QCOMPARE(action->toolTip(), FromCp1251(p.tip));
    }
  }

  // Flattens the toolbar into one list of tooltips with "|" for each separator, so that a single
  // comparison covers the order of the buttons and their grouping.
  void toolbarButtonsInOrder() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    QToolBar* toolbar = window->findChild<QToolBar*>();
    QVERIFY(toolbar);
    QStringList buttons;
    for (QAction* a : toolbar->actions()) {
      if (a->isSeparator()) {
        buttons.append(QStringLiteral("|"));
        continue;
      }
      // Two checks are needed: an icon made from a file name counts as not null even if the file
      // cannot be loaded. Only asking for a pixmap shows that there is a picture to draw.
      QVERIFY2(!a->icon().isNull(), qPrintable(a->toolTip()));
      QVERIFY(!a->icon().pixmap(24, 24).isNull());
      buttons.append(a->toolTip());
    }
    // new, open, save, print | circular, South, North, vargas | zoom |
    // edit chart, edit transit, current transit | to buffer, from buffer | about
    // clang-format off
    const char* kExpected[] = {"Новая Карта", "Открыть", "Сохранить", "Печатать", "|",
                               "Круглая Карта", "Квадратная Карта", "Алмазная Карта", "Варги", "|",
                               "Масштаб", "|",
                               "Редактировать Карту", "Редактировать Транзит", "Текущий Транзит", "|",
                               "Карту в Буфер", "Транзит из Буфера", "|",
                               "О программе"};
    // clang-format on
    QStringList expected;
    for (const char* b : kExpected) expected.append(FromCp1251(b));
    QCOMPARE(buttons, expected);

    // The buttons are the table's toolbar commands.
    QSet<int> onToolbar;
    // The list above proves the tooltips, this set proves the command numbers behind them. A
    // button with the right tooltip but another command would pass the first check and fail here.
    // Sets are enough, since the order has already been compared.
    for (QAction* a : toolbar->actions()) {
      if (!a->isSeparator()) onToolbar.insert(a->data().toInt());
    }
    QSet<int> expectedIds;
    for (const Row& row : kRows) {
      if (row.toolbar) expectedIds.insert(row.id);
    }
    QCOMPARE(onToolbar, expectedIds);
  }

  // Builds the frame directly instead of through StartMainWindow, so that it starts with no chart
  // open.
  void withoutAChartOnlyTheShortMenuIsOffered() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    CMainFrame window(state, dialogs);
    window.show();
    // The menu's action is asked, not the menu: a QMenu is itself visible only while it is popped
    // up, so its own isVisible would be false in either case.
    QVERIFY(!MenuTitled(window, FromCp1251("&Карта"))->menuAction()->isVisible());
    QVERIFY(!MenuTitled(window, FromCp1251("&Интерпретации"))->menuAction()->isVisible());
    QVERIFY(!MenuTitled(window, FromCp1251("&Окно"))->menuAction()->isVisible());
    QList<int> offered;
    // MenuCommands will not do here, because it also returns hidden actions. This loop keeps only
    // what the user would see.
    for (QAction* a : MenuTitled(window, FromCp1251("&Данные"))->actions()) {
      if (a->isVisible() && !a->isSeparator() && !a->menu()) offered.append(a->data().toInt());
    }
    QCOMPARE(offered, (QList<int>{kCmdNewChart, kCmdOpen, kCmdClose, kCmdPrintSetup, kCmdExit}));
    // Closing stays in the short menu but is grey, as there is nothing to close.
    QVERIFY(!window.action(kCmdClose)->isEnabled());
    QVERIFY(window.action(kCmdToggleToolBar)->isVisible());
    QVERIFY(window.action(kCmdHelpTopics)->isVisible());
    QVERIFY(window.action(kCmdAbout)->isVisible());

    // A chart key does nothing without a chart; the new-chart key opens one.
    QVERIFY(Activate(window));
    // The report command is hidden at this point, so its shortcut must not fire. An empty list of
    // reports is the proof.
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    QVERIFY(dialogs.reports.empty());
    QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(window.documents().size(), 1);
    // The same window now switches to the full menus; no second frame is created for the chart.
    QVERIFY(MenuTitled(window, FromCp1251("&Карта"))->menuAction()->isVisible());
    QVERIFY(window.action(kCmdSave)->isVisible());
  }

  // Both keys belong to the one command 145, so they must give the same text.
  void altBackspaceOpensTheBasicReportLikeCtrlB() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    QVERIFY(Activate(*window));
    // Built before any key is pressed. That both later reports equal it also shows that opening a
    // report leaves its result unchanged the next time.
    const std::string expected = BasicInformationReport(window->activeDocument()->record());
    QTest::keyClick(window.get(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Backspace, Qt::AltModifier);
    // Has to come before the indexing below: a failed QCOMPARE leaves the test, so the two
    // elements are known to exist.
    QCOMPARE(dialogs.reports.size(), std::size_t(2));
    QVERIFY(dialogs.reports[0] == expected);
    QVERIFY(dialogs.reports[1] == expected);
  }

  void everyReportCommandOpensTheTextWindowWithItsReport() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    const CTKDoc& chart = window->activeDocument()->record();
    const int kReportIds[] = {145,   32809, 157,   32813, 32812, 146, 154, 32805, 136, 137,   138,
                              32797, 32790, 32792, 32807, 153,   147, 150, 155,   156, 32795, 32803};
    // The twenty-two commands show the twenty-two reports of the one report
    // table that tarkon-cli writes, each once.
    std::set<std::string> shown;
    for (int id : kReportIds) {
      QVERIFY(IsReportCommand(id));
      // Names go into a set, so two commands that led to the same report would leave it smaller
      // than the list of ids.
      shown.insert(CommandReport(id)->name);
      // Emptied on every pass, so that the single entry found afterwards belongs to this command
      // and not to the one before.
      dialogs.reports.clear();
      window->action(id)->trigger();
      QCOMPARE(dialogs.reports.size(), std::size_t(1));
      QVERIFY2(!dialogs.reports[0].empty(), qPrintable(QString::number(id)));
      // The expected text is built from the same chart and library that the window works with, so
      // the comparison shows that the command passes those on unchanged.
      QVERIFY(dialogs.reports[0] == BuildCommandReport(id, chart, state.library));
    }
    std::set<std::string> offered;
    for (const Report& r : Reports()) offered.insert(r.name);
    // Equal sizes mean that no two ids share a report. The comparison of the sets after it shows
    // that no report in the table is left without a command.
    QCOMPARE(shown.size(), std::size(kReportIds));
    QVERIFY(shown == offered);
  }

  // Runs through one window from start to finish. Exit comes last because it closes the window
  // that the other steps need.
  void otherCommandsReachTheirHandlers() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    QVERIFY(Activate(*window));

    window->action(kCmdAbout)->trigger();
    QCOMPARE(dialogs.abouts, 1);
    window->action(kCmdHelpTopics)->trigger();
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
    // The fake records the calls in order: the menu command, F1, then Shift+F1, which alone asks
    // for the legend.
    QCOMPARE(dialogs.helpSections, (QStringList{QString(), QString(), QStringLiteral("legend")}));

    window->action(kCmdToggleToolBar)->trigger();
    // isHidden tells whether the bar itself was hidden and does not depend on its parent being on
    // screen. Each bar is toggled twice, so that both directions are tested and the window ends as
    // it began.
    QVERIFY(window->findChild<QToolBar*>()->isHidden());
    window->action(kCmdToggleToolBar)->trigger();
    QVERIFY(!window->findChild<QToolBar*>()->isHidden());
    window->action(kCmdToggleStatusBar)->trigger();
    QVERIFY(window->statusBar()->isHidden());
    window->action(kCmdToggleStatusBar)->trigger();
    QVERIFY(!window->statusBar()->isHidden());

    // The print keys ask the print dialog; declining prints nothing.
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(dialogs.printDialogs, 1);
    window->action(kCmdPrintPreview)->trigger();
    QCOMPARE(dialogs.previews, 1);

    // The edit keys open the dialogs; "Выход" changes nothing.
    int chartDialogs = 0;
    // The fake calls this function in place of a real dialog. The counter is captured by
    // reference, and the empty optional stands for a dialog left without OK.
    dialogs.chartDialog = [&](ChartEntryForm) {
      ++chartDialogs;
      return std::optional<ChartEntryForm>();
    };
    int transitDialogs = 0;
    dialogs.transitDialog = [&](TransitEntryForm form) {
      ++transitDialogs;
      // The transit dialog always returns its form together with the way it was closed, so here it
      // is kCancel that must keep the chart unmodified.
      return TransitDialogOutcome{std::move(form), DialogExit::kCancel};
    };
    QTest::keyClick(window.get(), Qt::Key_E, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(chartDialogs, 1);
    QCOMPARE(transitDialogs, 1);
    QVERIFY(!window->activeDocument()->isModified());

    // Ctrl+O asks for a file; cancelling opens nothing.
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // The one document is the chart the window started with.
    QCOMPARE(window->documents().size(), 1);

    // Exit closes the program.
    window->action(kCmdExit)->trigger();
    QVERIFY(!window->isVisible());
  }

  // Checks the state of the command in both places where it is offered, the menu and the toolbar,
  // before and after the buffer is filled.
  void transitFromBufferIsGreyedUntilTheBufferIsFilled() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    QAction* fromBuffer = window->action(kCmdTransitFromBuffer);
    QAction* button = nullptr;
    // The button is found by its tooltip, independently of the action looked up by number, so the
    // test holds whether or not the two are the same object.
    for (QAction* a : window->findChild<QToolBar*>()->actions()) {
      if (a->toolTip() == FromCp1251("Транзит из Буфера")) button = a;
    }
    QVERIFY(button);
    QVERIFY(!fromBuffer->isEnabled());
    QVERIFY(!button->isEnabled());
    window->action(kCmdCopyToBuffer)->trigger();
    QVERIFY(fromBuffer->isEnabled());
    QVERIFY(button->isEnabled());
    // Only the beginning is compared, because the rest of the message is made from the data of the
    // chart. The leading space belongs to the text.
    QVERIFY(window->chartStatus().startsWith(FromCp1251(" Скопировано в Буфер: ")));
  }
};

}  // namespace tarkon::test

// Creates the application object that widgets need and runs the private slots as tests. The moc
// file included below is required because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tarkon::test::CommandTableTest)
#include "command_table_test.moc"
