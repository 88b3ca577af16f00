// The chart dialog offers every ayanamsa the engine computes, by the names
// the reports print, and a chart of any of them opens with its own chosen.
#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest>
#include <clocale>

#include "document/chart_entry.h"
#include "document/chart_file_io.h"
#include "entry_dialog_support.h"
#include "jyotish/position_text.h"
#include "qt/qt_text.h"
#include "ui/chart_dialog.h"
#include "ui/chart_document.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

QComboBox* AyanamsaList(const CDataEdit& dialog) {
  return qobject_cast<QComboBox*>(dialog.fieldWidget(EntryField::kAyanamsa));
}

}  // namespace

class AyanamsaChoiceTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  void theListOffersAllElevenSystems() {
    CDataEdit dialog(CopyInChart(WesternChart()));
    QStringList offered;
    for (int i = 0; i < AyanamsaList(dialog)->count(); ++i) offered << AyanamsaList(dialog)->itemText(i);
    QCOMPARE(offered, (QStringList{QStringLiteral("Тропическая"), QStringLiteral("Лахири (Читрапакша)"),
                                   QStringLiteral("Раман"), QStringLiteral("Кришнамурти (KP)"),
                                   QStringLiteral("Уша-Шаши"), QStringLiteral("Шри Юктешвар"), QStringLiteral("Фаган"),
                                   QStringLiteral("Дева-датта"), QStringLiteral("Сундара Ранджан"),
                                   QStringLiteral("(Лахири+Раман)/2"), QStringLiteral("Шилл Понд")}));
  }

  // A chart saved with the sixth system (as tarkon-cli --ayanamsa 5 writes
  // it) opens in the program, and its dialog shows that system.
  void aLoadedKindFiveIsShown() {
    QTemporaryDir dir;
    CTKDoc chart = WesternChart();
    chart.ayanamsaKind = 5;
    const QString file = dir.filePath(QStringLiteral("yukteswar.ast"));
    QVERIFY(!SaveChartFile(QFile::encodeName(file).toStdString(), chart));

    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {file});
    QVERIFY(dialogs.errors.isEmpty());
    const CTKDoc& opened = window->activeDocument()->record();
    QCOMPARE(opened.ayanamsaKind, 5);
    CDataEdit dialog(CopyInChart(opened));
    QCOMPARE(AyanamsaList(dialog)->currentIndex(), 5);
    QCOMPARE(AyanamsaList(dialog)->currentText(), QStringLiteral("Шри Юктешвар"));
  }

  // Choosing another system and pressing OK computes the chart in it.
  void aChosenSystemIsStoredAndComputed() {
    CTKDoc chart = WesternChart();
    CDataEdit dialog(CopyInChart(chart));
    dialog.show();
    ChooseRow(AyanamsaList(dialog), 7);
    QVERIFY(!CopyBack(dialog.form(), chart, TestClock()));
    ComputeChart(chart);
    QCOMPARE(chart.ayanamsaKind, 7);
    QVERIFY(FromCp1251(FormatAyanamsa(chart)).endsWith(QStringLiteral(" - Дева-датта")));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::AyanamsaChoiceTest)
#include "ayanamsa_choice_test.moc"
