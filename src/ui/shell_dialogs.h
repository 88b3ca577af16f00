// Everything the shell asks of the user through a window of its own: the
// file dialogs, the save question, messages, the text window, the chart and
// transit dialogs, the print dialogs, the About box and the help. The program uses the
// standard ones; a test puts in answers of its own.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/chart_entry.h"
#include "document/transit_commands.h"
#include "document/transit_entry.h"

class QPrinter;
class QWidget;

namespace tarkon {

enum class SaveAnswer { Save, Discard, Cancel };

struct TransitDialogOutcome {
  TransitEntryForm form;
  DialogExit exit = DialogExit::kCancel;
};

class ShellDialogs {
 public:
  virtual ~ShellDialogs() = default;

  // Closing a modified chart: save it, drop the changes, or keep it open.
  virtual SaveAnswer askToSave(QWidget* parent, const QString& chartTitle) = 0;
  // A chart file to open or to save as; empty when cancelled.
  virtual QString chooseFileToOpen(QWidget* parent) = 0;
  virtual QString chooseFileToSave(QWidget* parent, const QString& suggestedName) = 0;
  virtual void showError(QWidget* parent, const QString& message) = 0;
  virtual void showInformation(QWidget* parent, const QString& message) = 0;

  // The text window with a report; true when it was closed with "OK".
  virtual bool showReport(QWidget* parent, std::string reportBytes) = 0;
  // The chart dialog; the edited form after "OK", nothing after "Выход".
  virtual std::optional<ChartEntryForm> editChart(QWidget* parent, const ChartEntryForm& form) = 0;
  // The transit dialog: the form as it was left and how it was closed.
  virtual TransitDialogOutcome editTransit(QWidget* parent, const TransitEntryForm& form) = 0;

  // The print dialog on `printer`; true when the user chose to print.
  virtual bool choosePrintOptions(QWidget* parent, QPrinter& printer) = 0;
  // The printer and paper settings ("Установки печати").
  virtual void choosePrinterSetup(QWidget* parent, QPrinter& printer) = 0;
  // The print preview of what `paint` prints.
  virtual void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) = 0;
  virtual void showAbout(QWidget* parent) = 0;
  // The help window at `section`, an anchor of the help page (empty: its
  // contents); it stays open beside the main window.
  virtual void showHelp(QWidget* parent, const QString& section) = 0;
};

// The program's own windows for all of them.
std::unique_ptr<ShellDialogs> MakeStandardDialogs();

}  // namespace tarkon
