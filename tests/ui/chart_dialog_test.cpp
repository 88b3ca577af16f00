// The chart dialog on the entry model: what it shows on opening, the atlas
// lists, the first rejected field with the focus moved there, and the
// values it hands back.
#include "ui/chart_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>
#include <clocale>

#include "chart/atlas.h"
#include "document/chart_entry.h"
#include "entry_dialog_support.h"
#include "qt/qt_text.h"

namespace tarkon {
namespace {

using test::Overtype;
using test::Press;
using ChartDialogUnderTest = test::Recording<CDataEdit>;

// Gives null if the field's widget is not a combo box, and the callers dereference the result
// unchecked, so pass only fields the dialog shows as lists.
QComboBox* List(const CDataEdit& dialog, EntryField field) {
  return qobject_cast<QComboBox*>(dialog.fieldWidget(field));
}

// Casts to a line edit and dereferences at once: a field shown as a list, such as the place name,
// has to be read through List instead.
QString Text(const CDataEdit& dialog, EntryField field) {
  return qobject_cast<QLineEdit*>(dialog.fieldWidget(field))->text();
}

}  // namespace

// QtTest runs the private slots as tests. A slot whose name ends in `_data` fills a table first,
// and the slot of the same name then runs once per row. Each test builds its own dialog, so none
// relies on what another typed.
class ChartDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Numbers in the C locale, as the program sets them after creating its
  // application object (which takes the user's locale).
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  void opensOnTheChart() {
    CTKDoc doc = test::WesternChart();
    doc.natalPlace.region = -1;  // old charts
    // The list has rows 0 to 10, so 11 matches none of them and the dialog must select nothing
    // (index -1) instead of a neighbouring system.
    doc.ayanamsaKind = 11;       // no system the engine knows
    const ChartEntryForm opened = CopyInChart(doc);
    CDataEdit dialog(opened);
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("5"));
    QCOMPARE(List(dialog, EntryField::kEastWest)->currentText(), QStringLiteral("W"));
    QCOMPARE(List(dialog, EntryField::kRegion)->currentText(), QStringLiteral("Остальной мир"));
    QCOMPARE(List(dialog, EntryField::kPlaceName)->currentText(), QStringLiteral("Нью-Йорк"));
    // Region -1 must also fill the place list: it holds the rows of the region that stands in for
    // it.
    QCOMPARE(List(dialog, EntryField::kPlaceName)->count(), RegionRowCount(kRestOfTheWorldRegion));
    QCOMPARE(List(dialog, EntryField::kAyanamsa)->currentIndex(), -1);
    QCOMPARE(List(dialog, EntryField::kYearKind)->currentText(), QStringLiteral("Год = 360 дней"));
    QCOMPARE(Text(dialog, EntryField::kYear), QStringLiteral("1976"));
    // Nothing touched: the dialog hands back exactly what it was given.
    QVERIFY(dialog.form() == opened);
  }

  void showsTheZoneAsEntered_data() {
    // The column types must match both the values streamed in and the QFETCH types, hence the `f`
    // on every zone below.
    QTest::addColumn<float>("zone");
    QTest::addColumn<int>("west");
    QTest::addColumn<QString>("shown");
    // The sign is shown only where it goes against the hemisphere or is a minus in the east: -5 at
    // a western place reads "5", while +1 there needs its plus, or it would be read back as -1.
    QTest::newRow("western place west of UT shows its magnitude") << -5.0f << 1 << QStringLiteral("5");
    QTest::newRow("western place east of UT keeps its plus") << 1.0f << 1 << QStringLiteral("+1");
    QTest::newRow("eastern place") << 5.5f << 0 << QStringLiteral("5.5");
    QTest::newRow("eastern place west of UT keeps its minus") << -3.0f << 0 << QStringLiteral("-3");
  }

  void showsTheZoneAsEntered() {
    QFETCH(float, zone);
    QFETCH(int, west);
    QFETCH(QString, shown);
    CTKDoc doc = test::WesternChart();
    doc.natalPlace.zone = zone;
    doc.natalPlace.west = static_cast<uint8_t>(west);
    CDataEdit dialog(CopyInChart(doc));
    QCOMPARE(Text(dialog, EntryField::kZone), shown);
    // OK stores the zone it showed, sign and all.
    CTKDoc back = doc;
    QVERIFY(!CopyBack(dialog.form(), back, test::TestClock()));
    QCOMPARE(back.natalPlace.zone, zone);
  }

  void rejectsTheFirstFailingField_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    // The field travels as a plain int and is cast back in the test. The messages are char16_t
    // literals, so they do not depend on the Windows-1251 encoding of narrow literals.
    const auto row = [](const char* name, EntryField field, const char* typed, const char16_t* message) {
      QTest::newRow(name) << static_cast<int>(field) << QString::fromLatin1(typed) << QString::fromUtf16(message);
    };
    // Most values lie one step outside the range in their message, such as 32 for 1 to 31. Text
    // that is no number gets the same range message.
    row("day 32", EntryField::kDay, "32", u"День: допустимо от 1 до 31");
    row("month 0", EntryField::kMonth, "0", u"Месяц: допустимо от 1 до 12");
    row("year not a number", EntryField::kYear, "19x6", u"Год: допустимо от 1 до 9999");
    row("minute 60", EntryField::kMinute, "60", u"Минуты: допустимо от 0 до 59");
    row("latitude 90", EntryField::kLatDeg, "90", u"Широта, градусы: допустимо от 0 до 89");
    row("longitude 180", EntryField::kLonDeg, "180", u"Долгота, градусы: допустимо от 0 до 179");
    // Without a sign the limit is 13, so 13.5 fails although the signed form reaches +14.
    row("zone 13.5", EntryField::kZone, "13.5", u"Зона: допустимо от 0 до 13 или со знаком от -12 до +14");
    row("chart number", EntryField::kChartNumber, "1000000001", u"Номер Карты: допустимо от 0 до 1000000000");
  }

  void rejectsTheFirstFailingField() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    // The recording dialog collects its errors in a list, so no message box holds up the test.
    ChartDialogUnderTest dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    const auto rejected = static_cast<EntryField>(field);
    Overtype(dialog.fieldWidget(rejected), typed);
    // A later field that fails too is not the one reported.
    if (rejected != EntryField::kChartNumber)
      Overtype(dialog.fieldWidget(EntryField::kChartNumber), QStringLiteral("-1"));
    Press(&dialog, QStringLiteral("OK"));
    // A dialog's result is Rejected from the start, so visibility is what tells a refused OK from
    // a closed dialog.
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.errors.size(), std::size_t{1});
    QCOMPARE(FromCp1251(dialog.errors[0].message), message);
    // focusWidget() is the child that holds the focus within this window, whether or not the
    // window is active.
    QCOMPARE(dialog.focusWidget(), dialog.fieldWidget(rejected));
  }

  void theMessageBoxLeavesTheFocusOnTheField() {
    // The plain dialog is used here, so the real message box opens.
    CDataEdit dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Overtype(dialog.fieldWidget(EntryField::kHour), QStringLiteral("24"));
    QString shown;
    // Queued before the press, because the modal box keeps Press from returning until it is
    // closed. The timer fires in the box's own event loop, notes the text and accepts it. If no
    // box is up, `shown` stays empty and the comparison fails.
    QTimer::singleShot(0, [&shown] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      shown = box->text();
      box->accept();
    });
    Press(&dialog, QStringLiteral("OK"));
    QCOMPARE(shown, QStringLiteral("Час: допустимо от 0 до 23"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.focusWidget(), dialog.fieldWidget(EntryField::kHour));
  }

  void acceptsZoneThirteen() {
    ChartDialogUnderTest dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    // The largest zone accepted without a sign.
    Overtype(dialog.fieldWidget(EntryField::kZone), QStringLiteral("13"));
    Press(&dialog, QStringLiteral("OK"));
    QVERIFY(dialog.errors.empty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    CTKDoc doc = test::WesternChart();
    QVERIFY(!CopyBack(dialog.form(), doc, test::TestClock()));
    QCOMPARE(doc.natalPlace.zone, -13.0f);  // a magnitude at a western place
  }

  void regionAndPlaceLists() {
    CDataEdit dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    QComboBox* region = List(dialog, EntryField::kRegion);
    QComboBox* place = List(dialog, EntryField::kPlaceName);
    const int europe = 2;
    region->setCurrentIndex(europe);  // the user picks "Европа"
    // Expected values come from the atlas itself, so they follow its first European row.
    const PlaceRecord first = RegionRow(europe, 0);
    QCOMPARE(place->count(), RegionRowCount(europe));
    QCOMPARE(place->currentIndex(), 0);
    QCOMPARE(place->currentText(), FromCp1251(first.name));
    QCOMPARE(Text(dialog, EntryField::kLatDeg), QString::number(first.latDeg));
    QCOMPARE(Text(dialog, EntryField::kLonMin), QString::number(first.lonMin));

    // Down the list onto "Мадрид" with the keyboard.
    const int madrid = place->findText(QStringLiteral("Мадрид"));
    test::ChooseRow(place, madrid);
    ChartEntryForm form = dialog.form();
    QCOMPARE(form.place.placeIndex, madrid);
    QCOMPARE(form.place.latDeg, std::string("40"));
    QCOMPARE(form.place.latMin, std::string("24"));
    QCOMPARE(form.place.lonDeg, std::string("3"));
    QCOMPARE(form.place.lonMin, std::string("41"));
    // Row 1 of this list is west. Madrid lies west of Greenwich but keeps a zone east of UT, so
    // its zone carries the plus.
    QCOMPARE(form.place.eastWest, 1);
    QCOMPARE(form.place.zone, std::string("+1"));

    // Overtyping the chosen city's latitude keeps the typed value.
    Overtype(dialog.fieldWidget(EntryField::kLatDeg), QStringLiteral("41"));
    form = dialog.form();
    QCOMPARE(form.place.latDeg, std::string("41"));
    // The form holds Windows-1251 bytes, as the narrow literals here do, so the two compare
    // directly.
    QCOMPARE(form.place.placeName, std::string("Мадрид"));

    // A place of the user's own keeps its name and the typed coordinates.
    Overtype(place, QStringLiteral("Хутор Ясный"));
    form = dialog.form();
    QCOMPARE(form.place.placeName, std::string("Хутор Ясный"));
    // A name typed by hand drops the link to the atlas row, but the region and the 41 typed above
    // remain.
    QCOMPARE(form.place.placeIndex, kNoSelection);
    QCOMPARE(form.place.latDeg, std::string("41"));
    QCOMPARE(form.place.region, europe);
    QCOMPARE(form.moment.hour, std::string("12"));  // the rest of the form untouched
  }

  // A typed name that begins another atlas name stays as typed when the
  // user moves on, with the coordinates the dialog held.
  void aTypedPlaceNameStaysAsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("an atlas name that begins a longer one") << QStringLiteral("Николаевск");
    QTest::newRow("a name of the user's own") << QStringLiteral("Ново");
  }

  void aTypedPlaceNameStaysAsTyped() {
    QFETCH(QString, typed);
    CTKDoc doc = test::WesternChart();
    doc.natalPlace.region = 0;  // the Russian list, New York's coordinates
    ChartDialogUnderTest dialog(CopyInChart(doc));
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));  // completion follows the focus
    QComboBox* place = List(dialog, EntryField::kPlaceName);
    Overtype(place, typed);
    // Leaving the field is the moment when completion could swap the typed text for a longer atlas
    // name.
    QTest::keyClick(place->lineEdit(), Qt::Key_Tab);
    QCOMPARE(place->currentText(), typed);
    const ChartEntryForm form = dialog.form();
    QCOMPARE(FromCp1251(form.place.placeName), typed);
    // Still New York's 40 and 74: no atlas row was applied, even for a name the atlas has.
    QCOMPARE(form.place.latDeg, std::string("40"));
    QCOMPARE(form.place.lonDeg, std::string("74"));
    Press(&dialog, QStringLiteral("OK"));
    QVERIFY(dialog.errors.empty());
    CTKDoc back = doc;
    QVERIFY(!CopyBack(dialog.form(), back, test::TestClock()));
    QCOMPARE(FromCp1251(back.placeName), typed);
  }

  void namesAndNotesAsTyped() {
    CTKDoc doc = test::WesternChart();
    // The notes mix CRLF, a lone LF and a no-break space, which a text widget does not keep by
    // itself. The literal is split after \xA0 because the "a" of "as" would otherwise be read as
    // another hex digit.
    doc.notes =
        "line one\r\nline two\nkept\xA0"
        "as stored";
    ChartDialogUnderTest dialog(CopyInChart(doc));
    dialog.show();
    Overtype(dialog.fieldWidget(EntryField::kSurname), QStringLiteral("Петров-Ёлкин"));
    ChartEntryForm form = dialog.form();
    QCOMPARE(form.surname, std::string("Петров-Ёлкин"));
    QCOMPARE(form.givenName, doc.givenName);
    QCOMPARE(form.notes, doc.notes);  // untouched notes stay byte for byte

    auto* notes = qobject_cast<QPlainTextEdit*>(dialog.fieldWidget(EntryField::kNotes));
    notes->setFocus();
    // The new line has to go after the stored text, wherever the cursor was.
    notes->moveCursor(QTextCursor::End);
    QTest::keyClick(notes, Qt::Key_Return);
    test::TypeKeys(notes, QStringLiteral("Ок"));
    form = dialog.form();
    // Once edited, the notes have CRLF throughout: the lone LF after "line two" becomes one and
    // Return adds another. The no-break space survives.
    QCOMPARE(form.notes, std::string("line one\r\nline two\r\nkept\xA0"
                                     "as stored\r\nОк"));
  }

  void okAndExit() {
    const CTKDoc doc = test::WesternChart();
    CDataEdit ok(CopyInChart(doc));
    ok.show();
    Press(&ok, QStringLiteral("OK"));
    QCOMPARE(ok.result(), int(QDialog::Accepted));
    QVERIFY(!ok.isVisible());

    CDataEdit exit(CopyInChart(doc));
    exit.show();
    Press(&exit, QStringLiteral("Выход"));
    QCOMPARE(exit.result(), int(QDialog::Rejected));
    // Rejected is also the result of a dialog nobody answered, so this line shows that the button
    // closed it.
    QVERIFY(!exit.isVisible());
  }
};

}  // namespace tarkon

// Creates the application object and runs the slots. The .moc include is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tarkon::ChartDialogTest)
#include "chart_dialog_test.moc"
