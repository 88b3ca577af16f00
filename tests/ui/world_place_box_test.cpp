// The place box of the data-entry dialogs with the world atlas: typing
// offers the region's rows and, from three letters, the world's places with
// their state and country; choosing one fills the coordinates, the region
// and the zone from its clock history at the dialog's date and time, with
// the rule shown; a clock time skipped by a change of the clocks asks which
// reading to take; another date offers to take the zone again; a saved
// chart's world place is found again for "Зона по базе"; the About box
// credits the atlas's data.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <clocale>

#include "chart/world_atlas.h"
#include "document/chart_entry.h"
#include "document/transit_entry.h"
#include "entry_dialog_support.h"
#include "qt/qt_text.h"
#include "ui/about_dialog.h"
#include "ui/chart_dialog.h"
#include "ui/place_search.h"
#include "ui/transit_dialog.h"

namespace tarkon {
namespace {

using test::Overtype;
using test::Press;

QString Text(const EntryDialog& dialog, EntryField field) {
  return qobject_cast<QLineEdit*>(dialog.fieldWidget(field))->text();
}

QComboBox* List(const EntryDialog& dialog, EntryField field) {
  return qobject_cast<QComboBox*>(dialog.fieldWidget(field));
}

QString RuleLine(const QWidget& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("zoneRule"))->text(); }

QAbstractItemView* PlaceList(const QWidget& dialog) {
  return dialog.findChild<PlaceGroup*>()->placeSearch()->completer()->popup();
}

// The entries the place box's list shows, in order.
QStringList Entries(const QWidget& dialog) {
  QStringList entries;
  const QAbstractItemModel* model = PlaceList(dialog)->model();
  for (int row = 0; row < model->rowCount(); ++row) entries << model->index(row, 0).data().toString();
  return entries;
}

// Types into the place box key by key, as the user does.
void TypePlace(EntryDialog& dialog, const QString& text) { Overtype(dialog.fieldWidget(EntryField::kPlaceName), text); }

// Steps down the open list onto the entry and takes it with Enter.
void ChooseEntry(EntryDialog& dialog, const QString& entry) {
  QAbstractItemView* list = PlaceList(dialog);
  QTRY_VERIFY(list->isVisible());
  const int row = static_cast<int>(Entries(dialog).indexOf(entry));
  QVERIFY2(row >= 0, qPrintable(Entries(dialog).join(u'|')));
  for (int step = 0; step <= row; ++step) QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentIndex().row(), row);
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(!list->isVisible());
}

void TypeMoment(EntryDialog& dialog, const QString& date, const QString& time) {
  const QStringList d = date.split(u'.');
  const QStringList t = time.split(u':');
  Overtype(dialog.fieldWidget(EntryField::kDay), d[0]);
  Overtype(dialog.fieldWidget(EntryField::kMonth), d[1]);
  Overtype(dialog.fieldWidget(EntryField::kYear), d[2]);
  Overtype(dialog.fieldWidget(EntryField::kHour), t[0]);
  Overtype(dialog.fieldWidget(EntryField::kMinute), t[1]);
  Overtype(dialog.fieldWidget(EntryField::kSecond), QStringLiteral("0"));
}

const QString kNovosibirsk = QStringLiteral("Новосибирск, Новосибирская область, Россия");
const QString kUryupinsk = QStringLiteral("Урюпинск, Волгоградская область, Россия");

}  // namespace

class WorldPlaceBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }

  // The first test of the program: the atlas is built while the user types
  // (the box never waits for it) and the list shows its places when it is.
  void typeChooseAndTheZoneIsFilled() {
    QVERIFY(WorldAtlasIfBuilt() == nullptr);
    test::Recording<CDataEdit> dialog(CopyInChart(test::WesternChart()));  // New York, region "США"
    dialog.show();
    TypeMoment(dialog, QStringLiteral("01.07.1985"), QStringLiteral("12:00"));
    TypePlace(dialog, QStringLiteral("Новосиб"));
    QTRY_VERIFY_WITH_TIMEOUT(Entries(dialog).contains(kNovosibirsk), 10000);
    ChooseEntry(dialog, kNovosibirsk);

    QVERIFY(dialog.errors.empty());
    QVERIFY(dialog.questions.empty());
    // 55.0415 N, 82.9346 E to the minute; Russia is the region "Россия".
    QCOMPARE(List(dialog, EntryField::kPlaceName)->currentText(), QStringLiteral("Новосибирск"));
    QCOMPARE(List(dialog, EntryField::kRegion)->currentIndex(), 0);
    QCOMPARE(Text(dialog, EntryField::kLatDeg), QStringLiteral("55"));
    QCOMPARE(Text(dialog, EntryField::kLatMin), QStringLiteral("2"));
    QCOMPARE(List(dialog, EntryField::kNorthSouth)->currentIndex(), 0);
    QCOMPARE(Text(dialog, EntryField::kLonDeg), QStringLiteral("82"));
    QCOMPARE(Text(dialog, EntryField::kLonMin), QStringLiteral("56"));
    QCOMPARE(List(dialog, EntryField::kEastWest)->currentIndex(), 0);
    // Summer time of 1985: UT+8, the zone 7 with DST.
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("7"));
    QCOMPARE(List(dialog, EntryField::kDst)->currentIndex(), 1);
    QCOMPARE(List(dialog, EntryField::kLmt)->currentIndex(), 0);
    QCOMPARE(RuleLine(dialog), QStringLiteral("Asia/Novosibirsk: +08, UT+8, летнее время"));

    // OK stores it, and the chart computes at UT+8.
    CTKDoc doc = test::WesternChart();
    QVERIFY(!CopyBack(dialog.form(), doc, test::TestClock()));
    QCOMPARE(FromCp1251(doc.placeName), QStringLiteral("Новосибирск"));
    QCOMPARE(doc.natalPlace.region, 0);
    QCOMPARE(doc.natalPlace.zone, 7.0f);
    QCOMPARE(doc.natalMoment.dst, 1);
  }

  // The region's rows from the first letter, the world's places from three.
  void theListOffersTheRegionsRowsAndTheWorldsPlaces() {
    CTKDoc doc = test::WesternChart();
    doc.natalPlace.region = 0;
    CDataEdit dialog(CopyInChart(doc));
    dialog.show();
    TypePlace(dialog, QStringLiteral("Мо"));
    QCOMPARE(Entries(dialog), QStringList{QStringLiteral("Москва")});
    TypePlace(dialog, QStringLiteral("Мос"));
    const QStringList entries = Entries(dialog);
    QCOMPARE(entries.value(0), QStringLiteral("Москва"));                // the region's row
    QCOMPARE(entries.value(1), QStringLiteral("Москва, Россия"));        // the world's, whole name first
    QCOMPARE(entries.value(2), QStringLiteral("Мосул, Nineveh, Ирак"));  // then by population
    // A former name finds today's place.
    TypePlace(dialog, QStringLiteral("Ленинград"));
    QCOMPARE(Entries(dialog).value(0), QStringLiteral("Санкт-Петербург, Россия"));
    // A name typed by hand stays as typed, the coordinates as they were.
    TypePlace(dialog, QStringLiteral("Хутор Ясный"));
    QVERIFY(!PlaceList(dialog)->isVisible());
    const ChartEntryForm form = dialog.form();
    QCOMPARE(FromCp1251(form.place.placeName), QStringLiteral("Хутор Ясный"));
    QCOMPARE(form.place.latDeg, std::string("40"));
    QCOMPARE(form.place.worldPlace, kNoSelection);
  }

  // 02:30 on 27.03.2011 never showed in Volgograd: the clocks went from UT+3
  // to UT+4. The dialog asks; the answer decides, Cancel leaves the zone.
  void aSkippedClockTimeAsks_data() {
    QTest::addColumn<int>("answer");  // -1: Cancel
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("rule");
    QTest::newRow("before the change") << int(ClockChangeSide::kBefore) << QStringLiteral("3")
                                       << QStringLiteral(
                                              "Europe/Volgograd: 02:30:00 не было: часы переведены с UT+3 (MSK) на "
                                              "UT+4 (MSK); взято MSK, UT+3");
    QTest::newRow("after the change") << int(ClockChangeSide::kAfter) << QStringLiteral("4")
                                      << QStringLiteral(
                                             "Europe/Volgograd: 02:30:00 не было: часы переведены с UT+3 (MSK) на "
                                             "UT+4 (MSK); взято MSK, UT+4");
    QTest::newRow("cancelled") << -1 << QStringLiteral("5") << QString();
  }

  void aSkippedClockTimeAsks() {
    QFETCH(int, answer);
    QFETCH(QString, zone);
    QFETCH(QString, rule);
    test::Recording<CDataEdit> dialog(CopyInChart(test::WesternChart()));  // zone 5 at New York
    dialog.answer = answer < 0 ? std::nullopt : std::optional<ClockChangeSide>(static_cast<ClockChangeSide>(answer));
    dialog.show();
    TypeMoment(dialog, QStringLiteral("27.03.2011"), QStringLiteral("02:30"));
    TypePlace(dialog, QStringLiteral("Урюпинск"));
    ChooseEntry(dialog, kUryupinsk);
    QCOMPARE(dialog.questions.size(), std::size_t{1});
    QCOMPARE(FromCp1251(dialog.questions[0]),
             QStringLiteral("Europe/Volgograd: 02:30:00 27.03.2011 на часах не было: часы перевели с UT+3 (MSK) на "
                            "UT+4 (MSK). По какому времени считать?"));
    QCOMPARE(Text(dialog, EntryField::kLatDeg), QStringLiteral("50"));  // the place is taken either way
    QCOMPARE(Text(dialog, EntryField::kZone), zone);
    QCOMPARE(List(dialog, EntryField::kDst)->currentIndex(), 0);
    QCOMPARE(RuleLine(dialog), rule);
  }

  // Another date or time under a zone from the history: the line offers to
  // take the zone again, and its link does.
  void anotherDateOffersToTakeTheZoneAgain() {
    test::Recording<CDataEdit> dialog(CopyInChart(test::WesternChart()));
    dialog.show();
    TypeMoment(dialog, QStringLiteral("01.07.2019"), QStringLiteral("12:00"));
    TypePlace(dialog, QStringLiteral("Урюпинск"));
    ChooseEntry(dialog, kUryupinsk);
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("4"));  // UT+4 from 2018 to 2020
    Overtype(dialog.fieldWidget(EntryField::kYear), QStringLiteral("2021"));
    QVERIFY(RuleLine(dialog).startsWith(QStringLiteral("Дата или время изменились")));
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("4"));  // nothing changes by itself
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("zoneRule"));
    emit line->linkActivated(QStringLiteral("zone"));
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("3"));
    QCOMPARE(RuleLine(dialog), QStringLiteral("Europe/Volgograd: MSK, UT+3"));
    QVERIFY(dialog.errors.empty());
  }

  // A chart saved for a world place keeps its name and coordinates only;
  // "Зона по базе" finds the place's history again from them.
  void aSavedChartsWorldPlaceIsFoundAgain() {
    CTKDoc doc = test::WesternChart();
    doc.placeName = "Урюпинск";
    doc.natalPlace = PlaceAt("50n48", "42e01", 3, /*region=*/0);
    doc.natalMoment = MomentAt("01.07.2019", "12:00:00");
    test::Recording<CDataEdit> dialog(CopyInChart(doc));
    dialog.show();
    Press(&dialog, QStringLiteral("Зона по базе"));
    QVERIFY(dialog.errors.empty());
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("4"));
    QCOMPARE(RuleLine(dialog), QStringLiteral("Europe/Volgograd: +04, UT+4"));
    // Moved by a minute it is a place of the user's own.
    Overtype(dialog.fieldWidget(EntryField::kLatMin), QStringLiteral("47"));
    Press(&dialog, QStringLiteral("Зона по базе"));
    QCOMPARE(dialog.errors.size(), std::size_t{1});
    QCOMPARE(dialog.errors[0].field, EntryField::kPlaceName);
  }

  // The transit dialog's place box does the same for the transit.
  void theTransitDialogChoosesAWorldPlace() {
    CTKDoc doc = test::WesternChart();
    test::Recording<CDataTranEdit> dialog(CopyInTransit(doc));
    dialog.show();
    TypeMoment(dialog, QStringLiteral("01.07.1975"), QStringLiteral("12:00"));
    TypePlace(dialog, QStringLiteral("Buenos"));
    ChooseEntry(dialog, QStringLiteral("Буэнос-Айрес, Buenos Aires F.D., Аргентина"));
    QVERIFY(dialog.errors.empty());
    QCOMPARE(List(dialog, EntryField::kRegion)->currentIndex(), 7);  // "Америка"
    QCOMPARE(List(dialog, EntryField::kNorthSouth)->currentIndex(), 1);
    QCOMPARE(List(dialog, EntryField::kEastWest)->currentIndex(), 1);
    QCOMPARE(Text(dialog, EntryField::kZone), QStringLiteral("3"));  // west of UT, shown as its magnitude
    QVERIFY(!CopyBack(dialog.form(), doc));
    QCOMPARE(FromCp1251(doc.transitPlaceName), QStringLiteral("Буэнос-Айрес"));
    QCOMPARE(doc.transitPlace.zone, -3.0f);
  }

  // The atlas's data is GeoNames', whose licence asks for the credit.
  void theAboutBoxCreditsTheAtlasData() {
    const CAboutDlg about;
    const auto* credit = about.findChild<QLabel*>(QStringLiteral("atlasCredit"));
    QVERIFY(credit != nullptr);
    QVERIFY(credit->text().contains(QStringLiteral("GeoNames")));
    QVERIFY(credit->text().contains(QStringLiteral("CC BY 4.0")));
  }
};

}  // namespace tarkon

QTEST_MAIN(tarkon::WorldPlaceBoxTest)
#include "world_place_box_test.moc"
