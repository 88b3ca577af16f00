// A chart born BC shows every date of its pages and of the status bar in the
// one form of its data block, "15.03.0044 BC", never the astronomical year
// ("15.03.-043") of the reports' sun-event and period forms.
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <clocale>

#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/new_chart.h"
#include "draw/pages.h"
#include "qt/qt_text.h"
#include "support/recording_canvas.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// Born at noon on the Ides of March, 44 BC, in Rome; the transit the same.
CTKDoc RomanChart() {
  MemorySettingsStore settings;
  CTKDoc doc;
  NewChart(doc, settings, *StoppedClock());
  doc.surname = "Юлий";
  doc.givenName = "Цезарь";
  doc.placeName = "Рим";
  doc.natalPlace = PlaceRecord{9, "", 41, 54, 12, 29, 0, 0, 1.0f};
  // year, month, day, hour, minute, second, (derived: weekday, zone, MJD), dst, lmt, bc
  doc.natalMoment = MomentRecord{44, 3, 15, 12, 0, 0, 0, 0, 0, 0, 0, 1};
  doc.transitPlace = doc.natalPlace;
  doc.transitMoment = doc.natalMoment;
  ComputeChart(doc);
  return doc;
}

// Every date a page draws ("dd.mm." and a year), with what follows it.
QStringList DatesOnPage(const CTKDoc& doc, int mode) {
  testing::RecordingCanvas canvas;
  DrawPage(canvas, doc, mode, "");
  static const QRegularExpression kDate(QStringLiteral("\\d\\d\\.\\d\\d\\.-?\\d+( BC)?"));
  QStringList dates;
  for (const testing::DrawCall* call : canvas.Texts()) {
    QRegularExpressionMatchIterator it = kDate.globalMatch(FromCp1251(call->text));
    while (it.hasNext()) dates << it.next().captured();
  }
  return dates;
}

}  // namespace

class BcDatesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  void theMainPagesPrintEveryDateAsTheDataBlockDoes_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("circular") << 0;
    QTest::newRow("South Indian") << 1;
    QTest::newRow("North Indian") << 2;
  }

  void theMainPagesPrintEveryDateAsTheDataBlockDoes() {
    QFETCH(int, mode);
    const QStringList dates = DatesOnPage(RomanChart(), mode);
    QVERIFY(!dates.isEmpty());
    // A BC year is the year entered, four digits and "BC"; the later dates of
    // the period table fall in the years AD and read as such.
    static const QRegularExpression kOneForm(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}( BC)?$"));
    for (const QString& date : dates) QVERIFY2(kOneForm.match(date).hasMatch(), qPrintable(date));
    // The birth and the sunrise and sunset of its day read alike.
    QVERIFY2(dates.count(QStringLiteral("15.03.0044 BC")) >= (mode == 0 ? 3 : 1), qPrintable(dates.join(u'|')));
  }

  void theCircularPagesSunriseAndPeriodsAreBc() {
    const QStringList dates = DatesOnPage(RomanChart(), 0);
    // The natal data, the natal sunrise and sunset, the transit data and its
    // sunrise and sunset: the same day five times and more.
    QVERIFY2(dates.count(QStringLiteral("15.03.0044 BC")) >= 5, qPrintable(dates.join(u'|')));
    // The period table starts before the birth, in a year BC.
    QVERIFY(std::any_of(dates.begin(), dates.end(), [](const QString& d) {
      return d.endsWith(QStringLiteral(" BC")) && d != QStringLiteral("15.03.0044 BC");
    }));
  }

  void theStatusBarShowsTheDateAsEntered() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("caesar.ast"));
    QVERIFY(!SaveChartFile(QFile::encodeName(file).toStdString(), RomanChart()));
    ProgramState state = MemoryProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {file});
    QVERIFY(window->chartStatus().contains(QStringLiteral(" 15.03.0044 BC 12:00:00 ")));
    window->runCommand(kCmdCopyToBuffer);
    QVERIFY(window->chartStatus().contains(QStringLiteral(" 15.03.0044 BC 12:00:00 ")));
    window->runCommand(kCmdTransitFromBuffer);
    QVERIFY(window->chartStatus().startsWith(QStringLiteral(" Транзит из Буфера: 15.03.0044 BC 12:00:00 ")));
  }
};

}  // namespace tarkon::test

QTEST_MAIN(tarkon::test::BcDatesTest)
#include "bc_dates_test.moc"
