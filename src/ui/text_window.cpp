/*
 * Shows a finished report in an editable text window and writes it to a file on request. The
 * constructor decodes the bytes into the editor and marks the document unmodified; from then on
 * that flag decides whether text() returns the original bytes or converts the editor's contents.
 * Saving runs from saveToFile through chooseSaveFile and saveTo, and only after a successful write
 * is the title picture placed. Saving never closes the window.
 */
#include "ui/text_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "qt/qt_text.h"
#include "reports/title_picture.h"
#include "text/whole_file_writer.h"
#include "ui/emblem_picture.h"
#include "ui/file_dialogs.h"
#include "ui/file_messages.h"

namespace tarkon {
namespace {

// Columns and lines the text area opens with: the widest tables of the
// plain-text reports, and a page of them.
constexpr int kTextColumns = 80;
constexpr int kTextLines = 40;

// The Courier New of the reports' tables, or the metric-compatible fixed
// font the system offers in its place.
QFont ReportFont() {
  QFont font(QStringLiteral("Courier New"), 11);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // QFontInfo describes the font actually found, not the one asked for. A proportional substitute
  // would push the table columns out of line.
  if (!QFontInfo(font).fixedPitch()) {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The system font comes with its own size, so the size is set again.
    font.setPointSize(11);
  }
  return font;
}

}  // namespace

CExtInter::CExtInter(std::string reportBytes, QWidget* parent, InterpretationLibrary library)
    : QDialog(parent), report_(std::move(reportBytes)), library_(std::move(library)) {
  setWindowTitle(FromCp1251("Интерпретации текущей карты"));
  setSizeGripEnabled(true);

  text_ = new QPlainTextEdit(this);
  text_->setFont(ReportFont());
  // No input limit: a long HTML or LaTeX report is shown and kept whole.
  text_->setPlainText(FromCp1251Lines(report_));
  // The starting point for text(): from here on, a modified document means the user has edited it.
  text_->document()->setModified(false);
  const QFontMetrics metrics(text_->font());
  QSize area(metrics.horizontalAdvance(QString(kTextColumns, u'0')), metrics.lineSpacing() * kTextLines);
  area += QSize(text_->verticalScrollBar()->sizeHint().width() + 2 * text_->frameWidth() + 12,
                2 * text_->frameWidth() + 12);
  if (const QScreen* screen = this->screen()) {
    // Keeps the window on small screens: of an available 1920 by 1080, nine tenths are 1728 by
    // 972, which leaves at most 1528 by 912 for the text.
    const QSize room = screen->availableGeometry().size() * 0.9 - QSize(200, 60);
    area = area.boundedTo(room);
  }
  text_->setMinimumSize(200, 120);

  save_ = new QPushButton(FromCp1251("В файл"), this);
  save_->setToolTip(FromCp1251("Сохранить текст в файл (Ctrl+S)"));
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(FromCp1251("Выход"), this);
  // Buttons in a dialog are auto-default, so one with the focus would take Enter for itself. With
  // that off, Enter outside the text area means "OK".
  for (QPushButton* button : {save_, ok, cancel}) button->setAutoDefault(false);
  ok->setDefault(true);
  connect(save_, &QPushButton::clicked, this, &CExtInter::saveToFile);
  connect(ok, &QPushButton::clicked, this, &CExtInter::accept);
  connect(cancel, &QPushButton::clicked, this, &CExtInter::reject);
  connect(new QShortcut(QKeySequence::Save, this), &QShortcut::activated, this, &CExtInter::saveToFile);

  auto* picture = new QLabel(this);
  picture->setPixmap(PaintEmblem(QSize(120, 168)));
  picture->setAlignment(Qt::AlignCenter);
  auto* invocation = new QLabel(FromCp1251("Ом Шри\nМахаганапатае\nНамах\n\n"), this);
  invocation->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  auto* topButtons = new QHBoxLayout;
  topButtons->addWidget(save_);
  topButtons->addWidget(ok);
  auto* side = new QVBoxLayout;
  side->addLayout(topButtons);
  side->addWidget(picture);
  side->addWidget(invocation);
  side->addStretch();
  side->addWidget(cancel, 0, Qt::AlignRight);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(text_, 1);
  layout->addLayout(side);
  // Computed after the layouts are filled, since the width of the side column comes from its
  // contents. The layout's own hint is the lower bound.
  resize(sizeHint().expandedTo(QSize(area.width() + side->sizeHint().width() + 30, area.height() + 20)));
  text_->setFocus();
  text_->moveCursor(QTextCursor::Start);
}

// Returning report_ for an untouched document avoids a round trip through Unicode, which could
// change bytes. Undoing every edit clears the modified flag, so the original bytes are returned
// again.
std::string CExtInter::text() const {
  return text_->document()->isModified() ? DocumentToCp1251Lines(*text_->document()) : report_;
}

// `error` may be null and is written only on failure.
bool CExtInter::saveTo(const QString& path, QString* error) const {
  // Through the one writer of whole files: a failed save never destroys an
  // earlier file of that name.
  const std::string fileName = QFile::encodeName(path).toStdString();
  const std::optional<SaveFailure> failure = WriteWholeFile(fileName, text());
  if (failure && error != nullptr) *error = FileSaveMessage(path, *failure);
  return !failure;
}

void CExtInter::ConfigureSaveDialog(QFileDialog& dialog) {
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // "All Files" is every file here: "*.*" would leave out names without a dot.
  dialog.setNameFilters({QStringLiteral("Text Files (*.txt)"), QStringLiteral("HTML Files (*.htm)"),
                         QStringLiteral("LaTeX Files (*.tex)"), QStringLiteral("All Files (*)")});
  dialog.selectNameFilter(QStringLiteral("Text Files (*.txt)"));
  // A name typed without an extension gets the chosen type's: ".htm" for
  // HTML Files, ".tex" for LaTeX, none for All Files.
  AddExtensionOfChosenType(dialog);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.selectFile(QStringLiteral("chart_int.txt"));
  FitFileDialog(dialog);
}

QString CExtInter::chooseSaveFile() {
  QFileDialog dialog(this, FromCp1251("Сохранить в файл"));
  ConfigureSaveDialog(dialog);
  if (dialog.exec() != QDialog::Accepted) return {};
  // value(0) yields an empty string for an empty list, which saveToFile treats like a cancelled
  // dialog.
  return dialog.selectedFiles().value(0);
}

// The report is written first and the picture second, so trouble with the picture leaves the saved
// report in place. Neither report_ nor the modified flag changes, so a second save writes the same
// text.
void CExtInter::saveToFile() {
  const QString path = chooseSaveFile();
  if (path.isEmpty()) return;
  QString reason;
  if (!saveTo(path, &reason)) {
    showSaveError(reason);
    return;
  }
  const TitlePictureResult picture = PlaceTitlePictureBeside(QFile::encodeName(path).toStdString(), library_);
  // Other outcomes end without a message.
  if (picture.outcome == TitlePictureOutcome::MissingInLibrary || picture.outcome == TitlePictureOutcome::Failed) {
    const QString where = QDir::toNativeSeparators(QFile::decodeName(picture.picturePath.c_str()));
    QString message = FromCp1251("Отчёт сохранён, но рисунок титульного листа не удалось положить рядом: ") + where;
    // The meaning of `detail` depends on the outcome: for MissingInLibrary it is a file path and
    // is decoded as one, otherwise it is the reason in the local 8-bit encoding.
    message += picture.outcome == TitlePictureOutcome::MissingInLibrary
                   ? FromCp1251("\nВ библиотеке интерпретаций нет файла ") +
                         QDir::toNativeSeparators(QFile::decodeName(picture.detail.c_str()))
                   : QStringLiteral("\n") + QString::fromLocal8Bit(picture.detail.c_str());
    showSaveError(message);
  }
}

// Virtual like chooseSaveFile, so a subclass can run the whole of saveToFile without opening a
// window.
void CExtInter::showSaveError(const QString& message) { QMessageBox::critical(this, windowTitle(), message); }

}  // namespace tarkon
