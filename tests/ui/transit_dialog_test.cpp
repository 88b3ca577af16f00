// The transit dialog on the entry model: what it shows on opening, its
// ranges, and "Главное место", which marks the form and leaves the settings
// to the transit command that closes the dialog.
#include "ui/transit_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <clocale>
#include <map>

#include "astro/astro_context.h"
#include "chart/chart_json.h"
#include "document/app_settings.h"
#include "document/transit_commands.h"
#include "document/transit_entry.h"
#include "entry_dialog_support.h"
#include "qt/qt_text.h"

namespace tarkon {
namespace {

using test::Overtype;
using test::Press;
using TransitDialogUnderTest = test::Recording<CDataTranEdit>;

// The cast is not checked, so this works only for fields shown in a line edit; the list fields are
// cast to QComboBox where they are read.
QString Text(const CDataTranEdit& dialog, EntryField field) {
  return qobject_cast<QLineEdit*>(dialog.fieldWidget(field))->text();
}

// A settings store that counts what is written to it.
class CountingStore final : public SettingsStore {
 public:
  std::optional<int> ReadInt(std::string_view name) const override { return store_.ReadInt(name); }
  std::optional<std::string> ReadText(std::string_view name) const override { return store_.ReadText(name); }
  void WriteInt(std::string_view name, int value) override {
    // Counts the call itself, whatever the value, so a write that repeats what is already stored
    // still shows up.
    ++writes;
    store_.WriteInt(name, value);
  }
  void WriteText(std::string_view name, std::string_view value) override {
    ++writes;
    store_.WriteText(name, value);
  }
  int writes = 0;

 private:
  MemorySettingsStore store_;
};

// Picks Moscow from the Russian list as the user does, then presses
// "Главное место".
void MarkMoscow(CDataTranEdit& dialog) {
  auto* region = qobject_cast<QComboBox*>(dialog.fieldWidget(EntryField::kRegion));
  auto* place = qobject_cast<QComboBox*>(dialog.fieldWidget(EntryField::kPlaceName));
  // The region is set before the row is looked up, because findText searches just the rows the
  // place box holds at that moment.
  region->setCurrentIndex(0);
  test::ChooseRow(place, place->findText(QStringLiteral("Москва")));
  // A failed QCOMPARE returns from this helper only: the button is then not pressed, and the
  // calling test goes on with its own checks.
  QCOMPARE(dialog.form().place.placeName, std::string("Москва"));
  QTest::mouseClick(dialog.mainPlaceButton(), Qt::LeftButton);
}

}  // namespace

// Each case builds its own chart and dialog, so the cases can run in any order; the numeric locale
// is the one setting they share.
class TransitDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Numbers in the C locale, as the program sets them after creating its
  // application object (which takes the user's locale).
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  void opensOnTheTransit() {
    const CTKDoc doc = test::WesternChart();
    const TransitEntryForm opened = CopyInTransit(doc);
    CDataTranEdit dialog(opened);
    QCOMPARE(Text(dialog, EntryField::kPeriod), QStringLiteral("30"));
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("+1"));  // Madrid: west, clocks east of UT
    QCOMPARE(qobject_cast<QComboBox*>(dialog.fieldWidget(EntryField::kTransitKind))->currentText(),
             QStringLiteral("Транзит на данное Время"));
    QCOMPARE(qobject_cast<QComboBox*>(dialog.fieldWidget(EntryField::kPlaceName))->currentText(),
             QStringLiteral("Мадрид"));
    QVERIFY(!dialog.mainPlaceButton()->isChecked());
    // Opening alone must not alter the form: a value changed while the fields are being filled
    // would show up here as a difference.
    QVERIFY(dialog.form() == opened);
  }

  void opensOnAWesternZone() {
    CTKDoc doc = test::WesternChart();
    doc.transitPlace = doc.natalPlace;  // New York, stored −5
    CDataTranEdit dialog(CopyInTransit(doc));
    // The stored −5 appears without a sign, as New York's zone and longitude are both west.
    // Madrid's zone in the case above runs against its west longitude and gets an explicit plus.
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("5"));
  }

  void checksItsRanges_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // The field goes through the data table as an int and is cast back to EntryField in the test.
    const auto zone = static_cast<int>(EntryField::kZone);
    const auto period = static_cast<int>(EntryField::kPeriod);
    // A zone typed with a sign is held to other limits than one without: 13.5 is refused, yet +14
    // passes, and on the minus side -12.5 is already too far.
    QTest::newRow("zone 13") << zone << QStringLiteral("13") << true;
    QTest::newRow("zone 13.5") << zone << QStringLiteral("13.5") << false;
    QTest::newRow("signed zone +14") << zone << QStringLiteral("+14") << true;
    QTest::newRow("signed zone -12.5") << zone << QStringLiteral("-12.5") << false;
    // The upper limit is tested from both sides, 10000000 being the last period accepted; -1 shows
    // that the range does not go below zero.
    QTest::newRow("period 10000000") << period << QStringLiteral("10000000") << true;
    QTest::newRow("period 10000001") << period << QStringLiteral("10000001") << false;
    QTest::newRow("period -1") << period << QStringLiteral("-1") << false;
    QTest::newRow("second 60") << static_cast<int>(EntryField::kSecond) << QStringLiteral("60") << false;
  }

  void checksItsRanges() {
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    TransitDialogUnderTest dialog(CopyInTransit(test::WesternChart()));
    dialog.show();
    const auto checked = static_cast<EntryField>(field);
    Overtype(dialog.fieldWidget(checked), typed);
    // The typed value is judged when OK is pressed, so one press shows both outcomes: an accepted
    // value closes the dialog, a refused one keeps it open.
    Press(&dialog, QStringLiteral("OK"));
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    QCOMPARE(dialog.isVisible(), !accepted);
    if (accepted) {
      QVERIFY(dialog.errors.empty());
    } else {
      // Exactly one error is expected, since a single field was overtyped and the rest still hold
      // the chart's valid values.
      QCOMPARE(dialog.errors.size(), std::size_t{1});
      QCOMPARE(dialog.errors[0].field, checked);
      QVERIFY(dialog.errors[0].message.find("допустимо") != std::string::npos);
      // The focus has to land on the refused field, ready for retyping. focusWidget() answers this
      // even when the window is not the active one, where hasFocus() would be false.
      QCOMPARE(dialog.focusWidget(), dialog.fieldWidget(checked));
    }
  }

  // "Главное место", then the dialog closed, then the transit command.
  void mainPlaceThenClose_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("exit changes nothing") << QStringLiteral("Выход");
    QTest::newRow("OK makes the main place") << QStringLiteral("OK");
  }

  void mainPlaceThenClose() {
    QFETCH(QString, button);
    CTKDoc doc = test::WesternChart();
    // The whole chart is kept as JSON before the dialog exists, so the exit row can detect a
    // change in whatever part of the chart is written out.
    const std::string before = ChartToJson(doc);
    CountingStore store;
    // The settings are loaded from the counting store, so a write made during loading would also
    // break the zero expected after "Выход".
    AppSettings settings = LoadAppSettings(store);
    AstroContext ctx;

    CDataTranEdit dialog(CopyInTransit(doc));
    dialog.show();
    MarkMoscow(dialog);
    QVERIFY(dialog.mainPlaceButton()->isChecked());
    QVERIFY(dialog.isVisible());  // the dialog stays open
    Press(&dialog, button);
    // Any result but Accepted counts as a cancel.
    const DialogExit exit = dialog.result() == QDialog::Accepted ? DialogExit::kOk : DialogExit::kCancel;
    // The form is handed over with its main place marked in both rows; the exit value alone
    // decides whether the command acts on the mark.
    const TransitCommandResult result = FinishTransitDialog(doc, dialog.form(), exit, settings, store, ctx);
    QVERIFY(!result.error);

    if (button == QStringLiteral("OK")) {
      QCOMPARE(exit, DialogExit::kOk);
      // OK has two effects to check: the main place reaches the settings store, and the chart's
      // transit moves to the same place.
      QCOMPARE(store.ReadText("Main Place"), std::optional<std::string>("Москва"));
      QCOMPARE(store.ReadInt("GrLat"), std::optional<int>(55));
      QCOMPARE(store.ReadInt("2xZone"), std::optional<int>(12));
      QCOMPARE(doc.transitPlaceName, std::string("Москва"));
    } else {
      QCOMPARE(exit, DialogExit::kCancel);
      QCOMPARE(ChartToJson(doc), before);
      // Counting writes is stricter than comparing values, as rewriting the old settings unchanged
      // would fail too.
      QCOMPARE(store.writes, 0);
      QCOMPARE(settings.mainPlaceName, DefaultAppSettings().mainPlaceName);
    }
  }

  void mainPlaceRefusesABadPlace() {
    TransitDialogUnderTest dialog(CopyInTransit(test::WesternChart()));
    dialog.show();
    // 75 minutes lies beyond the 59 a degree can hold, so the place is invalid when the button is
    // pressed.
    Overtype(dialog.fieldWidget(EntryField::kLonMin), QStringLiteral("75"));
    QTest::mouseClick(dialog.mainPlaceButton(), Qt::LeftButton);
    // A click toggles a checkable button by itself, so a refusal must leave both the button and
    // the form's flag unset; otherwise the two would disagree.
    QVERIFY(!dialog.mainPlaceButton()->isChecked());
    QVERIFY(!dialog.form().mainPlaceMarked);
    QCOMPARE(dialog.errors.size(), std::size_t{1});
    QCOMPARE(dialog.errors[0].field, EntryField::kLonMin);
    QCOMPARE(dialog.focusWidget(), dialog.fieldWidget(EntryField::kLonMin));
    QVERIFY(dialog.isVisible());
  }
};

}  // namespace tarkon

// The macro creates the application object before the first case runs, which is why the locale is
// set in initTestCase. The .moc include below must stay, because the Q_OBJECT class is defined in
// this source file.
QTEST_MAIN(tarkon::TransitDialogTest)
#include "transit_dialog_test.moc"
