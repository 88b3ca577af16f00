// The main window: the menus, toolbar and accelerators of the command table,
// the status bar, and the chart windows inside it. Every command of the
// table arrives at runCommand and goes on to the code that handles it.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPrinter>

#include "chart/chart_record.h"
#include "ui/program_state.h"
#include "ui/shell_dialogs.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tarkon {

class CChildFrame;
class ChartDocument;
class ChartView;
class StatusPanes;
struct TransitCommandResult;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  CMainFrame(ProgramState& state, ShellDialogs& dialogs, QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Runs command `id` of the command table on the active chart.
  void runCommand(int id);
  // The action of command `id` (menus, toolbar and accelerators share it).
  QAction* action(int id) const;

  // "&Новая Карта": a new chart of the present moment at the main place.
  ChartDocument* newChart();
  // Opens a chart file in a window of its own, or activates the window that
  // shows it already. On failure the error is shown and nothing is opened.
  ChartDocument* openChart(const QString& path);

  ChartView* activeView() const;
  ChartDocument* activeDocument() const;
  QList<ChartDocument*> documents() const { return documents_; }
  QList<CChildFrame*> childWindows() const;
  QMdiArea* mdiArea() const { return mdi_; }

  // The chart status pane: the text is kept and the pane resized to it.
  void showChartStatus(const QString& text);
  QString chartStatus() const;
  QLabel* chartStatusPane() const;

  const QStringList& recentFiles() const { return state_.recentFiles; }
  QPrinter& printer() { return printer_; }

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Building the window.
  void createActions();
  void createMenus();
  void createToolBar();
  void rebuildRecentFilesMenu();
  void rebuildWindowList();

  // The commands, the title and the window list after the active chart
  // window changed (another one activated, one opened or closed).
  void activeChartChanged();
  // The states of the commands after every change of the active chart or the buffer.
  void updateCommands();
  void updateTitle();
  QString titleForActiveChart() const;

  // Documents and their windows.
  ChartDocument* addDocument(CTKDoc record, const QString& path);
  CChildFrame* addView(ChartDocument& document);
  QList<CChildFrame*> windowsOf(const ChartDocument& document) const;
  void updateCaptions(const ChartDocument& document);
  bool mayCloseWindow(CChildFrame& window);
  void windowClosed(CChildFrame* window);
  void documentClosed(ChartDocument* document);

  // The windows' places kept between runs (window_placement.h).
  void restoreMainWindowPlacement();
  void showChartWindow(CChildFrame& window);
  void saveChartWindowPlacement(const CChildFrame& window);

  // The file commands.
  bool saveChart(ChartDocument& document, bool chooseName);
  // The file Save As offers for a chart without one: the person's name, in
  // the folder of the last chart opened or saved.
  QString suggestedFileFor(const ChartDocument& document) const;
  bool askToSaveIfModified(ChartDocument& document);
  bool closeChart(ChartDocument& document);
  void openChartFromDialog();
  void noteRecentFile(const QString& path);

  // The chart commands.
  void editChart(ChartDocument& document);
  void editTransit(ChartDocument& document);
  void applyTransitResult(ChartDocument& document, const TransitCommandResult& result);
  void showReport(int id, ChartDocument& document);
  void printPage(ChartView& view, bool withDialog);
  void previewPage(ChartView& view);
  void arrangeMinimisedWindows();

  ProgramState& state_;
  ShellDialogs& dialogs_;
  QMdiArea* mdi_ = nullptr;
  QHash<int, QAction*> actions_;
  QHash<int, QAction*> toolbarActions_;  // the toolbar's twins of the menu actions, without keys
  QToolBar* toolBar_ = nullptr;
  QHash<int, QMenu*> menus_;
  QMenu* recentMenu_ = nullptr;
  QMenu* windowMenu_ = nullptr;
  QList<QAction*> windowListActions_;
  QList<ChartDocument*> documents_;
  QHash<ChartDocument*, QList<CChildFrame*>> windows_;  // each chart's windows, in opening order
  StatusPanes* panes_ = nullptr;                        // owned by the status bar
  QPrinter printer_;
  int untitledCount_ = 0;
  bool exiting_ = false;  // the chart windows are closing with the program
};

}  // namespace tarkon
