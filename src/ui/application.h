// The start-up of the desktop program (the application object): the
// settings, the main window, the chart named on the command line or a new
// chart, then the window is shown.
#pragma once

#include <QStringList>

#include <memory>

class QApplication;

namespace tarkon {

class CMainFrame;
class ShellDialogs;
struct ProgramState;

// Creates the main window on `state` and processes the command line: no
// file makes a new chart, each file given is opened as a chart (one that
// cannot be opened is reported and skipped); then shows the window.
std::unique_ptr<CMainFrame> StartMainWindow(ProgramState& state, ShellDialogs& dialogs, const QStringList& files);

// The whole program: Qt's own translations of the standard dialogs, the
// command line ("tarkon [FILE.ast]"), the settings store, the main window
// and the event loop. Returns the exit status.
int RunTarkon(QApplication& app);

}  // namespace tarkon
