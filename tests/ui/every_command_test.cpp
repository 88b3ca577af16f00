// Every command of the command table, run the way the user reaches it: a
// click on its menu item, on its toolbar button, or its accelerator key, on
// a window with a computed chart and on a window with none. Each must reach
// the code that handles it and do what that code does on the chart (the
// core's own functions give the expected chart), and a command the short
// menu does not offer must do nothing at all.
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <map>

#include "chart/chart_file.h"
#include "chart/chart_json.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "document/transit_commands.h"
#include "draw/pages.h"
#include "jyotish/compatibility_report.h"
#include "jyotish/position_text.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/child_window.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"
#include "ui/status_panes.h"

namespace tarkon::test {
namespace {

// How the user reaches a command.
enum class Route { Menu, Toolbar, Key, Action };

const char* RouteName(Route route) {
  switch (route) {
    case Route::Menu: return "menu";
    case Route::Toolbar: return "toolbar";
    case Route::Key: return "key";
    case Route::Action: return "action";
  }
  return "";
}

// A report command and what shows it is that report and no other: a text
// its rules always write, and (where two reports begin alike) one the
// other report writes and this one never does.
struct ReportMark {
  int id;
  const char* present;
  const char* absent;
};

// Plain reports reach the text window with their headings in capitals.
// clang-format off
const ReportMark kReportMarks[] = {
    {kCmdBasicInfo, "ОСНОВНАЯ ИНФОРМАЦИЯ КАРТЫ", nullptr},
    {kCmdStrength, "КОМБИНИРОВАННЫЕ ОТНОШЕНИЯ ПЛАНЕТ", nullptr},
    {kCmdPeriods, "Начальная точка: ", "Интерпретация событий периода"},
    {kCmdYoginiPeriods, "ПЕРИОДЫ ЙОГИНИ (ЙОГИНИ ДАША)", nullptr},
    {kCmdPanchanga, "ПАНЧАНГА ДНЯ РОЖДЕНИЯ", nullptr},
    {kCmdAshtakavarga, "АШТАКАВАРГА ТЕКУЩЕЙ КАРТЫ", nullptr},
    {kCmdSpecialPoints, "САХАМЫ (ПАРСЫ)", nullptr},
    {kCmdAstroSocionics, "Правило Рамана", nullptr},
    {kCmdLagnaMoonSun, "ЛАГНА В ГОРОСКОПЕ", "МЕРКУРИЙ В ГОРОСКОПЕ"},
    {kCmdPlanetTexts, "МЕРКУРИЙ В ГОРОСКОПЕ", "ЛАГНА В ГОРОСКОПЕ"},
    {kCmdHouseTexts, "ПЕРВЫЙ ДОМ", nullptr},
    {kCmdYogaTexts, "ЙОГИ (КОМБИНАЦИИ ПЛАНЕТ) ДЛЯ ТЕКУЩЕЙ КАРТЫ", nullptr},
    {kCmdPeriodTexts, "Интерпретация событий периода", "Начальная точка: "},
    {kCmdSlowTransits, "ТРАНЗИТЫ САТУРНА", nullptr},
    {kCmdUpagrahaTexts, "ИНТЕРПРЕТАЦИИ ПОЛОЖЕНИЯ УПАГРАХ В ДОМАХ", nullptr},
    {kCmdSocionics, "СОЦИОТИП НЕ УКАЗАН", nullptr},
    {kCmdTransitReport, "ТЕКУЩИЕ ТРАНЗИТЫ", nullptr},
    {kCmdCompatibility, "АНАЛИЗ СОВМЕСТИМОСТИ", nullptr},
    {kCmdHtmlReport, "<!DOCTYPE html>", nullptr},
    {kCmdHtmlChart, "<table align=center>", "<html"},
    {kCmdLatexReport, "\\section{Данные гороскопа}", nullptr},
    {kCmdLatexShortReport, "\\section{Общая информация по гороскопу}", nullptr},
};
// clang-format on

const ReportMark* FindReportMark(int id) {
  for (const ReportMark& mark : kReportMarks) {
    if (mark.id == id) return &mark;
  }
  return nullptr;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// The main window's title after the program's name, which comes first.
QString TitleAfterProgramName(const QWidget& window) {
  const QString program = FromCp1251(" Таркон 7.8 :: Экспертная система по Ведической Астрологии");
  const QString title = window.windowTitle();
  return title.startsWith(program) ? title.mid(program.size()) : QStringLiteral("(no program name) ") + title;
}

QMenu* MenuHolding(const QMainWindow& window, int id) {
  for (QAction* title : window.menuBar()->actions()) {
    if (!title->menu()) continue;
    for (QAction* item : title->menu()->actions()) {
      if (!item->isSeparator() && !item->menu() && item->data().toInt() == id) return title->menu();
    }
  }
  return nullptr;
}

QAction* MenuItem(const QMainWindow& window, int id) {
  QMenu* menu = MenuHolding(window, id);
  if (!menu) return nullptr;
  for (QAction* item : menu->actions()) {
    if (!item->menu() && item->data().toInt() == id) return item;
  }
  return nullptr;
}

QMenu* RecentFilesMenu(const QMainWindow& window) {
  for (QMenu* menu : window.findChildren<QMenu*>()) {
    if (menu->title() == FromCp1251("Предыдущие Карты")) return menu;
  }
  return nullptr;
}

QAction* ToolbarButton(const QMainWindow& window, int id) {
  for (QAction* a : window.findChild<QToolBar*>()->actions()) {
    if (!a->isSeparator() && a->data().toInt() == id) return a;
  }
  return nullptr;
}

// Runs command `id` by `route` as the user would: a menu item is clicked
// only when its menu is shown and the item is visible and enabled, a toolbar
// button only when it is enabled. False when the user could not reach it.
bool Reach(CMainFrame& window, int id, Route route, int keyIndex = 0) {
  switch (route) {
    case Route::Menu: {
      if (id == kCmdRecentFiles) {
        QMenu* recent = RecentFilesMenu(window);
        if (!recent || !recent->isEnabled() || recent->actions().isEmpty()) return false;
        recent->actions().constFirst()->trigger();
        return true;
      }
      QMenu* menu = MenuHolding(window, id);
      QAction* item = MenuItem(window, id);
      if (!menu || !item || !menu->menuAction()->isVisible() || !item->isVisible() || !item->isEnabled()) return false;
      item->trigger();
      return true;
    }
    case Route::Toolbar: {
      QAction* button = ToolbarButton(window, id);
      QToolBar* toolbar = window.findChild<QToolBar*>();
      if (!button || toolbar->isHidden() || !button->isEnabled()) return false;
      QTest::mouseClick(toolbar->widgetForAction(button), Qt::LeftButton);
      return true;
    }
    case Route::Key: {
      const CommandInfo* command = FindCommand(id);
      const QString key = QString::fromLatin1(command->keys[keyIndex].data(), command->keys[keyIndex].size());
      QTest::keySequence(&window, QKeySequence(key, QKeySequence::PortableText));
      return true;
    }
    case Route::Action: window.action(id)->trigger(); return true;
  }
  return false;
}

// What the shell has shown or asked so far, to prove a command did nothing.
struct Trace {
  qsizetype documents, windows;
  std::size_t reports;
  qsizetype errors, informations, asked;
  int printDialogs, previews, printSetups, abouts;
  qsizetype helps;
  bool visible, toolbar, statusbar;
  QString status, message;
  friend bool operator==(const Trace&, const Trace&) = default;
};

Trace TraceOf(const CMainFrame& window, const FakeDialogs& dialogs) {
  return {window.documents().size(),
          window.childWindows().size(),
          dialogs.reports.size(),
          dialogs.errors.size(),
          dialogs.informations.size(),
          dialogs.askedToSave.size(),
          dialogs.printDialogs,
          dialogs.previews,
          dialogs.printSetups,
          dialogs.abouts,
          dialogs.helpSections.size(),
          window.isVisible(),
          !window.findChild<QToolBar*>()->isHidden(),
          !window.statusBar()->isHidden(),
          window.chartStatus(),
          window.statusBar()->currentMessage()};
}

// Everything a check needs: the program, the answers in place of its
// windows, a folder for files, and the command run by the route under test.
struct Bench {
  CMainFrame& window;
  FakeDialogs& dialogs;
  ProgramState& state;
  QString folder;
  std::function<bool()> run;

  ChartDocument& document() const { return *window.activeDocument(); }
  CTKDoc& chart() const { return document().record(); }
  QString file(const char* name) const { return folder + u'/' + QLatin1String(name); }
  // A printer that writes a PDF file instead of paper.
  void printInto(const QString& pdf) const {
    window.printer().setOutputFormat(QPrinter::PdfFormat);
    window.printer().setOutputFileName(pdf);
  }
};

std::string Json(const CTKDoc& doc) { return ChartToJson(doc); }

// The transit moved away from the natal moment, so that every transit
// command has something to change.
void MoveTransit(CTKDoc& chart) {
  chart.transitMoment.year = 1999;
  chart.transitTitle = "Старый Транзит";
  ComputeTransit(chart);
}

using Check = void (*)(Bench&);

void CheckReport(Bench& b, int id) {
  const ReportMark* mark = FindReportMark(id);
  QVERIFY(mark);
  QVERIFY(b.run());
  QCOMPARE(b.dialogs.reports.size(), std::size_t(1));
  const std::string& report = b.dialogs.reports[0];
  QVERIFY(!report.empty());
  QVERIFY2(Contains(report, mark->present), mark->present);
  if (mark->absent) QVERIFY2(!Contains(report, mark->absent), mark->absent);
  QVERIFY(!b.document().isModified());
}

void CheckPageCommand(Bench& b, int fromMode, int expectedMode) {
  ChartView& view = *b.window.activeView();
  view.showMainPage(fromMode % 3);
  for (int page = 0; page < fromMode / 3; ++page) view.showNextDivisionalPage();
  QCOMPARE(view.mode(), fromMode);
  QVERIFY(b.run());
  QCOMPARE(view.mode(), expectedMode);
}

void CheckArrangement(Bench& b);

// The help window opens at its contents, or at the legend of the chart pages.
void CheckHelpContents(Bench& b) {
  QVERIFY(b.run());
  QCOMPARE(b.dialogs.helpSections, QStringList{QString()});
}
void CheckHelpLegend(Bench& b) {
  QVERIFY(b.run());
  QCOMPARE(b.dialogs.helpSections, QStringList{QStringLiteral("legend")});
}

// F6 and Shift+F6 with two charts open: the other chart's window comes forward.
void CheckOtherChartWindow(Bench& b) {
  b.window.runCommand(kCmdNewChart);
  QMdiSubWindow* before = b.window.mdiArea()->currentSubWindow();
  QVERIFY(b.run());
  QVERIFY(b.window.mdiArea()->currentSubWindow() != before);
  QCOMPARE(b.window.activeDocument()->title(), QStringLiteral("TK1"));
}

// The commands of a window with a computed chart (TK1, at the circular main
// page, the buffer empty), by number.
// clang-format off
const std::map<int, Check> kWithChart = {
    {kCmdNewChart,
     [](Bench& b) {
       const int number = b.chart().chartNumber;
       QVERIFY(b.run());
       QCOMPARE(b.window.documents().size(), 2);
       QCOMPARE(b.chart().chartNumber, number + 1);
       QCOMPARE(b.document().title(), QStringLiteral("TK2"));
       QCOMPARE(b.state.store->ReadInt("Current Chart Number"), std::optional<int>(number + 1));
     }},
    {kCmdOpen,
     [](Bench& b) {
       CTKDoc other;
       NewChart(other, *b.state.store, *b.state.clock);
       other.surname = "Открытая";
       b.dialogs.fileToOpen = b.file("open.ast");
       QVERIFY(!SaveChartFile(QFile::encodeName(b.dialogs.fileToOpen).toStdString(), other));
       QVERIFY(b.run());
       QCOMPARE(b.window.documents().size(), 2);
       QCOMPARE(b.document().path(), b.dialogs.fileToOpen);
       QCOMPARE(b.chart().surname, std::string("Открытая"));
       QVERIFY(!b.document().isModified());
     }},
    {kCmdClose,
     [](Bench& b) {
       QVERIFY(b.run());
       QTRY_VERIFY(b.window.documents().isEmpty());
       QVERIFY(b.dialogs.askedToSave.isEmpty());  // nothing was changed
     }},
    {kCmdSave,
     [](Bench& b) {
       // A chart never saved asks for a name; one saved before is written
       // over without a question.
       b.chart().transitTitle = "Первый";
       b.dialogs.fileToSave = b.file("save.ast");
       QVERIFY(b.run());
       QCOMPARE(b.document().path(), b.dialogs.fileToSave);
       QCOMPARE(b.document().title(), QStringLiteral("save.ast"));
       QVERIFY(!b.document().isModified());
       QCOMPARE(Json(LoadSavedChart(b.dialogs.fileToSave)), Json(b.chart()));
       b.chart().transitTitle = "Второй";
       b.document().setModified(true);
       b.dialogs.fileToSave.clear();
       QVERIFY(b.run());
       QVERIFY(!b.document().isModified());
       QCOMPARE(LoadSavedChart(b.file("save.ast")).transitTitle, std::string("Второй"));
     }},
    {kCmdSaveAs,
     [](Bench& b) {
       b.dialogs.fileToSave = b.file("first.ast");
       b.window.runCommand(kCmdSave);
       b.dialogs.fileToSave = b.file("second.ast");
       QVERIFY(b.run());
       QCOMPARE(b.document().path(), b.dialogs.fileToSave);
       QCOMPARE(Json(LoadSavedChart(b.dialogs.fileToSave)), Json(b.chart()));
       QCOMPARE(b.window.recentFiles(), (QStringList{b.file("second.ast"), b.file("first.ast")}));
     }},
    {kCmdEditChart,
     [](Bench& b) {
       ChartEntryForm entered;
       b.dialogs.chartDialog = [&entered](ChartEntryForm form) {
         // Whole strings, not literals assigned in place: GCC 12 at -O3
         // warns falsely (-Wrestrict) about the inlined copy of a literal.
         form.surname = std::string("Петров");
         form.moment.year = std::string("1980");
         form.moment.hour = std::string("6");
         entered = form;
         return std::optional<ChartEntryForm>(form);
       };
       CTKDoc expected = b.chart();
       QVERIFY(b.run());
       QVERIFY(!CopyBack(entered, expected, *b.state.clock));
       ComputeChart(expected);
       QCOMPARE(Json(b.chart()), Json(expected));
       QVERIFY(b.document().isModified());
       QCOMPARE(b.window.chartStatus(), FromCp1251(expected.statusText));
     }},
    {kCmdEditTransit,
     [](Bench& b) {
       // The solar return of the year entered, as the transit commands compute it.
       TransitEntryForm entered;
       b.dialogs.transitDialog = [&entered](TransitEntryForm form) {
         form.transitKind = kSolarReturn;
         form.moment.year = "2030";
         entered = form;
         return TransitDialogOutcome{std::move(form), DialogExit::kOk};
       };
       CTKDoc expected = b.chart();
       AppSettings settings = b.state.settings;
       MemorySettingsStore store;
       AstroContext ctx;
       QVERIFY(b.run());
       const TransitCommandResult result = FinishTransitDialog(expected, entered, DialogExit::kOk, settings, store, ctx);
       QCOMPARE(Json(b.chart()), Json(expected));
       QCOMPARE(b.chart().transitTitle, std::string("Варшапхал (С. возвр.)"));
       QCOMPARE(b.window.chartStatus(), FromCp1251(result.statusText));
       QVERIFY(b.document().isModified());
     }},
    {kCmdCurrentTransit,
     [](Bench& b) {
       MoveTransit(b.chart());
       CTKDoc expected = b.chart();
       AstroContext ctx;
       CurrentTransit(expected, b.state.settings, *b.state.clock, ctx);
       QVERIFY(b.run());
       QCOMPARE(Json(b.chart()), Json(expected));
       QCOMPARE(b.chart().transitTitle, std::string("Текущий Транзит"));
       QVERIFY(b.document().isModified());
     }},
    {kCmdTransitFromBuffer,
     [](Bench& b) {
       // Greyed while the buffer is empty: the click cannot happen.
       QVERIFY(!b.run());
       CTKDoc& chart = b.chart();
       chart.natalMoment.year = 1985;
       ComputeChart(chart);
       b.window.runCommand(kCmdCopyToBuffer);
       MoveTransit(chart);
       CTKDoc expected = chart;
       AstroContext ctx;
       const TransitCommandResult result = TransitFromBuffer(expected, b.state.buffer, ctx);
       QVERIFY(b.run());
       QCOMPARE(Json(chart), Json(expected));
       QCOMPARE(chart.transitMoment.year, 1985);
       QCOMPARE(b.window.chartStatus(), FromCp1251(result.statusText));
       QVERIFY(b.document().isModified());
     }},
    {kCmdCopyToBuffer,
     [](Bench& b) {
       const std::string before = Json(b.chart());
       QVERIFY(b.run());
       QVERIFY(b.state.buffer.filled);
       QCOMPARE(b.state.buffer.name, b.chart().surname + " " + b.chart().givenName);
       QCOMPARE(b.state.buffer.moment.mjd, b.chart().natalMoment.mjd);
       QCOMPARE(Json(b.chart()), before);
       QVERIFY(!b.document().isModified());
       QVERIFY(b.window.action(kCmdTransitFromBuffer)->isEnabled());
       QVERIFY(b.window.chartStatus().startsWith(FromCp1251(" Скопировано в Буфер: ")));
     }},
    {kCmdPrint,
     [](Bench& b) {
       const QString pdf = b.file("print.pdf");
       b.printInto(pdf);
       b.dialogs.printChosen = true;
       QVERIFY(b.run());
       QCOMPARE(b.dialogs.printDialogs, 1);
       QVERIFY(QFileInfo(pdf).size() > 0);
     }},
    {kCmdPrintDirect,
     [](Bench& b) {
       const QString pdf = b.file("direct.pdf");
       b.printInto(pdf);
       QVERIFY(b.run());
       QCOMPARE(b.dialogs.printDialogs, 0);
       QVERIFY(QFileInfo(pdf).size() > 0);
     }},
    {kCmdPrintPreview,
     [](Bench& b) {
       const QString pdf = b.file("preview.pdf");
       b.dialogs.preview = [&pdf](QPrinter&, const std::function<void(QPrinter&)>& paint) {
         QPrinter printer(QPrinter::HighResolution);
         printer.setOutputFormat(QPrinter::PdfFormat);
         printer.setOutputFileName(pdf);
         paint(printer);
       };
       QVERIFY(b.run());
       QCOMPARE(b.dialogs.previews, 1);
       QVERIFY(QFileInfo(pdf).size() > 0);
     }},
    {kCmdPrintSetup,
     [](Bench& b) {
       QVERIFY(b.run());
       QCOMPARE(b.dialogs.printSetups, 1);
     }},
    {kCmdRecentFiles,
     [](Bench& b) {
       b.dialogs.fileToSave = b.file("recent.ast");
       b.window.runCommand(kCmdSave);
       b.window.runCommand(kCmdClose);
       QTRY_VERIFY(b.window.documents().isEmpty());
       QVERIFY(b.run());
       QCOMPARE(b.window.documents().size(), 1);
       QCOMPARE(b.document().path(), b.file("recent.ast"));
     }},
    {kCmdExit,
     [](Bench& b) {
       QVERIFY(b.run());
       QVERIFY(!b.window.isVisible());
     }},
    {kCmdCircularChart, [](Bench& b) { CheckPageCommand(b, 4, 0); }},
    {kCmdSouthChart, [](Bench& b) { CheckPageCommand(b, 3, 1); }},
    {kCmdNorthChart, [](Bench& b) { CheckPageCommand(b, 0, 2); }},
    {kCmdVargas, [](Bench& b) { CheckPageCommand(b, 0, 3); }},
    {kCmdZoom,
     [](Bench& b) {
       const int step = b.chart().zoom;
       QVERIFY(b.run());
       QCOMPARE(b.chart().zoom, NextZoomStep(step));
       QCOMPARE(b.window.activeView()->scale(), ZoomScale(NextZoomStep(step)));
       QCOMPARE(b.window.statusBar()->currentMessage(),
                ZoomStatusText(ZoomScale(NextZoomStep(step))));
       // The step stays in the chart: the setting is left alone.
       QCOMPARE(b.state.store->ReadInt("Zoom"), std::optional<int>());
       QVERIFY(!b.document().isModified());
     }},
    {kCmdZoomToWindow,
     [](Bench& b) {
       const int step = b.chart().zoom;
       QVERIFY(b.run());
       ChartView& view = *b.window.activeView();
       QVERIFY(view.fitsWindow());
       const QSize page = view.pageExtent(), client = view.viewport()->size();
       QVERIFY(page.width() <= client.width() && page.height() <= client.height());
       QVERIFY(page.width() >= client.width() - 2 || page.height() >= client.height() - 2);
       QCOMPARE(b.window.statusBar()->currentMessage(), ZoomStatusText(view.scale()));
       QCOMPARE(b.chart().zoom, step);
       QVERIFY(!b.document().isModified());
     }},
    {kCmdToggleToolBar,
     [](Bench& b) {
       QVERIFY(b.run());
       QVERIFY(b.window.findChild<QToolBar*>()->isHidden());
       QVERIFY(!b.window.action(kCmdToggleToolBar)->isChecked());
     }},
    {kCmdToggleStatusBar,
     [](Bench& b) {
       QVERIFY(b.run());
       QVERIFY(b.window.statusBar()->isHidden());
       QVERIFY(!b.window.action(kCmdToggleStatusBar)->isChecked());
     }},
    {kCmdNewWindow,
     [](Bench& b) {
       QVERIFY(b.run());
       const QList<CChildFrame*> windows = b.window.childWindows();
       QCOMPARE(windows.size(), 2);
       QCOMPARE(b.window.documents().size(), 1);
       QCOMPARE(&windows[1]->view()->document(), &windows[0]->view()->document());
       QCOMPARE(b.window.mdiArea()->currentSubWindow(), windows[1]);
     }},
    {kCmdCascade, [](Bench& b) { CheckArrangement(b); }},
    {kCmdTile, [](Bench& b) { CheckArrangement(b); }},
    {kCmdArrangeIcons,
     [](Bench& b) {
       b.window.runCommand(kCmdNewWindow);
       b.window.runCommand(kCmdTile);
       const QList<CChildFrame*> windows = b.window.childWindows();
       for (CChildFrame* w : windows) w->showMinimized();
       for (CChildFrame* w : windows) QVERIFY(w->isMinimized());
       windows[0]->move(40, 40);
       QVERIFY(b.run());
       const int bottom = b.window.mdiArea()->viewport()->height();
       for (CChildFrame* w : windows) QCOMPARE(w->geometry().bottom() + 1, bottom);
     }},
    {kCmdHelpTopics, CheckHelpContents},
    {kCmdHelp, CheckHelpContents},
    {kCmdContextHelp, CheckHelpLegend},  // a chart is shown: what its pages mean
    {kCmdHelpLegend, CheckHelpLegend},
    {kCmdAbout,
     [](Bench& b) {
       QVERIFY(b.run());
       QCOMPARE(b.dialogs.abouts, 1);
     }},
    {kCmdNextPane, CheckOtherChartWindow},
    {kCmdPreviousPane, CheckOtherChartWindow},
};
// clang-format on

// Cascade and tile on two windows of one chart and a second chart: no
// window stays maximised, and each keeps a size a chart can be read in.
void CheckArrangement(Bench& b) {
  b.window.runCommand(kCmdNewWindow);
  b.window.runCommand(kCmdNewChart);
  QVERIFY(b.run());
  const QList<CChildFrame*> windows = b.window.childWindows();
  QCOMPARE(windows.size(), 3);
  const QSize area = b.window.mdiArea()->viewport()->size();
  for (CChildFrame* w : windows) {
    QVERIFY(!w->isMaximized());
    QVERIFY2(
        w->width() >= area.width() / 3 && w->height() >= area.height() / 3,
        qPrintable(
            QStringLiteral("%1x%2 in %3x%4").arg(w->width()).arg(w->height()).arg(area.width()).arg(area.height())));
  }
  QVERIFY(windows[0]->pos() != windows[1]->pos());
  QVERIFY(windows[1]->pos() != windows[2]->pos());
}

// Without a chart: what each command of the short menu does. A command not
// listed here must not be reachable, and must do nothing when run.
// clang-format off
const std::map<int, Check> kWithoutChart = {
    {kCmdNewChart,
     [](Bench& b) {
       QVERIFY(b.run());
       QCOMPARE(b.window.documents().size(), 1);
       QCOMPARE(b.document().title(), QStringLiteral("TK1"));
     }},
    {kCmdOpen,
     [](Bench& b) {
       CTKDoc chart;
       NewChart(chart, *b.state.store, *b.state.clock);
       b.dialogs.fileToOpen = b.file("open.ast");
       QVERIFY(!SaveChartFile(QFile::encodeName(b.dialogs.fileToOpen).toStdString(), chart));
       QVERIFY(b.run());
       QCOMPARE(b.window.documents().size(), 1);
       QCOMPARE(b.document().path(), b.dialogs.fileToOpen);
     }},
    {kCmdPrintSetup, kWithChart.at(kCmdPrintSetup)},
    {kCmdExit, kWithChart.at(kCmdExit)},
    {kCmdToggleToolBar, kWithChart.at(kCmdToggleToolBar)},
    {kCmdToggleStatusBar, kWithChart.at(kCmdToggleStatusBar)},
    {kCmdHelpTopics, kWithChart.at(kCmdHelpTopics)},
    {kCmdHelp, kWithChart.at(kCmdHelp)},
    {kCmdContextHelp, CheckHelpContents},
    {kCmdHelpLegend, kWithChart.at(kCmdHelpLegend)},
    {kCmdAbout, kWithChart.at(kCmdAbout)},
};
// clang-format on

// One row per command and per way of reaching it: its menu item, its
// toolbar button, each of its keys; a command with none of them (printing
// without the dialog) through its action.
void AddRouteRows() {
  QTest::addColumn<int>("id");
  QTest::addColumn<int>("route");
  QTest::addColumn<int>("key");
  for (const CommandInfo& command : Commands()) {
    if (!command.handled) continue;
    auto add = [&command](Route route, int key) {
      const QByteArray tag = QByteArray::number(command.id) + ' ' + RouteName(route) +
                             (route == Route::Key ? ' ' + QByteArray::number(key) : QByteArray());
      QTest::newRow(tag.constData()) << command.id << static_cast<int>(route) << key;
    };
    const bool inMenu = command.menu != MenuId::None;
    if (inMenu) add(Route::Menu, 0);
    if (command.onToolbar) add(Route::Toolbar, 0);
    int keys = 0;
    for (std::size_t k = 0; k < command.keys.size(); ++k) {
      if (!command.keys[k].empty()) {
        add(Route::Key, static_cast<int>(k));
        ++keys;
      }
    }
    if (!inMenu && !command.onToolbar && keys == 0) add(Route::Action, 0);
  }
}

}  // namespace

class EveryCommandTest : public QObject {
  Q_OBJECT

  ProgramState state_;
  FakeDialogs dialogs_;
  std::unique_ptr<CMainFrame> window_;
  QTemporaryDir dir_;

  Bench bench(int id, Route route, int key) {
    CMainFrame* window = window_.get();
    return Bench{*window_, dialogs_, state_, dir_.path(),
                 [window, id, route, key] { return Reach(*window, id, route, key); }};
  }

 private slots:
  void init() {
    state_ = MemoryProgramState();
    dialogs_ = FakeDialogs();
    QDir(dir_.path()).removeRecursively();
    QDir().mkpath(dir_.path());
  }
  void cleanup() { window_.reset(); }

  void everyCommandOfTheTableHasItsCheck() {
    for (const CommandInfo& command : Commands()) {
      const int id = command.id;
      if (!command.handled) continue;
      const bool checked = kWithChart.count(id) > 0 || FindReportMark(id);
      QVERIFY2(checked, qPrintable(QStringLiteral("command %1 is not checked").arg(id)));
    }
    // The clipboard keys are left to the widget with the focus (the text
    // window's text area): the main window claims none of them.
    window_ = StartMainWindow(state_, dialogs_, {});
    for (QAction* a : window_->findChildren<QAction*>()) {
      for (const char* key : {"Ctrl+C", "Ctrl+X", "Ctrl+V", "Ctrl+Ins", "Shift+Del", "Shift+Ins"}) {
        QVERIFY2(!a->shortcuts().contains(QKeySequence(QLatin1String(key))), key);
      }
    }
  }

  void withAChartEveryCommandReachesItsHandler_data() { AddRouteRows(); }
  void withAChartEveryCommandReachesItsHandler() {
    QFETCH(int, id);
    QFETCH(int, route);
    QFETCH(int, key);
    window_ = StartMainWindow(state_, dialogs_, {});
    QVERIFY(Activate(*window_));
    Bench b = bench(id, static_cast<Route>(route), key);
    if (FindReportMark(id)) {
      CheckReport(b, id);
    } else {
      const auto check = kWithChart.find(id);
      QVERIFY2(check != kWithChart.end(), "no check for this command");
      check->second(b);
    }
  }

  void withoutAChartOnlyTheShortMenuActs_data() { AddRouteRows(); }
  void withoutAChartOnlyTheShortMenuActs() {
    QFETCH(int, id);
    QFETCH(int, route);
    QFETCH(int, key);
    window_ = std::make_unique<CMainFrame>(state_, dialogs_);
    QVERIFY(Activate(*window_));
    Bench b = bench(id, static_cast<Route>(route), key);
    const auto check = kWithoutChart.find(id);
    if (check != kWithoutChart.end()) {
      check->second(b);
      return;
    }
    // Not offered: the click cannot happen, the key does nothing, and the
    // command run all the same changes nothing.
    const Trace before = TraceOf(*window_, dialogs_);
    if (static_cast<Route>(route) == Route::Key) {
      QVERIFY(b.run());
    } else {
      QVERIFY(!b.run() || static_cast<Route>(route) == Route::Action);
    }
    window_->runCommand(id);
    QCOMPARE(TraceOf(*window_, dialogs_), before);
  }

  void compatibilityTakesTheBufferedChartAsThePartner() {
    // Two charts open: a man born in 1980 and a woman born in 1985. The
    // man's chart goes into the buffer and becomes the woman's transit.
    window_ = StartMainWindow(state_, dialogs_, {});
    QVERIFY(Activate(*window_));
    auto enter = [this](int sex, const char* year) {
      dialogs_.chartDialog = [sex, year](ChartEntryForm form) {
        form.sex = sex;
        form.moment.year = year;
        return std::optional<ChartEntryForm>(form);
      };
      MenuItem(*window_, kCmdEditChart)->trigger();
    };
    enter(1, "1980");
    const CTKDoc man = window_->activeDocument()->record();
    MenuItem(*window_, kCmdCopyToBuffer)->trigger();
    MenuItem(*window_, kCmdNewChart)->trigger();
    enter(2, "1985");
    MenuItem(*window_, kCmdTransitFromBuffer)->trigger();
    const CTKDoc& woman = window_->activeDocument()->record();
    QCOMPARE(woman.transitMoment.year, 1980);

    MenuItem(*window_, kCmdCompatibility)->trigger();
    QCOMPARE(dialogs_.reports.size(), std::size_t(1));
    const std::string& report = dialogs_.reports[0];
    QVERIFY(report == CompatibilityReport(woman));
    QVERIFY(Contains(report, FormatBirthDateTime(man).c_str()));
    QVERIFY(Contains(report, FormatBirthDateTime(woman).c_str()));
  }

  void theTitleNamesTheActiveChartOnce() {
    // The chart windows are maximised, tiled, maximised again: the title
    // names the active chart once, with the mark of a changed chart.
    window_ = StartMainWindow(state_, dialogs_, {});
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - TK1[*]"));
    dialogs_.fileToSave = dir_.filePath(QStringLiteral("named.ast"));
    window_->runCommand(kCmdSave);
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - named.ast[*]"));
    window_->runCommand(kCmdNewChart);
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - TK2[*]"));
    window_->runCommand(kCmdTile);
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - TK2[*]"));
    window_->mdiArea()->activatePreviousSubWindow();
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - named.ast[*]"));
    window_->mdiArea()->currentSubWindow()->showMaximized();
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - named.ast[*]"));
    window_->runCommand(kCmdCurrentTransit);
    QVERIFY(window_->isWindowModified());
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - named.ast[*]"));
    dialogs_.saveAnswer = SaveAnswer::Discard;
    window_->runCommand(kCmdClose);
    QTRY_COMPARE(window_->documents().size(), 1);
    QCOMPARE(TitleAfterProgramName(*window_), QStringLiteral(" - TK2[*]"));
    QVERIFY(!window_->isWindowModified());
    window_->runCommand(kCmdClose);
    QTRY_VERIFY(window_->documents().isEmpty());
    QCOMPARE(TitleAfterProgramName(*window_), QString());
  }

  void untitledChartsAreNumberedInTurn() {
    // Opened files take no number: the charts made new are TK1, TK2, ...
    CTKDoc chart;
    NewChart(chart, *state_.store, *state_.clock);
    const QString file = dir_.filePath(QStringLiteral("opened.ast"));
    QVERIFY(!SaveChartFile(QFile::encodeName(file).toStdString(), chart));
    window_ = StartMainWindow(state_, dialogs_, {file});
    window_->runCommand(kCmdNewChart);
    QCOMPARE(window_->activeDocument()->title(), QStringLiteral("TK1"));
    window_->runCommand(kCmdNewChart);
    QCOMPARE(window_->activeDocument()->title(), QStringLiteral("TK2"));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::EveryCommandTest)
#include "every_command_test.moc"
