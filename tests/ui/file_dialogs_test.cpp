// The file dialogs as the user meets them: Save As offers the person's name
// in the folder of the last chart, the text window's save adds the chosen
// type's extension, and the columns of a dialog read whole.
#include "ui/file_dialogs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/chart_file_name.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"
#include "ui/text_window.h"

namespace tarkon::test {
namespace {

// Chooses a file type in the dialog's list as the user does.
void ChooseType(QFileDialog& dialog, const QString& filter) {
  auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
  QVERIFY(types != nullptr);
  // Stepped onto with the keyboard from the type above it: the list reports
  // a choice only when the user makes one.
  const int row = types->findText(filter);
  QVERIFY(row > 0);
  types->setCurrentIndex(row - 1);
  types->setFocus();
  QTest::keyClick(types, Qt::Key_Down);
  QCOMPARE(dialog.selectedNameFilter(), filter);
}

// Types a name and presses Enter, as the user saves; the file it chose.
QString SaveAs(QFileDialog& dialog, const QString& name) {
  auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (edit == nullptr) return {};
  edit->setText(name);
  QTest::keyClick(edit, Qt::Key_Return);
  return dialog.result() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;

 private slots:
  void theSuggestedNameIsThePersonsName_data() {
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("suggested");
    QTest::newRow("both names") << QStringLiteral("Иванов") << QStringLiteral("Пётр")
                                << QStringLiteral("Иванов Пётр.ast");
    QTest::newRow("one name") << QStringLiteral("Иванов") << QString() << QStringLiteral("Иванов.ast");
    QTest::newRow("a slash and what Windows refuses")
        << QStringLiteral("Иванова/Петрова") << QStringLiteral("Анна: \"А*\" <?>|\\")
        << QStringLiteral("Иванова_Петрова Анна_ _А__ _____.ast");
    QTest::newRow("no hidden file, no blanks around")
        << QStringLiteral(" ..Мария ") << QStringLiteral("  .") << QStringLiteral("Мария.ast");
    QTest::newRow("control characters") << QStringLiteral("А\tБ") << QString() << QStringLiteral("А_Б.ast");
    QTest::newRow("no name at all") << QString() << QStringLiteral(" ") << QStringLiteral("TK3.ast");
    QTest::newRow("a long name is cut") << QString(120, u'Я') << QString() << QString(100, u'Я') + ".ast";
  }

  void theSuggestedNameIsThePersonsName() {
    QFETCH(QString, surname);
    QFETCH(QString, given);
    QFETCH(QString, suggested);
    CTKDoc chart;
    chart.surname = ToCp1251(surname);
    chart.givenName = ToCp1251(given);
    QCOMPARE(SuggestedChartFileName(chart, QStringLiteral("TK3")), suggested);
  }

  // A new chart's Save As: its person's name, beside the chart saved last;
  // a chart with a file offers that file.
  void saveAsOffersTheNameInTheLastFolder() {
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    window->runCommand(kCmdSaveAs);
    QCOMPARE(dialogs.suggestedSaveNames, QStringList{QStringLiteral("Текущее Событие.ast")});

    dialogs.fileToSave = dir_.filePath(QStringLiteral("first.ast"));
    window->runCommand(kCmdSaveAs);
    window->runCommand(kCmdNewChart);
    window->activeDocument()->record().surname = "Смит";
    window->activeDocument()->record().givenName = "Джон";
    dialogs.fileToSave = dir_.filePath(QStringLiteral("second.ast"));
    window->runCommand(kCmdSave);
    QCOMPARE(dialogs.suggestedSaveNames.size(), 3);
    QCOMPARE(dialogs.suggestedSaveNames[1], QStringLiteral("Текущее Событие.ast"));
    QCOMPARE(dialogs.suggestedSaveNames[2], dir_.filePath(QStringLiteral("Смит Джон.ast")));

    window->runCommand(kCmdSaveAs);
    QCOMPARE(dialogs.suggestedSaveNames.value(3), dialogs.fileToSave);
  }

  // "В файл": a name typed without an extension takes the chosen type's.
  void theTextWindowAddsTheChosenTypesExtension_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::newRow("text, the first type") << QString() << "report"
                                          << "report.txt";
    QTest::newRow("HTML") << "HTML Files (*.htm)"
                          << "report"
                          << "report.htm";
    QTest::newRow("LaTeX") << "LaTeX Files (*.tex)"
                           << "report"
                           << "report.tex";
    QTest::newRow("an extension typed is kept") << "HTML Files (*.htm)"
                                                << "report.html"
                                                << "report.html";
    QTest::newRow("all files: the name as typed") << "All Files (*)"
                                                  << "report"
                                                  << "report";
  }

  void theTextWindowAddsTheChosenTypesExtension() {
    QFETCH(QString, type);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    CExtInter::ConfigureSaveDialog(dialog);
    dialog.setDirectory(dir_.path());
    dialog.show();
    if (!type.isEmpty()) ChooseType(dialog, type);
    QCOMPARE(SaveAs(dialog, typed), dir_.filePath(saved));
  }

  // Qt's own dialog opens large enough for its columns: each as wide as its
  // contents, the name column taking the rest.
  void theColumnsReadWhole() {
    QTemporaryDir folder;
    QFile chart(folder.filePath(QStringLiteral("Иванов Пётр Сергеевич, карта рождения.ast")));
    QVERIFY(chart.open(QIODevice::WriteOnly));
    chart.close();
    QFileDialog dialog(nullptr, QString(), folder.path(), QStringLiteral("TK Files (*.ast)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FitFileDialog(dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    QVERIFY(list != nullptr);
    QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) == 1);
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
      const QModelIndex cell = list->model()->index(0, column, list->rootIndex());
      QTRY_VERIFY2(header->sectionSize(column) >= list->sizeHintForIndex(cell).width(),
                   qPrintable(cell.data().toString()));
    }
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::FileDialogsTest)
#include "file_dialogs_test.moc"
