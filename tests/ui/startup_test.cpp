// The start of the program: the settings store, the first chart, the
// command line and the main window it opens.
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <ctime>

#include "chart/chart_file.h"
#include "document/app_settings.h"
#include "document/chart_file_io.h"
#include "document/new_chart.h"
#include "qt/qt_settings_store.h"
#include "qt/qt_text.h"
#include "ui/chart_document.h"
#include "ui/command_table.h"
#include "ui/shell_test_support.h"

namespace tarkon::test {
namespace {

// Starts the program over the settings QSettings keeps between runs and checks the state,
// documents, window and stored values that result. Most cases follow one path: QtProgramState
// loads the store into a ProgramState, and StartMainWindow opens a window from it with a new chart
// or the given file. Values a case plants must be stored before the state is loaded. FakeDialogs
// collects error messages instead of showing them. QSettings cannot be copied; ProgramSettings can
// return one because the object is built directly in the caller.
QSettings ProgramSettings() {
  return QSettings(QStringLiteral("Tarkon - VA Expert System"), QStringLiteral("Tarkon - VA Expert System"));
}

// A key that was never written gives an invalid QVariant, which tells "not stored" from a stored
// 0.
QVariant StoredValue(const char* name) {
  return ProgramSettings().value(QStringLiteral("Tarkon - VA Expert System/") + QLatin1String(name));
}

void StoreValue(const char* name, const QVariant& value) {
  QSettings settings = ProgramSettings();
  settings.setValue(QStringLiteral("Tarkon - VA Expert System/") + QLatin1String(name), value);
  settings.sync();
}

// The program's state over the desktop program's own settings store.
ProgramState QtProgramState() { return LoadProgramState(OpenProgramSettings(), StoppedClock(), TestLibrary()); }

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // The machine's own time zone is New York's: the present moment of a new
  // chart and of the current transit is Vladivostok's all the same.
  void initTestCase() {
    qputenv("TZ", "America/New_York");
    tzset();
  }
  void init() { ClearProgramSettings(); }

  void firstRunGivesChartTwoForVladivostok() {
    ProgramState state = QtProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});

    QCOMPARE(window->documents().size(), 1);
    const CTKDoc& chart = window->documents().constFirst()->record();
    QCOMPARE(chart.chartNumber, 2);
    QCOMPARE(StoredValue("Current Chart Number").toInt(), 2);
    QCOMPARE(int(chart.natalPlace.latDeg), 43);
    QCOMPARE(int(chart.natalPlace.latMin), 8);
    QCOMPARE(int(chart.natalPlace.lonDeg), 131);
    QCOMPARE(int(chart.natalPlace.lonMin), 54);
    QCOMPARE(int(chart.natalPlace.south), 0);
    QCOMPARE(int(chart.natalPlace.west), 0);
    QCOMPARE(chart.natalPlace.zone, 10.0f);
    QCOMPARE(chart.natalPlace.region, 0);
    QCOMPARE(chart.placeName, std::string("Владивосток"));
    QCOMPARE(chart.ayanamsaKind, 1);  // Lahiri
    QCOMPARE(chart.yearKind, 1);
    QCOMPARE(chart.yearLength, 360.0);
    QCOMPARE(chart.zoom, 6);
    // The present moment of the clock at the main place: 08:05:07 UT is
    // 18:05:07 in Vladivostok.
    QCOMPARE(chart.natalMoment.day, 20);
    QCOMPARE(chart.natalMoment.hour, 18);
    QCOMPARE(chart.natalMoment.minute, 5);
    QVERIFY(!window->documents().constFirst()->isModified());
    QVERIFY(dialogs.errors.isEmpty());

    // The main window as it starts.
    QCOMPARE(window->size(), QSize(865, 768));
    QVERIFY(window->isVisible());
    QVERIFY(window->acceptDrops());
    QCOMPARE(window->windowTitle(), FromCp1251(" Таркон 7.8 :: Экспертная система по Ведической Астрологии - TK1[*]"));
    QCOMPARE(window->chartStatus(), FromCp1251(chart.statusText));
    QVERIFY(window->chartStatus().contains(FromCp1251("КАРТА No. 2 ")));

    // The current transit too.
    window->runCommand(kCmdCurrentTransit);
    QCOMPARE(window->documents().constFirst()->record().transitMoment.hour, 18);
    QCOMPARE(window->documents().constFirst()->record().transitPlace.zone, 10.0f);

    // The next new chart takes the next number and stores it at once.
    window->runCommand(kCmdNewChart);
    QCOMPARE(window->documents().constLast()->record().chartNumber, 3);
    QCOMPARE(StoredValue("Current Chart Number").toInt(), 3);
    QCOMPARE(window->documents().constLast()->title(), QStringLiteral("TK2"));
  }

  void chartStatusPaneFitsItsText() {
    ProgramState state = QtProgramState();
    FakeDialogs dialogs;
    CMainFrame window(state, dialogs);
    // Before any chart: the greeting.
    QCOMPARE(window.chartStatus(), QStringLiteral(" ТАРКОН 7.8 включён! Приятной работы! :))"));
    QLabel* pane = window.chartStatusPane();
    const int greetingWidth = pane->width();
    window.showChartStatus(QStringLiteral("short"));
    QVERIFY(pane->width() < greetingWidth);
    QCOMPARE(pane->text(), QStringLiteral("short"));
    QVERIFY(pane->width() >= pane->fontMetrics().horizontalAdvance(QStringLiteral("short")));
  }

  void quarterHourZoneRoundTrips() {
    StoreValue("2xZone", 22);
    // A place typed by hand: its zone is the stored one (an atlas place's
    // would come from its clock history).
    StoreValue("Main Place", FromCp1251("Дача"));
    ProgramState state = QtProgramState();
    QCOMPARE(state.settings.mainPlace.zone, 5.5f);
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    QCOMPARE(window->documents().constFirst()->record().natalPlace.zone, 5.5f);
    SaveMainPlaceSettings(*state.store, state.settings);
    QCOMPARE(StoredValue("2xZone").toInt(), 22);
  }

  void storedValuesAreCheckedWhenRead() {
    StoreValue("Country", 12);
    StoreValue("Zoom", 40);
    // 60 / 4 would be a zone of 15 hours. It is replaced by the first-run zone, 10, whereas the
    // region and the zoom are lowered to 9 and 13, which are not their first-run values of 0 and
    // 6.
    StoreValue("2xZone", 60);
    ProgramState state = QtProgramState();
    QCOMPARE(state.settings.mainPlace.region, 9);
    QCOMPARE(state.settings.zoom, 13);
    QCOMPARE(state.settings.mainPlace.zone, 10.0f);
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {});
    // The corrected values must reach the new chart too, not just the loaded settings.
    const CTKDoc& chart = window->documents().constFirst()->record();
    QCOMPARE(chart.natalPlace.region, 9);
    QCOMPARE(chart.zoom, 13);
    QCOMPARE(chart.natalPlace.zone, 10.0f);
  }

  void fileOnTheCommandLineIsOpened() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Иванов.ast"));
    {
      ProgramState state = MemoryProgramState();
      CTKDoc chart;
      NewChart(chart, *state.store, *state.clock);
      chart.surname = "Иванов";
      QVERIFY(!SaveChartFile(QFile::encodeName(file).toStdString(), chart));
    }
    ProgramState state = QtProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {file});
    QCOMPARE(window->documents().size(), 1);
    const ChartDocument* opened = window->documents().constFirst();
    QCOMPARE(opened->record().surname, std::string("Иванов"));
    QCOMPARE(opened->title(), QStringLiteral("Иванов.ast"));
    QVERIFY(!opened->isModified());
    QCOMPARE(window->recentFiles(), QStringList{file});
    // Opening a file takes no chart number.
    QVERIFY(!StoredValue("Current Chart Number").isValid());
  }

  void unreadableFileIsReportedAndNothingOpens() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("broken.ast"));
    QFile broken(file);
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // Six bytes: the count 5 and the five letters. The escape ends before "S", which is not a
    // hexadecimal digit.
    broken.write("\x05Smith", 6);  // the surname, and then the file ends
    broken.close();

    ProgramState state = QtProgramState();
    FakeDialogs dialogs;
    const auto window = StartMainWindow(state, dialogs, {file});
    // A file that fails to load is not replaced by a new chart; the window opens empty.
    QVERIFY(window->documents().isEmpty());
    // One message carries both the file's name and the reason.
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY(dialogs.errors[0].contains(QStringLiteral("broken.ast")));
    QVERIFY(dialogs.errors[0].contains(QStringLiteral("truncated")));
    QVERIFY(window->isVisible());
    // The short menu: no chart, no chart commands.
    QVERIFY(!window->action(kCmdSave)->isVisible());
    QVERIFY(window->action(kCmdNewChart)->isVisible());
  }
};

}  // namespace tarkon::test

// Supplies a main that creates the QApplication before the cases run, as widgets require.
QTEST_MAIN(tarkon::test::StartupTest)
#include "startup_test.moc"
