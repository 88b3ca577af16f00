// The text window "Интерпретации текущей карты" that shows every report and
// interpretation: the text in a fixed-pitch font wide enough for the column
// tables, "OK", "Выход" and "В файл", which saves the report to a ".txt",
// ".htm" or ".tex" file.
//
// Use:
//   CExtInter window(std::move(reportBytes), parent);
//   if (window.exec() == QDialog::Accepted) ...;  // "OK": redraw all the chart's views
// "Выход", Esc and the close box reject and nothing more happens. The
// window changes nothing in the chart.
//
// The report is Windows-1251 with CR LF. "В файл" writes the report's own
// bytes while the text is as it came; once the user has edited it, the
// edited text converted back to Windows-1251 with CR LF line ends. There is
// no length limit: a long HTML or LaTeX report is shown and saved whole.
// A file that cannot be written is reported and the window stays open with
// its text unchanged; cancelling the save dialog does nothing. A LaTeX
// report saved as ".tex" gets the short report's title picture copied from
// the interpretation library beside it when none is there, since the
// document names it; a picture that cannot be placed is reported (the
// report itself is saved).
#pragma once

#include <QDialog>
#include <string>

#include "text/interpretation_reader.h"

class QFileDialog;
class QPlainTextEdit;
class QPushButton;

namespace tarkon {

class CExtInter : public QDialog {
  Q_OBJECT

 public:
  // `library` is where the title picture of a LaTeX report is copied from.
  explicit CExtInter(std::string reportBytes, QWidget* parent = nullptr,
                     InterpretationLibrary library = LibraryBesideExecutable());

  // The text "В файл" would save now (Windows-1251, CR LF).
  std::string text() const;

  // Writes text() to the file, creating or truncating it. On failure returns
  // false with the message naming the file and the reason in `error`, and the
  // file is not left half-written over an existing one.
  bool saveTo(const QString& path, QString* error) const;

  QPlainTextEdit* textArea() const { return text_; }
  QPushButton* saveButton() const { return save_; }

  // Sets up the save dialog of "В файл": initial name "chart_int.txt", the
  // filters Text, HTML, LaTeX and All files (the first chosen), the chosen
  // type's extension for a name typed without one, confirmation before an
  // existing file is overwritten, a size at which its columns read whole.
  static void ConfigureSaveDialog(QFileDialog& dialog);

 public slots:
  // "В файл": asks for the file name, writes the text, stays open.
  void saveToFile();

 protected:
  // The file name the user chose in the save dialog; empty when cancelled.
  virtual QString chooseSaveFile();
  // Shows the message of a failed write, or of a title picture that could
  // not be placed beside a saved ".tex" report.
  virtual void showSaveError(const QString& message);

 private:
  std::string report_;  // the report as the command built it
  InterpretationLibrary library_;
  QPlainTextEdit* text_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace tarkon
