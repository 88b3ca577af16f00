// What the shell's tests share: the program's state over an in-memory
// settings store and a stopped clock, answers to every question the shell
// asks in place of its windows, and a main window made active so that its
// accelerators work.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_file.h"
#include "document/chart_file_io.h"
#include "document/settings_store.h"
#include "support/fixed_clock.h"
#include "ui/application.h"
#include "ui/main_window.h"
#include "ui/program_state.h"
#include "ui/shell_dialogs.h"

namespace tarkon::test {

// 20.12.2026 18:05:07 local time, a Sunday.
inline std::unique_ptr<Clock> StoppedClock() {
  return std::make_unique<FixedClock>(1797753907, LocalTime(2026, 12, 20, 18, 5, 7, 0));
}

inline InterpretationLibrary TestLibrary() { return InterpretationLibrary{TARKON_INT_DIR}; }

// The settings the program keeps between runs, emptied: the sixteen values
// and the recent-file list.
inline void ClearProgramSettings() {
  QSettings settings(QStringLiteral("Tarkon - VA Expert System"), QStringLiteral("Tarkon - VA Expert System"));
  settings.clear();
  settings.sync();
}

// A fresh program over an empty in-memory store.
inline ProgramState MemoryProgramState(std::unique_ptr<SettingsStore> store = std::make_unique<MemorySettingsStore>()) {
  ClearProgramSettings();
  return LoadProgramState(std::move(store), StoppedClock(), TestLibrary());
}

// A chart file read back as the program opens it (derived fields computed).
inline CTKDoc LoadSavedChart(const QString& file) {
  CTKDoc chart;
  std::string error;
  MemorySettingsStore settings;
  if (!LoadChartFile(QFile::encodeName(file).toStdString(), chart, settings, error)) qWarning("%s", error.c_str());
  return chart;
}

// Answers in place of the shell's windows; every question is recorded.
class FakeDialogs final : public ShellDialogs {
 public:
  SaveAnswer saveAnswer = SaveAnswer::Cancel;
  QStringList askedToSave;
  QString fileToOpen;
  QString fileToSave;
  QStringList suggestedSaveNames;
  QStringList errors;
  QStringList informations;
  std::vector<std::string> reports;
  bool reportClosedWithOk = false;
  // The chart dialog: changes the form and answers OK, or nothing for "Выход".
  std::function<std::optional<ChartEntryForm>(ChartEntryForm)> chartDialog = [](ChartEntryForm) {
    return std::optional<ChartEntryForm>();
  };
  // The transit dialog: changes the form and says how it was closed.
  std::function<TransitDialogOutcome(TransitEntryForm)> transitDialog = [](TransitEntryForm form) {
    return TransitDialogOutcome{std::move(form), DialogExit::kCancel};
  };
  bool printChosen = false;
  int printDialogs = 0;
  int previews = 0;
  int printSetups = 0;
  std::function<void(QPrinter&, const std::function<void(QPrinter&)>&)> preview;
  int abouts = 0;
  QStringList helpSections;  // the anchor of each help request

  SaveAnswer askToSave(QWidget*, const QString& chartTitle) override {
    askedToSave.append(chartTitle);
    return saveAnswer;
  }
  QString chooseFileToOpen(QWidget*) override { return fileToOpen; }
  QString chooseFileToSave(QWidget*, const QString& suggestedName) override {
    suggestedSaveNames.append(suggestedName);
    return fileToSave;
  }
  void showError(QWidget*, const QString& message) override { errors.append(message); }
  void showInformation(QWidget*, const QString& message) override { informations.append(message); }
  bool showReport(QWidget*, std::string reportBytes) override {
    reports.push_back(std::move(reportBytes));
    return reportClosedWithOk;
  }
  std::optional<ChartEntryForm> editChart(QWidget*, const ChartEntryForm& form) override { return chartDialog(form); }
  TransitDialogOutcome editTransit(QWidget*, const TransitEntryForm& form) override { return transitDialog(form); }
  bool choosePrintOptions(QWidget*, QPrinter&) override {
    ++printDialogs;
    return printChosen;
  }
  void choosePrinterSetup(QWidget*, QPrinter&) override { ++printSetups; }
  void showPrintPreview(QWidget*, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
    ++previews;
    if (preview) preview(printer, paint);
  }
  void showAbout(QWidget*) override { ++abouts; }
  void showHelp(QWidget*, const QString& section) override { helpSections.append(section); }
};

// Shows the window and makes it the active one, as the user's click would,
// so that its accelerators reach it.
inline bool Activate(QWidget& window) {
  window.show();
  QApplication::setActiveWindow(&window);
  return QTest::qWaitForWindowActive(&window);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++count;
    return false;
  }
};

}  // namespace tarkon::test
