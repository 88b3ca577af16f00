// "Зона по базе" in the chart and the transit dialog: the zone, DST and LMT
// choices filled from the clock history of the atlas place at the dialog's
// date and time, the rule line under the zone, the refusals, and the chart
// computed from what it filled at the database's UT offset.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <clocale>

#include "document/chart_entry.h"
#include "document/chart_pipeline.h"
#include "document/transit_entry.h"
#include "entry_dialog_support.h"
#include "qt/qt_text.h"
#include "ui/chart_dialog.h"
#include "ui/transit_dialog.h"

namespace tarkon {
namespace {

using test::Overtype;
using test::Press;

// Drives the chart and transit entry dialogs as a user would: a dialog is built from a test
// chart's form, a place and moment are entered, the zone button is pressed, and the fields, the
// rule line and the recorded errors are compared with expected text. Two tests go further and copy
// the form back into the document, then compute it, to check the resulting UT offset. Tests share
// no dialog or document; each builds its own, so they don't depend on each other's order. Helpers
// look widgets up by field or object name, and the button by its caption.
const QString kZoneButton = QStringLiteral("Зона по базе");

// Works only for fields whose widget is a line edit, since the cast result is used directly;
// fields shown as lists go through List.
QString Text(const EntryDialog& dialog, EntryField field) {
  return qobject_cast<QLineEdit*>(dialog.fieldWidget(field))->text();
}

QComboBox* List(const EntryDialog& dialog, EntryField field) {
  return qobject_cast<QComboBox*>(dialog.fieldWidget(field));
}

// Finds the label by its object name, so renaming it in the dialog breaks these tests. An empty
// string means that no rule is shown.
QString RuleLine(const QWidget& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("zoneRule"))->text(); }

// Types a date and a clock time into the dialog's fields.
void TypeMoment(EntryDialog& dialog, const char* day, const char* month, const char* year, const char* hour,
                const char* minute) {
  Overtype(dialog.fieldWidget(EntryField::kDay), QString::fromLatin1(day));
  Overtype(dialog.fieldWidget(EntryField::kMonth), QString::fromLatin1(month));
  Overtype(dialog.fieldWidget(EntryField::kYear), QString::fromLatin1(year));
  Overtype(dialog.fieldWidget(EntryField::kHour), QString::fromLatin1(hour));
  Overtype(dialog.fieldWidget(EntryField::kMinute), QString::fromLatin1(minute));
  // Seconds are set too, so that none are left over from the chart and the lookup falls on the
  // exact minute; the repeated-hour row expects "01:30:00" in its rule line.
  Overtype(dialog.fieldWidget(EntryField::kSecond), QStringLiteral("0"));
}

// Picks a place of a region's list as the user does.
void ChoosePlace(EntryDialog& dialog, int region, const QString& name) {
  // The region goes first, because the name is then searched in the place list as it stands for
  // that region.
  QComboBox* regions = List(dialog, EntryField::kRegion);
  if (regions->currentIndex() != region) test::ChooseRow(regions, region);
  QComboBox* places = List(dialog, EntryField::kPlaceName);
  const int row = places->findText(name);
  // findText returns -1 for a name not in the list; the check fails the test before that row could
  // be chosen.
  QVERIFY(row >= 0);
  if (places->currentIndex() != row) test::ChooseRow(places, row);
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name, which runs once per row.
class ZoneButtonTest : public QObject {
  Q_OBJECT

 private slots:
  // QApplication may take the numeric locale from the environment; "C" keeps the point as the
  // decimal separator in C library number conversions.
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  // The table of the dialog: the place and the moment typed, what the
  // button fills, and the rule line it shows.
  void fillsTheZoneOfThePlacesHistory_data() {
    QTest::addColumn<int>("region");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("date");  // DD.MM.YYYY
    QTest::addColumn<QString>("time");  // HH:MM
    // Zone as the field displays it. In these rows a bare number counts on the place's own side of
    // Greenwich: "3" is east for Moscow, "5" is west for New York. Madrid and London lie west but
    // keep an eastern zone, hence "+1".
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("dst");
    QTest::addColumn<int>("lmt");
    QTest::addColumn<QString>("rule");
    // Zone 3 plus one hour of DST gives UT+4; the next row reaches the same offset with zone 4 and
    // no DST.
    QTest::newRow("Moscow 1985, decree time with summer time")
        << 0 << QStringLiteral("Москва") << QStringLiteral("01.07.1985") << QStringLiteral("12:00")
        << QStringLiteral("3") << 1 << 0 << QStringLiteral("Europe/Moscow: MSD, UT+4, летнее время");
    QTest::newRow("Moscow 2012, UT+4 all year")
        << 0 << QStringLiteral("Москва") << QStringLiteral("01.07.2012") << QStringLiteral("12:00")
        << QStringLiteral("4") << 0 << 0 << QStringLiteral("Europe/Moscow: MSK, UT+4");
    QTest::newRow("Madrid, west of Greenwich at UT+2")
        << 2 << QStringLiteral("Мадрид") << QStringLiteral("01.07.2000") << QStringLiteral("12:00")
        << QStringLiteral("+1") << 1 << 0 << QStringLiteral("Europe/Madrid: CEST, UT+2, летнее время");
    QTest::newRow("New York 1976, a western zone shows its magnitude")
        << 6 << QStringLiteral("Нью-Йорк") << QStringLiteral("04.07.1976") << QStringLiteral("12:30")
        << QStringLiteral("5") << 1 << 0 << QStringLiteral("America/New_York: EDT, UT-4, летнее время");
    // The DST choice adds one hour, so two hours of summer time over UT+0 are split as zone +1 and
    // DST: 1 + 1 = 2.
    QTest::newRow("London 1944, double summer time")
        << 2 << QStringLiteral("Лондон") << QStringLiteral("01.07.1944") << QStringLiteral("12:00")
        << QStringLiteral("+1") << 1 << 0
        << QStringLiteral("Europe/London: BDST, UT+2, летнее время +2 ч к UT+0 (зона +1 и DST)");
    QTest::newRow("Moscow 1850, before standard time: LMT, the zone kept")
        << 0 << QStringLiteral("Москва") << QStringLiteral("01.01.1850") << QStringLiteral("12:00")
        << QStringLiteral("3") << 0 << 1 << QStringLiteral("Europe/Moscow: LMT, местное среднее время");
    // Clocks went back that night, so 01:30 occurred at UT-4 and again at UT-5. The first is
    // taken: -5 + 1 = -4, with DST on.
    QTest::newRow("New York, a clock time shown twice")
        << 6 << QStringLiteral("Нью-Йорк") << QStringLiteral("07.11.2021") << QStringLiteral("01:30")
        << QStringLiteral("5") << 1 << 0
        << QStringLiteral(
               "America/New_York: 01:30:00 было дважды: UT-4 (EDT), затем UT-5 (EST); "
               "взято первое, EDT, UT-4, летнее время");
  }

  void fillsTheZoneOfThePlacesHistory() {
    QFETCH(int, region);
    QFETCH(QString, place);
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(QString, zone);
    QFETCH(int, dst);
    QFETCH(int, lmt);
    QFETCH(QString, rule);
    test::Recording<CDataEdit> dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    ChoosePlace(dialog, region, place);
    const QStringList d = date.split(u'.');
    const QStringList t = time.split(u':');
    TypeMoment(dialog, qPrintable(d[0]), qPrintable(d[1]), qPrintable(d[2]), qPrintable(t[0]), qPrintable(t[1]));
    // Empty before the press, so the text checked below can only come from the button.
    QCOMPARE(RuleLine(dialog), QString());
    Press(&dialog, kZoneButton);
    QVERIFY(dialog.errors.empty());
    QCOMPARE(Text(dialog, EntryField::kZone), zone);
    QCOMPARE(List(dialog, EntryField::kDst)->currentIndex(), dst);
    QCOMPARE(List(dialog, EntryField::kLmt)->currentIndex(), lmt);
    QCOMPARE(RuleLine(dialog), rule);
    // The button fills fields without accepting or closing the dialog.
    QVERIFY(dialog.isVisible());
  }

  // OK after the button: the chart computes at the database's offset.
  void theFilledChartComputesAtTheDatabasesOffset() {
    CTKDoc doc = test::WesternChart();  // New York, 4 July 1976, entered at EST
    // Baseline for the test: without DST the offset equals the zone, so the later -4 must come
    // from what the button filled.
    QCOMPARE(doc.natalMoment.zoneHours, -5.0);
    CDataEdit dialog(CopyInChart(doc));
    dialog.show();
    Press(&dialog, kZoneButton);
    // CopyBack writes the form into the document and must precede ComputeChart; a result that
    // tests false means the form was accepted.
    QVERIFY(!CopyBack(dialog.form(), doc, test::TestClock()));
    ComputeChart(doc);
    // The document holds the zone signed, -5, and DST apart from it; only zoneHours joins them: -5
    // + 1 = -4.
    QCOMPARE(doc.natalPlace.zone, -5.0f);
    QCOMPARE(doc.natalMoment.dst, 1);
    QCOMPARE(doc.natalMoment.zoneHours, -4.0);
  }

  void theTransitDialogFillsItsOwnPlace() {
    CTKDoc doc = test::WesternChart();  // transit in Madrid
    test::Recording<CDataTranEdit> dialog(CopyInTransit(doc));
    dialog.show();
    // The place is left as the chart's transit place, so the button must use that one and not the
    // natal place.
    TypeMoment(dialog, "1", "7", "2000", "12", "0");
    Press(&dialog, kZoneButton);
    QVERIFY(dialog.errors.empty());
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("+1"));
    QCOMPARE(List(dialog, EntryField::kDst)->currentIndex(), 1);
    QCOMPARE(RuleLine(dialog), QStringLiteral("Europe/Madrid: CEST, UT+2, летнее время"));
    QVERIFY(!CopyBack(dialog.form(), doc));
    ComputeTransit(doc);
    QCOMPARE(doc.transitPlace.zone, 1.0f);
    QCOMPARE(doc.transitMoment.zoneHours, 2.0);
  }

  // What the button refuses, and that it then changes nothing.
  void refusesWhatHasNoHistory_data() {
    // The field expected to hold the focus after the refusal.
    QTest::addColumn<int>("field");
    QTest::addColumn<int>("region");  // -1: keep the chart's place
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("typedPlace");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("message");
    QTest::newRow("a place typed by hand")
        << int(EntryField::kPlaceName) << -1 << QString() << QStringLiteral("Мой город") << QStringLiteral("4")
        << QStringLiteral(
               "Зона по базе: выберите место из списка атласа; для места, введённого вручную, "
               "история часовых поясов неизвестна");
    QTest::newRow("a grid point of the atlas")
        << int(EntryField::kPlaceName) << 9 << QStringLiteral("50п0_30e0_3z") << QString() << QStringLiteral("4")
        << QStringLiteral("Зона по базе: у точки атласа \"50п0_30e0_3z\" нет часового пояса");
    // The place is still the chart's own, so only the day can cause this refusal.
    QTest::newRow("a day out of range") << int(EntryField::kDay) << -1 << QString() << QString() << QStringLiteral("32")
                                        << QStringLiteral("День: допустимо от 1 до 31");
  }

  void refusesWhatHasNoHistory() {
    QFETCH(int, field);
    QFETCH(int, region);
    QFETCH(QString, place);
    QFETCH(QString, typedPlace);
    QFETCH(QString, day);
    QFETCH(QString, message);
    test::Recording<CDataEdit> dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    if (region >= 0) ChoosePlace(dialog, region, place);
    if (!typedPlace.isEmpty()) Overtype(dialog.fieldWidget(EntryField::kPlaceName), typedPlace);
    Overtype(dialog.fieldWidget(EntryField::kDay), day);
    // Taken after the edits and just before the press, so the comparison below isolates what the
    // button itself does.
    const ChartEntryForm before = dialog.form();
    Press(&dialog, kZoneButton);
    QCOMPARE(dialog.errors.size(), std::size_t{1});
    // Messages are kept in Windows-1251 and must be converted before comparing with a QString.
    QCOMPARE(FromCp1251(dialog.errors[0].message), message);
    QCOMPARE(dialog.focusWidget(), dialog.fieldWidget(static_cast<EntryField>(field)));
    QVERIFY(dialog.form() == before);
    QCOMPARE(RuleLine(dialog), QString());
    QVERIFY(dialog.isVisible());
  }

  // The line explains the values the button filled, and goes when the user
  // changes them; when the moment they were filled for changes, it offers to
  // take the zone again.
  void theRuleLineGoesWithAnEdit_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<bool>("offered");
    QTest::newRow("zone overtyped") << int(EntryField::kZone) << false;
    QTest::newRow("year overtyped") << int(EntryField::kYear) << true;
    QTest::newRow("hour overtyped") << int(EntryField::kHour) << true;
  }

  void theRuleLineGoesWithAnEdit() {
    QFETCH(int, field);
    QFETCH(bool, offered);
    CDataEdit dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    Press(&dialog, kZoneButton);
    QVERIFY(!RuleLine(dialog).isEmpty());
    // "4" can be typed into any of the three fields, and differs from the zone 5 that the button
    // filled.
    Overtype(dialog.fieldWidget(static_cast<EntryField>(field)), QStringLiteral("4"));
    if (offered) {
      QVERIFY(RuleLine(dialog).startsWith(QStringLiteral("Дата или время изменились:")));
    } else {
      QCOMPARE(RuleLine(dialog), QString());
    }
    // The user's own value stands.
    QCOMPARE(Text(dialog, static_cast<EntryField>(field)), QStringLiteral("4"));
  }

  void theRuleLineGoesWithAnotherPlace() {
    CDataEdit dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    Press(&dialog, kZoneButton);
    QVERIFY(!RuleLine(dialog).isEmpty());
    // Chicago is in the same region list as New York, so this covers a change of place alone.
    ChoosePlace(dialog, 6, QStringLiteral("Чикаго"));
    QCOMPARE(RuleLine(dialog), QString());
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("6"));  // the atlas row's zone
  }
};

}  // namespace tarkon

// Creates the QApplication the widgets need, then runs the slots. The .moc file is included after
// it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tarkon::ZoneButtonTest)
#include "zone_button_test.moc"
