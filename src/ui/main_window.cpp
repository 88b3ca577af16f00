// The main window's menus, toolbar, status bar, title and chart windows.
#include "ui/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QUrl>
#include <algorithm>
#include <optional>

#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_view.h"
#include "ui/child_window.h"
#include "ui/command_table.h"
#include "ui/page_printing.h"
#include "ui/program_icons.h"
#include "ui/recent_files.h"
#include "ui/status_panes.h"
#include "ui/window_placement.h"

namespace tarkon {
namespace {

constexpr QSize kMainWindowSize(865, 768);
// A chart window opens with at least this much of it inside the main window.
constexpr int kReachableChartWindow = 100;
constexpr int kToolbarIconSize = 24;

QString MainTitle() { return FromCp1251(" Таркон 7.8 :: Экспертная система по Ведической Астрологии"); }

// The local chart files among dropped items.
QStringList DroppedFiles(const QMimeData* data) {
  QStringList files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    // Remote addresses are skipped, so a mixed drop yields just its local files and a drop of web
    // links yields an empty list.
    if (url.isLocalFile()) files.append(url.toLocalFile());
  }
  return files;
}

}  // namespace

CMainFrame::CMainFrame(ProgramState& state, ShellDialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), state_(state), dialogs_(dialogs), printer_(QPrinter::HighResolution) {
  setWindowIcon(ProgramIcon());
  resize(kMainWindowSize);
  restoreMainWindowPlacement();
  setAcceptDrops(true);

  mdi_ = new QMdiArea(this);
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, &CMainFrame::activeChartChanged);

  createActions();
  createMenus();
  createToolBar();
  panes_ = new StatusPanes(*statusBar());
  showChartStatus(FromCp1251(" ТАРКОН 7.8 включён! Приятной работы! :))"));
  SetUpChartPrinter(printer_);

  updateCommands();
  updateTitle();
}

CMainFrame::~CMainFrame() {
  // The members go before the widget base, which still hides the chart
  // windows: nothing they signal may reach this window any more.
  mdi_->disconnect(this);
  for (CChildFrame* window : childWindows()) window->disconnect(this);
  for (ChartDocument* document : documents_) document->disconnect(this);
}

void CMainFrame::createActions() {
  for (const CommandInfo& command : Commands()) {
    // The recent-file list is a submenu of its own; the clipboard keys belong
    // to the widget with the focus.
    if (!command.handled || command.id == kCmdRecentFiles) continue;
    const int id = command.id;
    auto* action = new QAction(FromCp1251(command.text), this);
    action->setStatusTip(FromCp1251(StatusPrompt(command)));
    if (!ToolTip(command).empty()) action->setToolTip(FromCp1251(ToolTip(command)));
    QList<QKeySequence> keys;
    for (std::string_view key : command.keys) {
      if (!key.empty())
        keys.append(
            QKeySequence(QString::fromLatin1(key.data(), static_cast<int>(key.size())), QKeySequence::PortableText));
    }
    action->setShortcuts(keys);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    // Accelerators without a menu item still need a home in the window.
    if (command.menu == MenuId::None) addAction(action);
    actions_.insert(id, action);

    if (command.onToolbar) {
      // The button is a second action without keys: two actions in one window with the same
      // shortcut make it ambiguous, and Qt then triggers neither.
      auto* button = new QAction(CommandIcon(id), FromCp1251(ToolTip(command)), this);
      button->setToolTip(action->toolTip());
      button->setStatusTip(action->statusTip());
      button->setData(id);
      connect(button, &QAction::triggered, this, [this, id] { runCommand(id); });
      toolbarActions_.insert(id, button);
    }
  }
  for (int id : {kCmdToggleToolBar, kCmdToggleStatusBar}) {
    // Both marks start set to match the bars, and runCommand later copies the mark to the bar. The
    // lookup by operator[] yields a null pointer for an id createActions skipped, so these two
    // commands must stay handled entries of the table.
    actions_[id]->setCheckable(true);
    actions_[id]->setChecked(true);
  }
}

// Walks the command table once for each menu title, so items stand in table order under their own
// menu. createActions must have filled actions_ before, and the table must list kCmdRecentFiles
// under one of the titles, since rebuildRecentFilesMenu uses the submenu made for it.
void CMainFrame::createMenus() {
  for (const MenuTitle& title : MenuTitles()) {
    QMenu* menu = menuBar()->addMenu(FromCp1251(title.title));
    menus_.insert(static_cast<int>(title.menu), menu);
    for (const CommandInfo& command : Commands()) {
      if (command.menu != title.menu) continue;
      if (command.separatorBefore) menu->addSeparator();
      if (command.id == kCmdRecentFiles) {
        recentMenu_ = menu->addMenu(FromCp1251(command.text));
        recentMenu_->menuAction()->setStatusTip(FromCp1251(StatusPrompt(command)));
        continue;
      }
      menu->addAction(actions_.value(command.id));
    }
  }
  windowMenu_ = menus_.value(static_cast<int>(MenuId::Window));
  // Divides the fixed window commands from the open windows that rebuildWindowList appends below
  // them.
  windowMenu_->addSeparator();
  rebuildRecentFilesMenu();
}

void CMainFrame::createToolBar() {
  toolBar_ = addToolBar(FromCp1251("Панель инструментов"));
  toolBar_->setObjectName(QStringLiteral("toolBar"));
  toolBar_->setIconSize(QSize(kToolbarIconSize, kToolbarIconSize));
  for (int id : ToolbarButtons()) {
    // An id of 0 stands for a gap between buttons.
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(toolbarActions_.value(id));
    }
  }
  // Hiding the toolbar by its own context menu keeps the menu's check mark true.
  connect(toolBar_, &QToolBar::visibilityChanged, actions_.value(kCmdToggleToolBar), &QAction::setChecked);
}

void CMainFrame::rebuildRecentFilesMenu() {
  recentMenu_->clear();
  const QString prompt = recentMenu_->menuAction()->statusTip();
  for (int i = 0; i < state_.recentFiles.size(); ++i) {
    // The entry keeps its own copy of the path, because openChart can replace the recent list and
    // rebuild this menu while the entry's signal is still being handled.
    const QString file = state_.recentFiles[i];
    QAction* entry = recentMenu_->addAction(RecentFileMenuText(i, file));
    entry->setStatusTip(prompt);
    connect(entry, &QAction::triggered, this, [this, file] { openChart(file); });
  }
  recentMenu_->setEnabled(!state_.recentFiles.isEmpty());
}

void CMainFrame::rebuildWindowList() {
  for (QAction* a : windowListActions_) {
    windowMenu_->removeAction(a);
    // Choosing an entry activates a window, which can lead through activeChartChanged back to this
    // method while that entry is still emitting its signal. Deleting it later keeps it alive until
    // the signal has been handled.
    a->deleteLater();
  }
  windowListActions_.clear();
  const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    // A hidden window is left out but still uses up its number: with the second of three windows
    // hidden, the entries are numbered 1 and 3.
    if (!window->isVisible() && !window->isMinimized()) continue;
    QString caption = window->windowTitle();
    // Qt resolves the "[*]" mark in window titles but not in menu texts, so it is replaced by
    // hand: "TK1[*]" becomes "TK1*" for a modified chart and "TK1" otherwise.
    caption.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    // The caption is filled in last, so that a percent sign in a file name is not taken for a
    // place marker.
    QAction* entry = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(caption));
    entry->setCheckable(true);
    entry->setChecked(window == mdi_->currentSubWindow());
    connect(entry, &QAction::triggered, this, [this, window] { mdi_->setActiveSubWindow(window); });
    windowListActions_.append(entry);
  }
}

void CMainFrame::activeChartChanged() {
  updateCommands();
  updateTitle();
  rebuildWindowList();
}

// Decides separately whether a command is offered and whether it can be used. With a chart open
// and an empty buffer, kCmdTransitFromBuffer stays visible but disabled; kCmdClose is disabled
// without a chart even if the table offers it there.
void CMainFrame::updateCommands() {
  const bool chartOpen = activeView() != nullptr;
  const bool bufferFilled = IsTransitFromBufferAvailable(state_.buffer);
  for (const CommandInfo& command : Commands()) {
    QAction* action = actions_.value(command.id);
    if (!action) continue;
    // Without a chart the short menu is shown: the chart's items are absent
    // and their keys do nothing.
    const bool offered = chartOpen || command.withoutChart;
    bool enabled = offered;
    if (command.id == kCmdClose) enabled = chartOpen;
    if (command.id == kCmdTransitFromBuffer) enabled = chartOpen && bufferFilled;
    action->setVisible(offered);
    action->setEnabled(enabled);
    if (QAction* button = toolbarActions_.value(command.id)) button->setEnabled(enabled);
  }
  for (MenuId menu : {MenuId::Chart, MenuId::Interpretations, MenuId::Window}) {
    menus_.value(static_cast<int>(menu))->menuAction()->setVisible(chartOpen);
  }
}

QString CMainFrame::titleForActiveChart() const {
  const ChartDocument* document = activeDocument();
  return document ? MainTitle() + QStringLiteral(" - ") + document->title() + QStringLiteral("[*]") : MainTitle();
}

void CMainFrame::updateTitle() {
  const ChartDocument* document = activeDocument();
  setWindowTitle(titleForActiveChart());
  // The flag follows the title because Qt shows the modified state in place of "[*]" and warns
  // when a window is marked modified while its title lacks that mark.
  setWindowModified(document && document->isModified());
}

void CMainFrame::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // A maximised chart window puts its own caption into the main window's
  // title (" - [TK1]") and puts back an old title when it is shown normal
  // again; the title names the active chart once, whatever its window does.
  // While a new window takes over from the active one there is a moment with
  // no active window at all: the title is left as Qt made it then (it keeps
  // the "[*]" that Qt marks a modified chart by), and the activation that
  // follows sets it right.
  if (!mdi_ || event->type() != QEvent::WindowTitleChange) return;
  const bool betweenWindows = activeView() == nullptr && !mdi_->subWindowList().isEmpty();
  if (!betweenWindows && windowTitle() != titleForActiveChart()) setWindowTitle(titleForActiveChart());
}

ChartView* CMainFrame::activeView() const {
  // currentSubWindow still names the chart while another program has the focus, when
  // activeSubWindow would return null.
  auto* window = qobject_cast<CChildFrame*>(mdi_->currentSubWindow());
  return window ? window->view() : nullptr;
}

ChartDocument* CMainFrame::activeDocument() const {
  ChartView* view = activeView();
  return view ? &view->document() : nullptr;
}

QList<CChildFrame*> CMainFrame::childWindows() const {
  QList<CChildFrame*> all;
  // Going through documents_ gives a fixed order, which the hash lacks. The result is a copy, so
  // closeEvent can close windows from it while windowClosed edits the stored lists.
  for (ChartDocument* document : documents_) all += windows_.value(document);
  return all;
}

void CMainFrame::showChartStatus(const QString& text) { panes_->showChartStatus(text); }

QString CMainFrame::chartStatus() const { return panes_->chartStatus(); }

QLabel* CMainFrame::chartStatusPane() const { return panes_->chartStatusPane(); }

// Creates the document as a child of this window and lists it, but opens no window. The caller
// must follow with addView, because openChart takes the first window of a listed document without
// checking that there is one. The path is set before titleChanged is connected, so setting it
// cannot start a caption update here.
ChartDocument* CMainFrame::addDocument(CTKDoc record, const QString& path) {
  // Only a chart made new takes a caption number: "TK1", "TK2", ... in turn.
  const QString untitledName = path.isEmpty() ? QStringLiteral("TK%1").arg(++untitledCount_) : QString();
  auto* document = new ChartDocument(std::move(record), untitledName, this);
  if (!path.isEmpty()) document->setPath(QFileInfo(path).absoluteFilePath());
  documents_.append(document);
  connect(document, &ChartDocument::titleChanged, this, [this, document] {
    updateCaptions(*document);
    updateTitle();
    rebuildWindowList();
  });
  return document;
}

CChildFrame* CMainFrame::addView(ChartDocument& document) {
  auto* view = new ChartView(document, *state_.clock);
  auto* window = new CChildFrame(view, [this](CChildFrame& w) { return mayCloseWindow(w); });
  window->setWindowIcon(ProgramIcon());
  connect(window, &CChildFrame::closed, this, &CMainFrame::windowClosed);
  windows_[&document].append(window);
  mdi_->addSubWindow(window);
  updateCaptions(document);
  showChartWindow(*window);
  mdi_->setActiveSubWindow(window);
  view->setFocus();
  activeChartChanged();
  return window;
}

QList<CChildFrame*> CMainFrame::windowsOf(const ChartDocument& document) const {
  // The cast only matches the key type of the hash; the pointer is used for the lookup alone. A
  // chart without windows gives an empty list.
  return windows_.value(const_cast<ChartDocument*>(&document));
}

void CMainFrame::updateCaptions(const ChartDocument& document) {
  const QList<CChildFrame*> windows = windowsOf(document);
  for (int i = 0; i < windows.size(); ++i) {
    QString caption = document.title();
    // Several windows on one chart are told apart by number: "TK1:1", "TK1:2".
    if (windows.size() > 1) caption += QStringLiteral(":%1").arg(i + 1);
    windows[i]->setWindowTitle(caption + QStringLiteral("[*]"));
    windows[i]->setWindowModified(document.isModified());
  }
}

bool CMainFrame::mayCloseWindow(CChildFrame& window) {
  ChartDocument& document = window.view()->document();
  // While another window shows the chart, closing this one loses nothing, so the question is left
  // to the last window.
  if (windowsOf(document).size() > 1) return true;
  return askToSaveIfModified(document);
}

void CMainFrame::windowClosed(CChildFrame* window) {
  if (!exiting_) saveChartWindowPlacement(*window);
  ChartDocument* document = &window->view()->document();
  QList<CChildFrame*>& windows = windows_[document];
  windows.removeAll(window);
  if (windows.isEmpty()) {
    documentClosed(document);
  } else {
    updateCaptions(*document);
  }
  activeChartChanged();
}

void CMainFrame::documentClosed(ChartDocument* document) {
  // The pointer leaves both collections at once, so childWindows and openChart no longer find a
  // document that is waiting to be deleted.
  windows_.remove(document);
  documents_.removeAll(document);
  // Its views go with their windows, which are deleted later; so is it.
  document->deleteLater();
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Each modified chart is asked about in turn; "Отмена" keeps the program running.
  for (ChartDocument* document : QList<ChartDocument*>(documents_)) {
    if (!askToSaveIfModified(*document)) {
      event->ignore();
      return;
    }
  }
  SaveWindowPlacement(*state_.store, kMainWindowName,
                      {isMaximized() || isFullScreen() ? normalGeometry() : geometry(), isMaximized()});
  if (auto* active = qobject_cast<CChildFrame*>(mdi_->currentSubWindow())) saveChartWindowPlacement(*active);
  exiting_ = true;
  for (CChildFrame* window : childWindows()) window->closeWithoutAsking();
  SaveRecentFiles(state_.recentFiles);
  event->accept();
}

void CMainFrame::restoreMainWindowPlacement() {
  const std::optional<WindowPlacement> saved = LoadWindowPlacement(*state_.store, kMainWindowName);
  if (!saved) return;
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
  // Off every screen the window opens where the window system puts a new one.
  if (const std::optional<QRect> placed = PlaceOnScreens(saved->normal, screens)) {
    setGeometry(*placed);
  } else {
    resize(saved->normal.size().boundedTo(QGuiApplication::primaryScreen()->availableSize()));
  }
  if (saved->maximised) setWindowState(windowState() | Qt::WindowMaximized);
}

void CMainFrame::showChartWindow(CChildFrame& window) {
  const std::optional<WindowPlacement> saved = LoadWindowPlacement(*state_.store, kChartWindowName);
  if (!saved || saved->maximised) {
    window.resize(CChildFrame::kCreatedSize);
    window.showMaximized();
    return;
  }
  // Within the main window's area: the chart area scrolls to anything inside it.
  const QSize area = size();
  const QPoint topLeft(std::clamp(saved->normal.x(), 0, std::max(0, area.width() - kReachableChartWindow)),
                       std::clamp(saved->normal.y(), 0, std::max(0, area.height() - kReachableChartWindow)));
  window.setGeometry(QRect(topLeft, saved->normal.size()));
  window.show();
}

void CMainFrame::saveChartWindowPlacement(const CChildFrame& window) {
  SaveWindowPlacement(*state_.store, kChartWindowName, {window.normalPlace(), window.isMaximized()});
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QStringList files = DroppedFiles(event->mimeData());
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  // A file that fails to load shows its own error and the loop goes on with the next one.
  for (const QString& file : files) openChart(file);
}

}  // namespace tarkon
