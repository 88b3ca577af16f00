// The program's own windows behind the shell's questions.
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "qt/qt_text.h"
#include "ui/about_dialog.h"
#include "ui/chart_dialog.h"
#include "ui/file_dialogs.h"
#include "ui/help_window.h"
#include "ui/shell_dialogs.h"
#include "ui/text_window.h"
#include "ui/transit_dialog.h"

namespace tarkon {
namespace {

// The chart file type of the file dialogs.
QString ChartFileFilter() { return QStringLiteral("TK Files (*.ast)"); }
// Written without the dot, as setDefaultSuffix takes it, and kept equal to the pattern in
// ChartFileFilter.
constexpr char kChartFileSuffix[] = "ast";

QString ProgramName() { return FromCp1251("Таркон"); }

// Apart from the help, each window lives only as long as the call that opens it: the method blocks
// until the user closes it and then returns the answer. The help window outlasts its call and is
// the only state kept here.
class StandardDialogs final : public ShellDialogs {
 public:
  // The buttons carry their own captions, so the answer is found by comparing clickedButton() with
  // the pointers kept here, not from the result of exec().
  SaveAnswer askToSave(QWidget* parent, const QString& chartTitle) override {
    QMessageBox box(QMessageBox::Question, ProgramName(),
                    FromCp1251("Сохранить изменения в Карте ") + chartTitle + u'?', QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(FromCp1251("Да"), QMessageBox::YesRole);
    QPushButton* discard = box.addButton(FromCp1251("Нет"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(FromCp1251("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    // Esc and the close box count as "Отмена", so dismissing the question never discards changes.
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;
  }

  QString chooseFileToOpen(QWidget* parent) override {
    QFileDialog dialog(parent, FromCp1251("Открыть Карту"), QString(), ChartFileFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    FitFileDialog(dialog);
    // Cancelling and an empty selection both give an empty string; the test also keeps
    // constFirst() from being called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  QString chooseFileToSave(QWidget* parent, const QString& suggestedName) override {
    QFileDialog dialog(parent, FromCp1251("Сохранить Карту"), suggestedName, ChartFileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "birth" is returned as "birth.ast".
    dialog.setDefaultSuffix(QLatin1String(kChartFileSuffix));
    FitFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  void showError(QWidget* parent, const QString& message) override {
    QMessageBox::warning(parent, ProgramName(), message);
  }

  void showInformation(QWidget* parent, const QString& message) override {
    QMessageBox::information(parent, ProgramName(), message);
  }

  bool showReport(QWidget* parent, std::string reportBytes) override {
    // The bytes are moved into the window. Its library argument is left at the default,
    // LibraryBesideExecutable().
    CExtInter window(std::move(reportBytes), parent);
    return window.exec() == QDialog::Accepted;
  }

  std::optional<ChartEntryForm> editChart(QWidget* parent, const ChartEntryForm& form) override {
    CDataEdit dialog(form, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Read after exec() has returned but while the dialog still exists, so it holds the final
    // contents of the fields.
    return dialog.form();
  }

  TransitDialogOutcome editTransit(QWidget* parent, const TransitEntryForm& form) override {
    CDataTranEdit dialog(form, parent);
    // Unlike editChart, a cancelled dialog still hands back its form; only the exit value tells
    // whether the user confirmed it.
    const DialogExit exit = dialog.exec() == QDialog::Accepted ? DialogExit::kOk : DialogExit::kCancel;
    return {dialog.form(), exit};
  }

  bool choosePrintOptions(QWidget* parent, QPrinter& printer) override {
    // The dialog stores the user's choices in the caller's printer, which the caller then prints
    // with.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
  }

  void choosePrinterSetup(QWidget* parent, QPrinter& printer) override {
    QPageSetupDialog dialog(&printer, parent);
    // The result is not needed: on acceptance the dialog has already put the page settings into
    // the printer.
    dialog.exec();
  }

  void showPrintPreview(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter&)>& paint) override {
    QPrintPreviewDialog preview(&printer, parent);
    // Qt's default preview is a postcard; the page should be readable.
    if (parent) preview.resize(parent->window()->size());
    // The preview asks for its pages again when settings change, so `paint` may run several times.
    // Capturing it by reference holds because exec() below does not return until the preview is
    // closed.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&paint](QPrinter* p) { paint(*p); });
    preview.exec();
  }

  void showAbout(QWidget* parent) override {
    CAboutDlg about(parent);
    about.exec();
  }

  // The parent counts only on the call that creates the window; later calls reuse that window and
  // just change the section.
  void showHelp(QWidget* parent, const QString& section) override {
    // One help window for the whole program, a child of the main window so
    // it closes with it.
    if (!help_) help_ = new HelpWindow(InstalledHelpFile(), parent ? parent->window() : nullptr);
    help_->showSection(section);
  }

 private:
  // Becomes null by itself when the parent deletes the window, so the next showHelp creates a new
  // one instead of using a dangling pointer.
  QPointer<HelpWindow> help_;
};

}  // namespace

std::unique_ptr<ShellDialogs> MakeStandardDialogs() { return std::make_unique<StandardDialogs>(); }

}  // namespace tarkon
