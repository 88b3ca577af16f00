// The text window of the reports: it shows the report, saves the report's
// own bytes (or the edited text as Windows-1251 with CR LF), asks before
// overwriting, keeps the window and the text on a failed write, and takes
// reports of any length.
#include "ui/text_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>

#include "entry_dialog_support.h"

namespace tarkon {
namespace {

// A report with what a byte-exact save must keep: Cyrillic letters of code
// page 1251, CR LF line ends, a no-break space (0xA0), a tab, column
// padding and no line end after the last line.
// clang-format off
const std::string kReport =
    "БАЗОВАЯ ИНФОРМАЦИЯ\r\n\r\n"
    "Планета  Знак    Градус\r\n"
    "Su       Овен\t 12\xA0" "34\r\n"
    "Ёж ё № «»  last line";
// clang-format on
// And what no text area gives back as it came: a bare LF and the byte 0x98,
// which code page 1251 leaves unassigned.
const std::string kRawReport = kReport + "\nraw \x98 byte";

// A window whose save dialog answers with a fixed path, and which keeps its
// error messages instead of showing them.
class WindowUnderTest : public CExtInter {
 public:
  using CExtInter::CExtInter;
  QString answer;
  QStringList errors;

 protected:
  QString chooseSaveFile() override { return answer; }
  void showSaveError(const QString& message) override { errors << message; }
};

std::string FileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<missing>";
  const QByteArray bytes = file.readAll();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Runs `act` once a modal widget of type T is the active one.
template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    if (auto* widget = qobject_cast<T*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      act(widget);
    }
  });
  timer->start();
}

}  // namespace

class TextWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Every case saves into a folder of its own, the save dialog's starting folder.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QDir::setCurrent(dir_->path());
  }

  void savesTheReportsOwnBytes() {
    WindowUnderTest window(kRawReport);
    window.show();
    window.answer = dir_->filePath(QStringLiteral("basic.txt"));
    WriteFile(window.answer, QByteArray(5000, 'x'));  // a longer earlier file is truncated
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(FileBytes(window.answer), kRawReport);
    QVERIFY(window.isVisible());  // the window stays open
  }

  // A link keeps pointing at the saved file; a device stays a device, and a
  // full one is a failed save.
  void savesThroughLinksAndIntoDevicesInPlace() {
    CExtInter window(kRawReport);
    const QString link = dir_->filePath(QStringLiteral("link.txt"));
    const QString target = dir_->filePath(QStringLiteral("target.txt"));
    QVERIFY(QFile::link(target, link));
    QString error;
    QVERIFY(window.saveTo(link, &error));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FileBytes(target), kRawReport);

    const QString toFull = dir_->filePath(QStringLiteral("full.txt"));
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), toFull));
    QVERIFY(!window.saveTo(toFull, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo(QStringLiteral("/dev/full")).isFile());  // still a device, not a plain file
  }

  // Saving over a private file keeps it private (owner read and write only).
  void aSaveOverAPrivateFileKeepsItsPermissions() {
    CExtInter window(kRawReport);
    const QString file = dir_->filePath(QStringLiteral("private.txt"));
    WriteFile(file, QByteArray("earlier"));
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QString error;
    QVERIFY(window.saveTo(file, &error));
    QCOMPARE(FileBytes(file), kRawReport);
    QCOMPARE(QFile::permissions(file) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void theSaveDialogAsTheUserMeetsIt() {
    CExtInter window(kReport);
    window.show();
    bool checked = false;
    WhenShown<QFileDialog>([this, &checked](QFileDialog* dialog) {
      checked = dialog->acceptMode() == QFileDialog::AcceptSave &&
                dialog->nameFilters() ==
                    QStringList{QStringLiteral("Text Files (*.txt)"), QStringLiteral("HTML Files (*.htm)"),
                                QStringLiteral("LaTeX Files (*.tex)"), QStringLiteral("All Files (*)")} &&
                dialog->selectedNameFilter() == QStringLiteral("Text Files (*.txt)") &&
                dialog->defaultSuffix() == QStringLiteral("txt") &&
                !dialog->testOption(QFileDialog::DontConfirmOverwrite) &&
                dialog->selectedFiles().value(0).endsWith(QStringLiteral("/chart_int.txt"));
      // An HTML report saved under a name typed without an extension.
      dialog->setDirectory(dir_->path());
      dialog->selectNameFilter(QStringLiteral("HTML Files (*.htm)"));
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (name == nullptr) return dialog->reject();
      name->setText(QStringLiteral("report"));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QVERIFY(checked);
    QCOMPARE(FileBytes(dir_->filePath(QStringLiteral("report.txt"))), kReport);
  }

  void asksBeforeOverwriting() {
    CExtInter window(kReport);
    window.show();
    const QString path = dir_->filePath(QStringLiteral("chart_int.txt"));
    for (const bool overwrite : {false, true}) {
      WriteFile(path, "earlier");
      QString question;
      // The user opens the folder and accepts the offered name; "No" to the
      // question returns to the file dialog, which the user then cancels.
      WhenShown<QFileDialog>([this, &question, overwrite](QFileDialog* dialog) {
        dialog->setDirectory(dir_->path());
        dialog->selectFile(QStringLiteral("chart_int.txt"));
        WhenShown<QMessageBox>([&question, overwrite](QMessageBox* box) {
          question = box->text();
          box->button(overwrite ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible()) dialog->reject();
      });
      QTest::mouseClick(window.saveButton(), Qt::LeftButton);
      QVERIFY2(question.contains(QStringLiteral("chart_int.txt")), qPrintable(question));
      QCOMPARE(FileBytes(path), overwrite ? kReport : std::string("earlier"));
    }
  }

  void savesTheEditedTextAsItWouldBeWritten() {
    WindowUnderTest window(kReport);
    window.show();
    window.textArea()->setFocus();
    window.textArea()->moveCursor(QTextCursor::Start);
    test::TypeKeys(window.textArea(), QStringLiteral("Я"));
    QTest::keyClick(window.textArea(), Qt::Key_Return);
    window.answer = dir_->filePath(QStringLiteral("edited.txt"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCOMPARE(FileBytes(window.answer), "Я\r\n" + kReport);
  }

  void aFailedWriteKeepsTheWindowAndTheText() {
    WindowUnderTest window(kReport);
    window.show();
    window.answer = dir_->filePath(QStringLiteral("no such folder/report.txt"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCOMPARE(window.errors.size(), 1);
    QVERIFY(window.errors[0].contains(QStringLiteral("report.txt")));
    QVERIFY(window.isVisible());
    QCOMPARE(window.text(), kReport);
    QVERIFY(!QFile::exists(window.answer));
  }

  void aLatexReportGetsItsTitlePictureBeside() {
    const QString picture = QStringLiteral("Siva_parvati.jpg");
    const std::string libraryPicture = FileBytes(QStringLiteral(TARKON_INT_DIR "/") + picture);
    QVERIFY(libraryPicture.size() > 100);
    WindowUnderTest window(kReport, nullptr, InterpretationLibrary{TARKON_INT_DIR});
    window.show();
    window.answer = dir_->filePath(QStringLiteral("short.tex"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QVERIFY(window.errors.isEmpty());
    QCOMPARE(FileBytes(window.answer), kReport);
    QCOMPARE(FileBytes(dir_->filePath(picture)), libraryPicture);

    // A picture of the user's own is left as it is.
    WriteFile(dir_->filePath(picture), "my own picture");
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCOMPARE(FileBytes(dir_->filePath(picture)), std::string("my own picture"));

    // A library without the picture: the report is saved and the user told.
    WindowUnderTest bare(kReport, nullptr,
                         InterpretationLibrary{dir_->filePath(QStringLiteral("empty")).toStdString()});
    bare.show();
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("sub")));
    bare.answer = dir_->filePath(QStringLiteral("sub/elsewhere.TEX"));
    QTest::mouseClick(bare.saveButton(), Qt::LeftButton);
    QCOMPARE(FileBytes(bare.answer), kReport);
    QCOMPARE(bare.errors.size(), 1);
    QVERIFY(bare.errors[0].contains(picture));
  }

  void cancellingTheSaveDialogDoesNothing() {
    WindowUnderTest window(kReport);
    window.show();
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);  // no file chosen
    QVERIFY(window.errors.isEmpty());
    QVERIFY(window.isVisible());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{});
  }

  void aLongReportIsShownAndSavedWhole() {
    std::string report;
    for (int line = 0; report.size() < 400000; ++line) report += "<p>Строка " + std::to_string(line) + "</p>\r\n";
    WindowUnderTest window(report);
    window.show();
    window.answer = dir_->filePath(QStringLiteral("long.htm"));
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    QCOMPARE(FileBytes(window.answer), report);
    test::Press(&window, QStringLiteral("OK"));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.text(), report);
  }

  void okAcceptsAndExitRejects_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << QStringLiteral("OK") << int(QDialog::Accepted);
    QTest::newRow("exit") << QStringLiteral("Выход") << int(QDialog::Rejected);
  }

  void okAcceptsAndExitRejects() {
    QFETCH(QString, button);
    QFETCH(int, result);
    CExtInter window(kReport);
    QTimer::singleShot(0, [&window, button] { test::Press(&window, button); });
    QCOMPARE(window.exec(), result);
  }

  void showsTheReportInAFixedPitchFont() {
    CExtInter window(kReport);
    QCOMPARE(window.windowTitle(), QStringLiteral("Интерпретации текущей карты"));
    QVERIFY(QFontInfo(window.textArea()->font()).fixedPitch());
    QCOMPARE(window.textArea()->toPlainText().split(u'\n').size(), 5);
    // However wide the tables make it, the window fits on the screen.
    window.show();
    QVERIFY(window.screen()->availableGeometry().size().expandedTo(window.frameGeometry().size()) ==
            window.screen()->availableGeometry().size());
  }

 private:
  std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace tarkon

QTEST_MAIN(tarkon::TextWindowTest)
#include "text_window_test.moc"
