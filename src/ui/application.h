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

// What the program sets up once its application object exists: numbers
// written and read in the C locale whatever the user's (Qt has just taken
// the user's locale), its names, and Qt's Russian texts for the standard
// file, print and message windows.
void PrepareProgram(QApplication& app);

// The whole program: PrepareProgram, the command line ("tarkon
// [FILE.ast]"), the settings store, the main window and the event loop.
// Returns the exit status.
int RunTarkon(QApplication& app);

}  // namespace tarkon
