/*
 * Checks the text forms behind the chart and transit dialogs, from the document to what is shown
 * and back. Most tests follow one path: MoscowChart builds a document, CopyInChart or
 * CopyInTransit turns it into a form of strings and list indexes, the test edits the form, and
 * Check or CopyBack judges it. Both return an optional error naming the first failing field, so a
 * false result means the form was accepted. CopyBack is expected to check before it writes,
 * leaving the document as it was on an error. ChooseRegion and ChoosePlace work on the form's
 * place alone. Tables of cases build a fresh chart for each row, so no row sees another's edits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/chart_entry.h"
#include "document/new_chart.h"
#include "document/transit_entry.h"
#include "jyotish/position_text.h"
#include "support/chart_fixture.h"
#include "support/fixed_clock.h"
#include "text/format.h"

namespace tarkon {
namespace {

// 20.12.2026 08:05:00 UT, read as local time in UT.
FixedClock StampClock() { return FixedClock(1797753900, LocalTime(2026, 12, 20, 8, 5, 0, /*Sunday*/ 0)); }

// A chart born in Moscow, with a transit in Washington.
std::unique_ptr<CTKDoc> MoscowChart() {
  // Tests lean on these exact values, so a change here shifts expectations further down. The
  // caller owns the document and may alter it freely.
  auto doc = std::make_unique<CTKDoc>();
  doc->surname = "Иванов Иван";
  doc->givenName = "Петрович";
  doc->placeName = "Москва";
  // The name and region together must match an atlas row: the form is expected to open with
  // placeIndex 0 for this place.
  doc->natalPlace = PlaceAt("55n45", "37e35", 3);
  doc->natalMoment = MomentAt("05.03.1980", "14:30:00");
  doc->chartNumber = 42;
  doc->sex = 1;
  doc->socionicType = 7;
  doc->ayanamsaKind = 1;
  doc->yearKind = 0;
  doc->notes = "Заметки";
  doc->transitPlaceName = "Вашингтон";
  // West longitude with a negative zone: the form shows the bare magnitude "5" with the west flag
  // set, not "-5".
  doc->transitPlace = PlaceAt("38n53", "77w02", -5, /*region=*/6);
  doc->transitMoment = MomentAt("20.12.2026", "09:15:30 DST");
  doc->transitTitle = "Текущий Транзит";
  // The fraction is deliberate input for the whole-days rule: 30.9 must show as "30", which
  // rounding would turn into "31".
  doc->transitInterval = 30.9;
  return doc;
}

// --- Opening the dialogs --------------------------------------------------------

TEST(CopyInChart, ShowsTheChartAsTheDialogOpensOnIt) {
  // Each row changes the Moscow chart through setup, opens the form, and reads one part of it. The
  // reader returns text so that numeric fields and typed strings can share a single expected
  // column.
  struct Case {
    const char* what;
    std::function<void(CTKDoc&)> setup;
    std::function<std::string(const ChartEntryForm&)> read;
    std::string shown;
  };
  // The zone text drops its sign when the sign agrees with the hemisphere: west with -5 shows "5".
  // A sign that disagrees is kept, so west with 1 shows "+1" and east with -3 shows "-3". Without
  // the mark, reading the text back would give the wrong sign.
  auto zone = [](const ChartEntryForm& f) { return f.place.zone; };
  auto number = [](int v) { return std::to_string(v); };
  // clang-format off
  const Case cases[] = {
      {"an eastern zone shows as stored", [](CTKDoc&) {}, zone, "3"},
      {"a half-hour zone", [](CTKDoc& d) { d.natalPlace.zone = 5.5f; }, zone, "5.5"},
      {"a western zone west of UT shows its magnitude",
       [](CTKDoc& d) { d.natalPlace.west = 1, d.natalPlace.zone = -5; }, zone, "5"},
      {"a western zone east of UT shows its plus",
       [](CTKDoc& d) { d.natalPlace.west = 1, d.natalPlace.zone = 1; }, zone, "+1"},
      {"an eastern zone west of UT shows its minus", [](CTKDoc& d) { d.natalPlace.zone = -3; }, zone, "-3"},
      {"a western zone 0", [](CTKDoc& d) { d.natalPlace.west = 1, d.natalPlace.zone = -0.0f; }, zone, "0"},
      {"region -1 opens on the rest of the world", [](CTKDoc& d) { d.natalPlace.region = -1; },
       [&](const ChartEntryForm& f) { return number(f.place.region); }, "9"},
      {"a region beyond the atlas too", [](CTKDoc& d) { d.natalPlace.region = 10; },
       [&](const ChartEntryForm& f) { return number(f.place.region); }, "9"},
      {"an atlas place name selects its row", [](CTKDoc&) {},
       [&](const ChartEntryForm& f) { return number(f.place.placeIndex); }, "0"},
      {"a name not in the atlas selects no row", [](CTKDoc& d) { d.placeName = "Дача"; },
       [&](const ChartEntryForm& f) { return number(f.place.placeIndex) + " " + f.place.placeName; }, "-1 Дача"},
      {"an ayanamsa the engine does not know selects none", [](CTKDoc& d) { d.ayanamsaKind = 11; },
       [&](const ChartEntryForm& f) { return number(f.ayanamsa); }, "-1"},
      {"the sixth ayanamsa is offered", [](CTKDoc& d) { d.ayanamsaKind = 5; },
       [&](const ChartEntryForm& f) { return number(f.ayanamsa); }, "5"},
      {"an unknown year kind selects none", [](CTKDoc& d) { d.yearKind = 7; },
       [&](const ChartEntryForm& f) { return number(f.yearKind); }, "-1"},
      {"an unknown sex selects none", [](CTKDoc& d) { d.sex = 3; },
       [&](const ChartEntryForm& f) { return number(f.sex); }, "-1"},
      {"the last socionic type", [](CTKDoc& d) { d.socionicType = 16; },
       [&](const ChartEntryForm& f) { return number(f.socionic); }, "16"},
      {"a date out of range from a file shows as stored", [](CTKDoc& d) { d.natalMoment.month = 14; },
       [](const ChartEntryForm& f) { return f.moment.month; }, "14"},
      {"the moment's flags", [](CTKDoc& d) { d.natalMoment.bc = 1, d.natalMoment.dst = 1, d.natalMoment.lmt = 2; },
       [&](const ChartEntryForm& f) {
         // The three indexes are joined without a separator. With bc 1, dst 1 and lmt 2 they are
         // 1, 1 and -1, hence "11-1": a flag that is neither 0 nor 1 selects nothing.
         return number(f.moment.era) + number(f.moment.dst) + number(f.moment.lmt);
       },
       "11-1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto doc = MoscowChart();
    // The change must come before CopyInChart, since the form is filled from the document at that
    // moment.
    c.setup(*doc);
    EXPECT_EQ(c.read(CopyInChart(*doc)), c.shown) << c.what;
  }
}

TEST(CopyInTransit, ShowsTheTransitWithWholeDaysAndTheFirstType) {
  auto doc = MoscowChart();
  const TransitEntryForm form = CopyInTransit(*doc);
  // The moment's parts arrive as separate strings, while the DST mark in the fixture's time text
  // becomes the list index 1.
  EXPECT_EQ(form.moment.day, "20");
  EXPECT_EQ(form.moment.second, "30");
  EXPECT_EQ(form.moment.dst, 1);
  EXPECT_EQ(form.place.placeName, "Вашингтон");
  EXPECT_EQ(form.place.region, 6);
  EXPECT_EQ(form.place.placeIndex, 0);
  EXPECT_EQ(form.place.zone, "5");
  EXPECT_EQ(form.place.eastWest, 1);
  EXPECT_EQ(form.periodDays, "30");
  // The fixture sets no kind of transit, so this is the choice the dialog starts from.
  EXPECT_EQ(form.transitKind, kTransitForTime);
  EXPECT_FALSE(form.mainPlaceMarked);
}

// --- Atlas choices --------------------------------------------------------------

TEST(ChooseRegion, SelectsTheFirstRowAndChangesOnlyThePlace) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  form.moment.month = "13";  // invalid while the user works on the place
  form.surname = "Петров";
  form.notes = "новый текст";
  // The snapshot is taken after the edits above, so comparing whole forms proves that the invalid
  // month, the surname and the notes all survive and that nothing but the place moved.
  ChartEntryForm expected = form;

  ChooseRegion(form.place, 6);  // "США"

  // In order: region, row, name, latitude degrees and minutes, south flag, longitude degrees and
  // minutes, west flag, zone. Minutes carry no leading zero, so 77w02 gives "2".
  expected.place = {6, 0, "Вашингтон", "38", "53", 0, "77", "2", 1, "5"};
  EXPECT_EQ(form, expected);
}

TEST(ChoosePlace, CopiesTheRowAndKeepsEverythingElseAsTyped) {
  // The expected place is spelled out in full, region and row included, because choosing a row
  // replaces the name, both coordinates, both hemisphere flags and the zone together.
  struct Case {
    const char* what;
    int region;
    int row;
    PlaceEntry place;
  };
  // clang-format off
  const Case cases[] = {
      {"a western city west of UT", 6, 3, {6, 3, "Нью-Йорк", "40", "43", 0, "74", "0", 1, "5"}},
      {"a western city east of UT shows the plus", 2, 17, {2, 17, "Мадрид", "40", "24", 0, "3", "41", 1, "+1"}},
      {"zone 13", 0, 10, {0, 10, "Анадырь", "64", "45", 0, "177", "29", 0, "13"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto doc = MoscowChart();
    ChartEntryForm form = CopyInChart(*doc);
    // An invalid month and a non-numeric hour must not hinder the choice of a place, and must not
    // be tidied up by it.
    form.moment.month = "13";
    // A string of its own: assigned a literal here, GCC 12 at -O3 warns
    // falsely of an overlapping copy (-Wrestrict).
    form.moment.hour = std::string("x");
    form.chartNumber = "77";
    // The region is set directly, without ChooseRegion, so the name and coordinates are still
    // Moscow's and ChoosePlace alone has to replace them.
    form.place.region = c.region;
    ChartEntryForm expected = form;
    ChoosePlace(form.place, c.row);
    expected.place = c.place;
    EXPECT_EQ(form, expected) << c.what;
  }
}

TEST(ChoosePlace, AnIndexOutsideTheListOrAtlasChangesNothing) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  // One snapshot serves all four calls below; none of them may leave a trace in the form.
  const ChartEntryForm before = form;
  ChoosePlace(form.place, -1);
  // Rows count from 0, so the row count is the first index past the end. Together with -1 it
  // brackets the valid rows from both sides.
  ChoosePlace(form.place, RegionRowCount(form.place.region));
  ChooseRegion(form.place, -1);
  // Regions run from 0 to 9, which makes 10 the nearest invalid one above.
  ChooseRegion(form.place, 10);
  EXPECT_EQ(form, before);
  // The size is asserted, not just expected, because calling front() on an empty list is
  // undefined.
  ASSERT_EQ(PlaceNames(6).size(), 10u);
  EXPECT_EQ(PlaceNames(6).front(), "Вашингтон");
  EXPECT_TRUE(PlaceNames(10).empty());
}

// --- Checks ---------------------------------------------------------------------

// Every checked field of the chart form at just outside its range, in the
// dialog's order. Fixing them one at a time must report each in turn.
struct Rejected {
  // Both functions overwrite a single field with a fixed value, so entries don't disturb one
  // another and can be applied to any form in any order.
  EntryField field;
  std::function<void(ChartEntryForm&)> breakIt;
  std::function<void(ChartEntryForm&)> fixIt;  // just inside the range
  const char* message;
};

// clang-format off
const Rejected kChartOrder[] = {
    {EntryField::kSurname, [](ChartEntryForm& f) { f.surname = std::string(31, 'a'); },
     [](ChartEntryForm& f) { f.surname = std::string(30, 'a'); }, "Фамилия: допустимо не более 30 символов"},
    {EntryField::kGivenName, [](ChartEntryForm& f) { f.givenName = std::string(31, 'b'); },
     [](ChartEntryForm& f) { f.givenName = std::string(30, 'b'); }, "Имя: допустимо не более 30 символов"},
    {EntryField::kDay, [](ChartEntryForm& f) { f.moment.day = "32"; }, [](ChartEntryForm& f) { f.moment.day = "31"; },
     "День: допустимо от 1 до 31"},
    {EntryField::kMonth, [](ChartEntryForm& f) { f.moment.month = "13"; },
     [](ChartEntryForm& f) { f.moment.month = "12"; }, "Месяц: допустимо от 1 до 12"},
    {EntryField::kYear, [](ChartEntryForm& f) { f.moment.year = "10000"; },
     [](ChartEntryForm& f) { f.moment.year = "9999"; }, "Год: допустимо от 1 до 9999"},
    {EntryField::kHour, [](ChartEntryForm& f) { f.moment.hour = "24"; },
     [](ChartEntryForm& f) { f.moment.hour = "23"; }, "Час: допустимо от 0 до 23"},
    {EntryField::kMinute, [](ChartEntryForm& f) { f.moment.minute = "60"; },
     [](ChartEntryForm& f) { f.moment.minute = "59"; }, "Минуты: допустимо от 0 до 59"},
    {EntryField::kSecond, [](ChartEntryForm& f) { f.moment.second = "-1"; },
     [](ChartEntryForm& f) { f.moment.second = "0"; }, "Секунды: допустимо от 0 до 59"},
    {EntryField::kLatDeg, [](ChartEntryForm& f) { f.place.latDeg = "90"; },
     [](ChartEntryForm& f) { f.place.latDeg = "89"; }, "Широта, градусы: допустимо от 0 до 89"},
    {EntryField::kLatMin, [](ChartEntryForm& f) { f.place.latMin = "60"; },
     [](ChartEntryForm& f) { f.place.latMin = "59"; }, "Широта, минуты: допустимо от 0 до 59"},
    {EntryField::kLonDeg, [](ChartEntryForm& f) { f.place.lonDeg = "180"; },
     [](ChartEntryForm& f) { f.place.lonDeg = "179"; }, "Долгота, градусы: допустимо от 0 до 179"},
    {EntryField::kLonMin, [](ChartEntryForm& f) { f.place.lonMin = "60"; },
     [](ChartEntryForm& f) { f.place.lonMin = "59"; }, "Долгота, минуты: допустимо от 0 до 59"},
    {EntryField::kZone, [](ChartEntryForm& f) { f.place.zone = "13.5"; },
     [](ChartEntryForm& f) { f.place.zone = "13"; }, "Зона: допустимо от 0 до 13 или со знаком от -12 до +14"},
    {EntryField::kNotes, [](ChartEntryForm& f) { f.notes = std::string(10001, 'n'); },
     [](ChartEntryForm& f) { f.notes = std::string(10000, 'n'); }, "Примечания: допустимо не более 10000 символов"},
    {EntryField::kChartNumber, [](ChartEntryForm& f) { f.chartNumber = "1000000001"; },
     [](ChartEntryForm& f) { f.chartNumber = "1000000000"; }, "Номер Карты: допустимо от 0 до 1000000000"},
};
// clang-format on

TEST(CheckChart, ReportsTheFirstFailingFieldInTheDialogsOrder) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  // If the untouched form failed, the loops below would blame the wrong field, so the test stops
  // here in that case.
  ASSERT_FALSE(Check(form)) << "the chart as opened passes";
  // Everything is broken at once and then mended from the top. Check must name the topmost field
  // still broken: once both names are mended it reports day "32", although month "13" is wrong
  // too. The order of the array is therefore the order under test.
  for (const Rejected& r : kChartOrder) r.breakIt(form);
  for (const Rejected& r : kChartOrder) {
    const auto error = Check(form);
    // Has to be an ASSERT, since the next lines dereference the optional.
    ASSERT_TRUE(error) << r.message;
    EXPECT_EQ(error->field, r.field) << r.message;
    EXPECT_EQ(error->message, r.message);
    // Mending comes last in the step; done earlier, it would not affect this error but would blur
    // which state produced it. The value written sits on the limit, so the next Check also proves
    // that the limit itself is accepted.
    r.fixIt(form);
  }
  EXPECT_FALSE(Check(form)) << "every value just inside its range passes";
}

TEST(CheckChart, EachFieldAloneJustOutsideItsRange) {
  // The test above always has later fields broken as well. Here one field is wrong in an otherwise
  // valid form, so each check has to work by itself.
  for (const Rejected& r : kChartOrder) {
    auto doc = MoscowChart();
    ChartEntryForm form = CopyInChart(*doc);
    r.breakIt(form);
    const auto error = Check(form);
    ASSERT_TRUE(error) << r.message;
    EXPECT_EQ(error->field, r.field) << r.message;
  }
}

TEST(CheckChart, NumbersAndZonesAsTyped) {
  // An empty rejected means that the form passes. Each failing row has just one bad value, so the
  // order of checks plays no part: rows rejected for the day have zone "3", and rows rejected for
  // the zone have day "7".
  struct Case {
    std::string day;
    std::string zone;
    std::optional<EntryField> rejected;
  };
  // clang-format off
  const Case cases[] = {
      {" 7 ", "3", std::nullopt},            // blanks around a number
      {"+7", "3", std::nullopt},
      {"07", "3", std::nullopt},
      {"", "3", EntryField::kDay},           // empty is not a number
      {"7a", "3", EntryField::kDay},
      {"7.0", "3", EntryField::kDay},
      {"0", "3", EntryField::kDay},
      {"99999999999999999999", "3", EntryField::kDay},
      {"7", "0", std::nullopt},
      {"7", "5,5", std::nullopt},            // decimal comma
      {"7", " 5.75 ", std::nullopt},
      {"7", "+14", std::nullopt},
      {"7", "-12", std::nullopt},
      {"7", "+0", std::nullopt},
      {"7", "+14.5", EntryField::kZone},
      {"7", "-12.5", EntryField::kZone},
      {"7", "-", EntryField::kZone},
      {"7", "+-5", EntryField::kZone},
      {"7", "5.5.5", EntryField::kZone},
      {"7", "1e1", EntryField::kZone},
      {"7", "inf", EntryField::kZone},
      {"7", "", EntryField::kZone},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto doc = MoscowChart();
    ChartEntryForm form = CopyInChart(*doc);
    form.moment.day = c.day;
    form.place.zone = c.zone;
    const auto error = Check(form);
    // Wrapping the field in an optional lets accepted and rejected rows go through one comparison.
    // The typed texts are printed because they identify the row.
    EXPECT_EQ(error ? std::optional(error->field) : std::nullopt, c.rejected) << c.day << " / " << c.zone;
  }
}

TEST(CheckTransit, ReportsTheFirstFailingFieldInTheDialogsOrder) {
  // Like the chart's table but without messages. The list ends with the period, a field the chart
  // form's table does not have.
  struct Step {
    EntryField field;
    std::function<void(TransitEntryForm&)> breakIt;
    std::function<void(TransitEntryForm&)> fixIt;
  };
  // clang-format off
  const Step steps[] = {
      {EntryField::kDay, [](TransitEntryForm& f) { f.moment.day = "0"; }, [](TransitEntryForm& f) { f.moment.day = "1"; }},
      {EntryField::kMonth, [](TransitEntryForm& f) { f.moment.month = "0"; }, [](TransitEntryForm& f) { f.moment.month = "1"; }},
      {EntryField::kYear, [](TransitEntryForm& f) { f.moment.year = "0"; }, [](TransitEntryForm& f) { f.moment.year = "1"; }},
      {EntryField::kHour, [](TransitEntryForm& f) { f.moment.hour = "-1"; }, [](TransitEntryForm& f) { f.moment.hour = "0"; }},
      {EntryField::kMinute, [](TransitEntryForm& f) { f.moment.minute = "60"; }, [](TransitEntryForm& f) { f.moment.minute = "0"; }},
      {EntryField::kSecond, [](TransitEntryForm& f) { f.moment.second = "60"; }, [](TransitEntryForm& f) { f.moment.second = "59"; }},
      {EntryField::kLatDeg, [](TransitEntryForm& f) { f.place.latDeg = "90"; }, [](TransitEntryForm& f) { f.place.latDeg = "0"; }},
      {EntryField::kLatMin, [](TransitEntryForm& f) { f.place.latMin = "60"; }, [](TransitEntryForm& f) { f.place.latMin = "0"; }},
      {EntryField::kLonDeg, [](TransitEntryForm& f) { f.place.lonDeg = "180"; }, [](TransitEntryForm& f) { f.place.lonDeg = "0"; }},
      {EntryField::kLonMin, [](TransitEntryForm& f) { f.place.lonMin = "60"; }, [](TransitEntryForm& f) { f.place.lonMin = "59"; }},
      // Zone 13 is accepted here too, or the atlas's "Анадырь" could not be used.
      {EntryField::kZone, [](TransitEntryForm& f) { f.place.zone = "13.01"; }, [](TransitEntryForm& f) { f.place.zone = "13"; }},
      {EntryField::kPeriod, [](TransitEntryForm& f) { f.periodDays = "10000001"; },
       [](TransitEntryForm& f) { f.periodDays = "10000000"; }},
  };
  // clang-format on
  auto doc = MoscowChart();
  TransitEntryForm form = CopyInTransit(*doc);
  ASSERT_FALSE(Check(form));
  // The same method as for the chart: all fields broken, then mended in order, with Check naming
  // the first one left.
  for (const Step& s : steps) s.breakIt(form);
  for (const Step& s : steps) {
    const auto error = Check(form);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field, s.field) << error->message;
    s.fixIt(form);
  }
  EXPECT_FALSE(Check(form));
  // The table tries the period only above its upper limit of 10000000; this covers the lower side
  // and the wording.
  form.periodDays = "-1";
  ASSERT_TRUE(Check(form));
  EXPECT_EQ(Check(form)->message, "Период: допустимо от 0 до 10000000 дней");
}

// --- OK -------------------------------------------------------------------------

TEST(CopyBackChart, WritesEveryValueAsTypedAndStampsTheNotes) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  form.surname = "Сидоров";
  form.givenName = "Олег";
  // In order: day, month, year, era, hour, minute, second, DST, LMT. The day and month are held to
  // their own ranges, not to the calendar, so 31 February passes. "0500" is read as decimal 500 in
  // spite of its leading zero.
  form.moment = {"31", "2", "0500", 1, "23", "59", "58", 1, 0};
  // No atlas row is selected, so the typed name and coordinates are all there is to store. The
  // zone "7" has no sign and takes it from the west flag, becoming -7.
  form.place = {2, kNoSelection, "Хутор", "12", "34", 1, "123", "45", 1, "7"};
  form.sex = 2;
  form.socionic = 16;
  form.notes = "Правка";
  form.ayanamsa = 2;
  form.yearKind = 2;
  form.chartNumber = "1000000000";

  // The assertion matters for what follows: after a rejected form the checks below would be
  // comparing the old chart.
  ASSERT_FALSE(CopyBack(form, *doc, StampClock()));

  EXPECT_EQ(doc->surname, "Сидоров");
  EXPECT_EQ(doc->givenName, "Олег");
  EXPECT_EQ(doc->placeName, "Хутор");
  const MomentRecord& m = doc->natalMoment;
  // The extra parentheses keep the preprocessor from splitting the braced lists at their commas
  // into separate macro arguments.
  EXPECT_EQ((std::array{m.day, m.month, m.year, m.bc, m.hour, m.minute, m.second, m.dst, m.lmt}),
            (std::array{31, 2, 500, 1, 23, 59, 58, 1, 0}));
  const PlaceRecord& p = doc->natalPlace;
  EXPECT_EQ((std::array<int, 7>{p.region, p.latDeg, p.latMin, p.south, p.lonDeg, p.lonMin, p.west}),
            (std::array<int, 7>{2, 12, 34, 1, 123, 45, 1}));
  EXPECT_EQ(p.zone, -7.0f) << "a magnitude typed for a western place is west of UT";
  EXPECT_EQ(doc->sex, 2);
  EXPECT_EQ(doc->socionicType, 16);
  EXPECT_EQ(doc->ayanamsaKind, 2);
  EXPECT_EQ(doc->yearKind, 2);
  EXPECT_EQ(doc->chartNumber, 1000000000);
  // The stamp follows the edited notes after a blank line. It carries the clock's local time to
  // the minute and the values just written, not the former ones, with the year padded to four
  // digits.
  EXPECT_EQ(doc->notes,
            "Правка\r\n\r\n20.12.2026 08:05 Карта изменена: 31.02.0500 BC 23:59:58  12s34 123w45 Zone:-7+DST");
  EXPECT_EQ(doc->transitPlaceName, "Вашингтон") << "the transit is not the chart dialog's";
}

TEST(CopyBackChart, SignsTheZoneAtEntry) {
  // A zone typed without a sign takes it from the hemisphere: "5" is -5 in the west, "3" is 3 in
  // the east. A typed sign wins over the hemisphere, so "+1" in the west stays 1. The expected
  // values are exact in a float, so plain equality holds, and a negative zero compares equal to 0.
  struct Case {
    int eastWest;
    const char* typed;
    float stored;
  };
  // clang-format off
  const Case cases[] = {
      {1, "5", -5}, {1, "+1", 1}, {1, "-5", -5}, {1, "0", 0}, {1, "13", -13},  {1, "3,5", -3.5f},
      {0, "3", 3},  {0, "-3", -3}, {0, "+14", 14}, {0, "5.5", 5.5f}, {0, "13", 13},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto doc = MoscowChart();
    ChartEntryForm form = CopyInChart(*doc);
    form.place.eastWest = c.eastWest;
    form.place.zone = c.typed;
    ASSERT_FALSE(CopyBack(form, *doc, StampClock())) << c.typed;
    EXPECT_EQ(doc->natalPlace.zone, c.stored) << c.eastWest << " " << c.typed;
  }
}

TEST(CopyBackChart, OpeningAndPressingOkKeepsTheChart) {
  // Whatever the stored zone, hemisphere and lists, showing them and reading
  // them back gives the chart again; only the notes gain the stamp.
  // clang-format off
  const std::function<void(CTKDoc&)> setups[] = {
      [](CTKDoc&) {},
      [](CTKDoc& d) { d.natalPlace.west = 1, d.natalPlace.zone = -5; },
      [](CTKDoc& d) { d.natalPlace.west = 1, d.natalPlace.zone = 1; },  // Madrid
      [](CTKDoc& d) { d.natalPlace.zone = -3; },
      [](CTKDoc& d) { d.natalPlace.zone = 5.75f, d.natalPlace.south = 1; },
      [](CTKDoc& d) { d.ayanamsaKind = 10, d.natalMoment.bc = 1, d.natalMoment.lmt = 1; },
  };
  // clang-format on
  for (const auto& setup : setups) {
    auto doc = MoscowChart();
    setup(*doc);
    // The edit goes into a copy, leaving the document as it was opened to compare against.
    auto edited = std::make_unique<CTKDoc>(*doc);
    ASSERT_FALSE(CopyBack(CopyInChart(*doc), *edited, StampClock()));
    EXPECT_EQ(edited->natalPlace.zone, doc->natalPlace.zone);
    EXPECT_EQ(edited->natalPlace.west, doc->natalPlace.west);
    EXPECT_EQ(edited->natalPlace.south, doc->natalPlace.south);
    EXPECT_EQ(edited->natalPlace.region, doc->natalPlace.region);
    // Kind 10 must come back as 10. If the list did not know it, it would come back as 1, as kind
    // 14 does in the next test.
    EXPECT_EQ(edited->ayanamsaKind, doc->ayanamsaKind);
    // The formatted texts compare the date, time and coordinates in one step each, including the
    // parts not checked one by one above.
    EXPECT_EQ(FormatBirthDateTime(*edited), FormatBirthDateTime(*doc));
    EXPECT_EQ(FormatBirthCoordinates(*edited), FormatBirthCoordinates(*doc));
    // The stamp is built from the unedited document. That matches only because the edited one
    // should hold the same birth values.
    EXPECT_EQ(edited->notes, doc->notes + EditStamp(*doc, StampClock()));
  }
}

TEST(CopyBackChart, AListWithNoSelectionKeepsAValidIndex) {
  // A stored value that the list does not know opens with nothing selected, and OK must turn that
  // into a usable value instead of writing -1. Ayanamsa 14 opens as -1 and is stored as 1; sex 3
  // opens as -1 and is stored as 0.
  struct Case {
    const char* what;
    std::function<void(CTKDoc&)> setup;
    std::function<int(const CTKDoc&)> read;
    int stored;
  };
  // clang-format off
  const Case cases[] = {
      {"the sixth ayanamsa kind is kept", [](CTKDoc& d) { d.ayanamsaKind = 5; },
       [](const CTKDoc& d) { return d.ayanamsaKind; }, 5},
      {"an unknown ayanamsa becomes the Lahiri it computes as", [](CTKDoc& d) { d.ayanamsaKind = 14; },
       [](const CTKDoc& d) { return d.ayanamsaKind; }, 1},
      {"an unknown year kind becomes the 360-day year", [](CTKDoc& d) { d.yearKind = -2; },
       [](const CTKDoc& d) { return d.yearKind; }, 1},
      {"an unknown sex becomes none", [](CTKDoc& d) { d.sex = 3; }, [](const CTKDoc& d) { return d.sex; }, 0},
      {"an unknown socionic type becomes none", [](CTKDoc& d) { d.socionicType = 17; },
       [](const CTKDoc& d) { return d.socionicType; }, 0},
      {"a flag of 2 is the set flag it computes as", [](CTKDoc& d) { d.natalMoment.dst = 2; },
       [](const CTKDoc& d) { return d.natalMoment.dst; }, 1},
      {"region -1 is stored as the region shown", [](CTKDoc& d) { d.natalPlace.region = -1; },
       [](const CTKDoc& d) { return d.natalPlace.region; }, 9},
  };
  // clang-format on
  for (const Case& c : cases) {
    auto doc = MoscowChart();
    c.setup(*doc);
    // The form goes back into the very document it came from, so the unknown value is still there
    // when CopyBack decides what to store.
    ASSERT_FALSE(CopyBack(CopyInChart(*doc), *doc, StampClock())) << c.what;
    EXPECT_EQ(c.read(*doc), c.stored) << c.what;
  }
}

TEST(CopyBackChart, ThePlaceNameIsWhatThePlaceBoxShows) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  ChooseRegion(form.place, 2);
  ChoosePlace(form.place, 17);  // "Мадрид"
  // Typing has to follow the choice of the row, since ChoosePlace would replace the name and the
  // minutes again.
  form.place.placeName = "Мадрид, Ретиро";
  form.place.latMin = "25";
  ASSERT_FALSE(CopyBack(form, *doc, StampClock()));
  // The typed text is stored even though the atlas row is still the one chosen.
  EXPECT_EQ(doc->placeName, "Мадрид, Ретиро");
  EXPECT_EQ(doc->natalPlace.latMin, 25) << "an overtyped latitude is kept";
  // Left as the row gave it: 3w41.
  EXPECT_EQ(doc->natalPlace.lonMin, 41);
  // The row's zone stands in the form as "+1"; its plus sign is what keeps it from becoming -1 for
  // a western place.
  EXPECT_EQ(doc->natalPlace.zone, 1.0f) << "Madrid keeps Central European time";
}

TEST(CopyBackChart, AFailedCheckLeavesTheChartUntouched) {
  auto doc = MoscowChart();
  ChartEntryForm form = CopyInChart(*doc);
  // A valid change ahead of the failing one. The surname is checked before the zone, so writing
  // fields while checking them would already have replaced it.
  form.surname = "Другой";
  form.place.zone = "15";
  const auto error = CopyBack(form, *doc, StampClock());
  ASSERT_TRUE(error);
  EXPECT_EQ(error->field, EntryField::kZone);
  EXPECT_EQ(doc->surname, "Иванов Иван");
  // A refused edit leaves no stamp either.
  EXPECT_EQ(doc->notes, "Заметки");
}

TEST(CopyBackChart, NotesGrownByStampsAreNeitherRejectedNorCut) {
  auto doc = MoscowChart();
  // Ten characters below the limit, so the first stamp already takes the notes past it.
  doc->notes = std::string(9990, 'n');
  // The form is opened anew each time because the length allowed depends on the notes it was
  // opened with. From the second round on it opens with notes that are already too long.
  for (int edit = 0; edit < 3; ++edit) ASSERT_FALSE(CopyBack(CopyInChart(*doc), *doc, StampClock()));
  const std::string grown = doc->notes;
  // Makes sure that the notes really are over the limit; otherwise the rest would pass without
  // testing anything.
  ASSERT_GT(grown.size(), kNotesLengthLimit);

  ChartEntryForm form = CopyInChart(*doc);
  ASSERT_FALSE(Check(form));
  ASSERT_FALSE(CopyBack(form, *doc, StampClock()));
  EXPECT_EQ(doc->notes, grown + EditStamp(*doc, StampClock())) << "kept whole";

  // The user may edit them within the length they opened with, not beyond.
  form = CopyInChart(*doc);
  // Five characters replaced by five keep the length, so the edit is allowed. One more character
  // below exceeds it.
  form.notes.replace(0, 5, "abcde");
  EXPECT_FALSE(Check(form));
  form.notes += "x";
  const auto error = Check(form);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->field, EntryField::kNotes);
  // The message names the length the form was opened with, which the document still has, instead
  // of the usual 10000.
  EXPECT_EQ(error->message, Format("Примечания: допустимо не более %zu символов", doc->notes.size()));
}

TEST(CopyBackTransit, WritesTheTransitValuesAndThePeriod) {
  auto doc = MoscowChart();
  TransitEntryForm form = CopyInTransit(*doc);
  // The form already has region 6 from the fixture's transit, so row 3 is looked up there.
  ChoosePlace(form.place, 3);  // "Нью-Йорк"
  form.moment = {"1", "1", "2030", 0, "0", "0", "0", 0, 1};
  form.periodDays = "365";
  form.transitKind = kSolarReturn;

  // This CopyBack takes no clock, as the transit leaves no stamp in the notes.
  ASSERT_FALSE(CopyBack(form, *doc));

  EXPECT_EQ(doc->transitPlaceName, "Нью-Йорк");
  EXPECT_EQ(doc->transitPlace.latDeg, 40);
  EXPECT_EQ(doc->transitPlace.lonDeg, 74);
  EXPECT_EQ(doc->transitPlace.zone, -5.0f);
  EXPECT_EQ(FormatTransitDateTime(*doc), "01.01.2030 00:00:00");
  // Checked separately because the formatted date and time above do not show the LMT flag.
  EXPECT_EQ(doc->transitMoment.lmt, 1);
  EXPECT_EQ(doc->transitInterval, 365.0);
  EXPECT_EQ(doc->transitTitle, "Текущий Транзит") << "the title is the transit command's";
  EXPECT_EQ(doc->notes, "Заметки") << "no edit stamp for the transit";
  EXPECT_EQ(doc->placeName, "Москва");

  // The document now holds the accepted values, so a refused second attempt must leave the -5 just
  // stored, not the fixture's state.
  form.place.zone = "+15";
  EXPECT_TRUE(CopyBack(form, *doc));
  EXPECT_EQ(doc->transitPlace.zone, -5.0f);
}

TEST(ReadTransitPlace, GivesTheMainPlaceCommandThePlaceAsItWouldBeStored) {
  auto doc = MoscowChart();
  TransitEntryForm form = CopyInTransit(*doc);
  ChooseRegion(form.place, 2);
  ChoosePlace(form.place, 17);  // "Мадрид"
  form.moment.dst = kNoSelection;
  // Check would refuse this day. ReadTransitPlace has to succeed all the same, because it looks
  // only at the place and the DST choice.
  form.moment.day = "99";  // the date is not the place's

  // Filled only on success. The same object is used again for the failing call below, so that a
  // partial write would show.
  EnteredPlace place;
  ASSERT_FALSE(ReadTransitPlace(form, *doc, place));
  EXPECT_EQ(place.placeName, "Мадрид");
  EXPECT_EQ(place.place.region, 2);
  EXPECT_EQ(place.place.lonDeg, 3);
  EXPECT_EQ(place.place.west, 1);
  EXPECT_EQ(place.place.zone, 1.0f);
  // The 1 comes from the document's transit moment, entered with DST in the fixture.
  EXPECT_EQ(place.dst, 1) << "no selection keeps the transit's";

  // Above the limit of 179, while the name and latitude before it remain valid.
  form.place.lonDeg = "200";
  const auto error = ReadTransitPlace(form, *doc, place);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->field, EntryField::kLonDeg);
  EXPECT_EQ(place.placeName, "Мадрид") << "left as it was";
}

}  // namespace
}  // namespace tarkon
