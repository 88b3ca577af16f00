// What each command of the command table does: the file commands, data
// entry and transits, the reports, the pages and zoom of the chart view,
// printing, and the window and help commands.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "astro/astro_context.h"
#include "chart/chart_file.h"
#include "document/chart_entry.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "document/transit_commands.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_file_name.h"
#include "ui/chart_view.h"
#include "ui/child_window.h"
#include "ui/command_table.h"
#include "ui/file_messages.h"
#include "ui/help_window.h"
#include "ui/main_window.h"
#include "ui/page_printing.h"
#include "ui/recent_files.h"
#include "ui/report_commands.h"
#include "ui/status_panes.h"

namespace tarkon {
namespace {

// A path as the file functions of the core take it: the bytes of the file system.
std::string FileSystemPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

// Works in two stages: the first switch takes the commands that run with no chart open, the rest
// go on to the active chart. A chart command that arrives with no active chart, or an id neither
// switch knows, does nothing.
void CMainFrame::runCommand(int id) {
  ChartView* view = activeView();
  ChartDocument* document = view ? &view->document() : nullptr;

  // Commands that need no chart.
  switch (id) {
    case kCmdNewChart: newChart(); return;
    case kCmdOpen: openChartFromDialog(); return;
    case kCmdPrintSetup: dialogs_.choosePrinterSetup(this, printer_); return;
    case kCmdExit: close(); return;
    // Visibility is copied from the action's check mark, not flipped, so the mark must already
    // have its new state when the command arrives. The same holds for the status bar.
    case kCmdToggleToolBar: toolBar_->setVisible(actions_.value(id)->isChecked()); return;
    case kCmdToggleStatusBar: statusBar()->setVisible(actions_.value(id)->isChecked()); return;
    case kCmdHelpTopics:
    case kCmdHelp: dialogs_.showHelp(this, QLatin1String(kHelpContents)); return;
    // The help of what is in front: the legend of the chart pages while a
    // chart is shown.
    case kCmdContextHelp: dialogs_.showHelp(this, QLatin1String(activeView() ? kHelpLegend : kHelpContents)); return;
    case kCmdHelpLegend: dialogs_.showHelp(this, QLatin1String(kHelpLegend)); return;
    case kCmdAbout: dialogs_.showAbout(this); return;
    default: break;
  }
  // Everything below relies on this return: document is set only when view is, so both can be
  // dereferenced from here on.
  if (!document) return;

  if (IsReportCommand(id)) {
    showReport(id, *document);
    return;
  }
  CTKDoc& record = document->record();
  switch (id) {
    case kCmdClose: closeChart(*document); return;
    case kCmdSave: saveChart(*document, false); return;
    case kCmdSaveAs: saveChart(*document, true); return;
    case kCmdEditChart: editChart(*document); return;
    case kCmdEditTransit: editTransit(*document); return;
    case kCmdCurrentTransit: {
      AstroContext ctx;
      applyTransitResult(*document, CurrentTransit(record, state_.settings, *state_.clock, ctx));
      return;
    }
    case kCmdTransitFromBuffer: {
      AstroContext ctx;
      applyTransitResult(*document, TransitFromBuffer(record, state_.buffer, ctx));
      return;
    }
    // Goes through applyTransitResult like the transits, so that the command states are refreshed
    // once the buffer has changed.
    case kCmdCopyToBuffer: applyTransitResult(*document, CopyChartToBuffer(record, state_.buffer)); return;
    case kCmdPrint: printPage(*view, true); return;
    case kCmdPrintDirect: printPage(*view, false); return;
    case kCmdPrintPreview: previewPage(*view); return;
    case kCmdCircularChart: view->showMainPage(0); return;
    case kCmdSouthChart: view->showMainPage(1); return;
    case kCmdNorthChart: view->showMainPage(2); return;
    case kCmdVargas: view->showNextDivisionalPage(); return;
    case kCmdZoom: {
      // The step stays in the chart; only "Главное место" makes it the setting.
      const double scale = view->zoomIn();
      statusBar()->showMessage(ZoomStatusText(scale));
      return;
    }
    case kCmdZoomToWindow: statusBar()->showMessage(ZoomStatusText(view->zoomToWindow())); return;
    case kCmdNewWindow: addView(*document); return;
    case kCmdCascade: mdi_->cascadeSubWindows(); return;
    case kCmdTile: mdi_->tileSubWindows(); return;
    case kCmdArrangeIcons: arrangeMinimisedWindows(); return;
    case kCmdNextPane: mdi_->activateNextSubWindow(); return;
    case kCmdPreviousPane: mdi_->activatePreviousSubWindow(); return;
    default: return;
  }
}

QAction* CMainFrame::action(int id) const { return actions_.value(id); }

ChartDocument* CMainFrame::newChart() {
  CTKDoc record;
  NewChart(record, *state_.store, *state_.clock);
  state_.settings.currentChartNumber = record.chartNumber;
  // Read before the record is moved into the document; afterwards the local record no longer holds
  // a text to rely on.
  const QString status = FromCp1251(record.statusText);
  // The empty path marks a chart without a file, which makes its first Save ask for a name.
  ChartDocument* document = addDocument(std::move(record), QString());
  addView(*document);
  showChartStatus(status);
  return document;
}

ChartDocument* CMainFrame::openChart(const QString& path) {
  // The duplicate check compares path texts, so the path is made absolute first; saveChart stores
  // absolute paths for the same reason.
  const QString file = QFileInfo(path).absoluteFilePath();
  for (ChartDocument* open : documents_) {
    if (open->path() == file) {
      // One chart, one document: its window comes to the front instead.
      mdi_->setActiveSubWindow(windowsOf(*open).constFirst());
      return open;
    }
  }
  CTKDoc record;
  if (const auto failure = OpenChartFile(FileSystemPath(file), record, *state_.store)) {
    dialogs_.showError(this, ChartOpenMessage(file, *failure));
    // A file that fails to open leaves the recent list, whatever the failure was. The list is
    // saved and the menu rebuilt only if the file was in it.
    if (state_.recentFiles.contains(file)) {
      state_.recentFiles = WithoutRecentFile(state_.recentFiles, file);
      SaveRecentFiles(state_.recentFiles);
      rebuildRecentFilesMenu();
    }
    return nullptr;
  }
  const QString status = FromCp1251(record.statusText);
  ChartDocument* document = addDocument(std::move(record), file);
  addView(*document);
  noteRecentFile(file);
  showChartStatus(status);
  return document;
}

void CMainFrame::openChartFromDialog() {
  const QString file = dialogs_.chooseFileToOpen(this);
  if (!file.isEmpty()) openChart(file);
}

// True only when the file was written; a cancelled dialog and a failed write both give false,
// which keeps closeChart from closing the chart. Path and modified flag change only after the
// write, so a failure leaves the document modified under its old name.
bool CMainFrame::saveChart(ChartDocument& document, bool chooseName) {
  QString file = document.path();
  if (chooseName || file.isEmpty()) {
    file = dialogs_.chooseFileToSave(this, file.isEmpty() ? suggestedFileFor(document) : file);
    if (file.isEmpty()) return false;
  }
  const std::string path = FileSystemPath(file);
  if (const auto failure = SaveChartFile(path, document.record())) {
    dialogs_.showError(this, ChartSaveMessage(file, *failure));
    return false;
  }
  document.setPath(QFileInfo(file).absoluteFilePath());
  document.setModified(false);
  noteRecentFile(file);
  return true;
}

QString CMainFrame::suggestedFileFor(const ChartDocument& document) const {
  QString name = SuggestedChartFileName(document.record(), document.title());
  // Beside the chart opened or saved last: an astrologer keeps the charts in
  // one folder.
  if (!state_.recentFiles.isEmpty()) {
    const QDir folder = QFileInfo(state_.recentFiles.constFirst()).absoluteDir();
    // The folder may have been deleted or its disk removed since; then the bare name is offered.
    if (folder.exists()) return folder.filePath(name);
  }
  return name;
}

// True means the caller may go on: nothing to save, saved, or discarded. Discarding leaves the
// modified flag set.
bool CMainFrame::askToSaveIfModified(ChartDocument& document) {
  if (!document.isModified()) return true;
  switch (dialogs_.askToSave(this, document.title())) {
    case SaveAnswer::Save: return saveChart(document, false);
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: return false;
  }
  return false;
}

bool CMainFrame::closeChart(ChartDocument& document) {
  if (!askToSaveIfModified(document)) return false;
  // The question was asked once for the chart, so its windows close silently: a chart in three
  // windows asks once, not three times. windowsOf returns a list of its own, so the loop holds
  // even if closing a window alters windows_.
  for (CChildFrame* window : windowsOf(document)) window->closeWithoutAsking();
  return true;
}

void CMainFrame::noteRecentFile(const QString& path) {
  state_.recentFiles = WithRecentFile(state_.recentFiles, path);
  SaveRecentFiles(state_.recentFiles);
  rebuildRecentFilesMenu();
}

void CMainFrame::editChart(ChartDocument& document) {
  CTKDoc& record = document.record();
  const std::optional<ChartEntryForm> form = dialogs_.editChart(this, CopyInChart(record));
  if (!form) return;
  // The dialog edits a form, not the record; CopyBack carries the form over and may refuse it. On
  // refusal the chart is neither recomputed nor marked as modified.
  if (const std::optional<EntryError> error = CopyBack(*form, record, *state_.clock)) {
    dialogs_.showError(this, FromCp1251(error->message));
    return;
  }
  // Computed before notifyChanged, so that whatever reacts to the change finds the new results in
  // the record.
  ComputeChart(record);
  document.setModified(true);
  document.notifyChanged();
  showChartStatus(FromCp1251(record.statusText));
}

void CMainFrame::editTransit(ChartDocument& document) {
  CTKDoc& record = document.record();
  const TransitDialogOutcome outcome = dialogs_.editTransit(this, CopyInTransit(record));
  AstroContext ctx;
  // Unlike editChart, there is no early return for a cancelled dialog: the way it was left is
  // passed on as outcome.exit together with the form.
  const TransitCommandResult result =
      FinishTransitDialog(record, outcome.form, outcome.exit, state_.settings, *state_.store, ctx);
  if (result.error) {
    dialogs_.showError(this, FromCp1251(result.error->message));
    return;
  }
  applyTransitResult(document, result);
  if (!result.mainPlaceSaved.empty()) dialogs_.showInformation(this, FromCp1251Lines(result.mainPlaceSaved));
}

// The common end of the transit and buffer commands. Each part of the result counts by itself: an
// unmodified chart is not marked or redrawn, and an empty status text leaves the pane as it was.
void CMainFrame::applyTransitResult(ChartDocument& document, const TransitCommandResult& result) {
  if (result.modified) {
    document.setModified(true);
    document.notifyChanged();
  }
  if (!result.statusText.empty()) showChartStatus(FromCp1251(result.statusText));
  // The buffer may have been filled.
  updateCommands();
}

void CMainFrame::showReport(int id, ChartDocument& document) {
  // A true answer only announces a change; the chart is not marked as modified here.
  if (dialogs_.showReport(this, BuildCommandReport(id, document.record(), state_.library))) {
    document.notifyChanged();
  }
}

void CMainFrame::printPage(ChartView& view, bool withDialog) {
  // Direct printing skips the dialog and uses printer_ as it stands, with whatever an earlier
  // print or setup dialog left in it.
  if (withDialog && !dialogs_.choosePrintOptions(this, printer_)) return;
  if (!PrintChartPage(printer_, view.document().record(), view.mode(), view.creationStamp())) {
    dialogs_.showError(this, FromCp1251("Не удалось напечатать страницу: принтер не отвечает."));
  }
}

void CMainFrame::previewPage(ChartView& view) {
  const CTKDoc& record = view.document().record();
  const int mode = view.mode();
  const std::string stamp = view.creationStamp();
  // The record and the stamp are captured by reference and the stamp is a local, so the painting
  // function may be called only until showPrintPreview returns.
  dialogs_.showPrintPreview(
      this, printer_, [&record, mode, &stamp](QPrinter& printer) { PrintChartPage(printer, record, mode, stamp); });
}

void CMainFrame::arrangeMinimisedWindows() {
  // Minimised windows line up along the bottom edge, left to right, in rows
  // upwards when one row is full.
  const QSize area = mdi_->viewport()->size();
  int x = 0;
  // y is the bottom edge of the current row. In an area 800 wide and 600 high, windows of 300 x 30
  // go to (0, 570) and (300, 570); the third would end at 900, so it starts a new row at (0, 540).
  int y = area.height();
  for (QMdiSubWindow* window : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!window->isMinimized()) continue;
    const QSize size = window->size();
    // Without the x > 0 test, a window wider than the whole area would leave an empty row beneath
    // it.
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      y -= size.height();
    }
    window->move(x, y - size.height());
    x += size.width();
  }
}

}  // namespace tarkon
