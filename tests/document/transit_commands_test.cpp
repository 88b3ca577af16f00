#include "document/transit_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chart/chart_tables.h"
#include "document/chart_pipeline.h"
#include "support/chart_fixture.h"
#include "support/fixed_clock.h"

namespace tarkon {
namespace {

// A computed chart born in Moscow with its transit in New York.
CTKDoc ChartBornInMoscow(const MomentRecord& natal, AstroContext& ctx) {
  CTKDoc doc;
  doc.surname = "Иванов";
  doc.givenName = "Пётр";
  doc.placeName = "Москва";
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = natal;
  doc.transitPlace = PlaceAt("40n43", "74w00", -5);
  doc.transitPlaceName = "Нью-Йорк";
  doc.transitTitle = "Транзит";
  doc.transitMoment = MomentAt("11.09.2001", "08:46:00");
  doc.transitInterval = 45;
  doc.ayanamsaKind = 1;
  doc.yearKind = 1;
  doc.zoom = 4;
  return ComputedChart(doc, ctx);
}

// Placement 0 of the bodies a transit computes, against a full computation of
// the same record: the transit refresh must leave the transit chart exactly
// as the full computation would.
void ExpectTransitChartAsFullComputation(const CTKDoc& doc) {
  CTKDoc full = doc;
  ComputeChart(full);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    const VargaPlacement& got = doc.bodies[b].placements[0];
    const VargaPlacement& want = full.bodies[b].placements[0];
    EXPECT_NEAR(got.longitude, want.longitude, 1e-9) << "body " << b;
    EXPECT_EQ(got.sign, want.sign) << "body " << b;
    EXPECT_EQ(got.house, want.house) << "body " << b;
    EXPECT_EQ(got.part, want.part) << "body " << b;
  }
  for (int h = 0; h < kHouseCount; ++h) {
    EXPECT_EQ(doc.houses[h].stats[0].occupants, full.houses[h].stats[0].occupants) << "house " << h;
    EXPECT_EQ(doc.houses[h].stats[0].arudha, full.houses[h].stats[0].arudha) << "house " << h;
  }
  EXPECT_EQ(doc.transitMoment.weekday, full.transitMoment.weekday);
  EXPECT_DOUBLE_EQ(doc.transitMoment.zoneHours, full.transitMoment.zoneHours);
  EXPECT_EQ(doc.transitDayBirth, full.transitDayBirth);
}

// What the natal chart holds after the last full computation; no transit
// command may change any of it.
void ExpectNatalUnchanged(const CTKDoc& before, const CTKDoc& after) {
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    const CPlanet& x = before.bodies[b];
    const CPlanet& y = after.bodies[b];
    EXPECT_EQ(x.sidereal, y.sidereal) << "body " << b;
    EXPECT_EQ(x.tropical, y.tropical) << "body " << b;
    EXPECT_EQ(x.speed, y.speed) << "body " << b;
    EXPECT_EQ(x.combust, y.combust) << "body " << b;
    EXPECT_EQ(x.strength.total, y.strength.total) << "body " << b;
    for (int p = 1; p < kPlacementCount; ++p) {
      EXPECT_EQ(x.placements[p].longitude, y.placements[p].longitude) << "body " << b << " placement " << p;
    }
  }
  EXPECT_EQ(before.natalMoment.mjd, after.natalMoment.mjd);
  EXPECT_EQ(before.natalSunEvents.sunrise, after.natalSunEvents.sunrise);
  EXPECT_EQ(before.yogaResults.count, after.yogaResults.count);
  EXPECT_EQ(before.ayanamsaValue, after.ayanamsaValue);
}

void ExpectSameTransit(const CTKDoc& before, const CTKDoc& after) {
  EXPECT_EQ(before.transitTitle, after.transitTitle);
  EXPECT_EQ(before.transitPlaceName, after.transitPlaceName);
  EXPECT_EQ(before.transitInterval, after.transitInterval);
  EXPECT_EQ(before.transitMoment.year, after.transitMoment.year);
  EXPECT_EQ(before.transitMoment.day, after.transitMoment.day);
  EXPECT_EQ(before.transitMoment.hour, after.transitMoment.hour);
  EXPECT_EQ(before.transitMoment.mjd, after.transitMoment.mjd);
  EXPECT_EQ(before.transitPlace.latDeg, after.transitPlace.latDeg);
  EXPECT_EQ(before.transitPlace.lonDeg, after.transitPlace.lonDeg);
  EXPECT_EQ(before.transitPlace.zone, after.transitPlace.zone);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    EXPECT_EQ(before.bodies[b].placements[0].longitude, after.bodies[b].placements[0].longitude) << "body " << b;
  }
}

// Copying a chart into the buffer and taking it as another chart's transit
// puts the first chart's natal sky into the second chart's transit chart.
TEST(TransitFromBuffer, TakesTheBufferedChartAsTransit) {
  AstroContext ctx;
  ChartBuffer buffer;
  const CTKDoc source = ChartBornInMoscow(MomentAt("03.11.1975", "06:15:40"), ctx);
  CTKDoc sourceAfter = source;
  const TransitCommandResult copied = CopyChartToBuffer(sourceAfter, buffer);
  EXPECT_FALSE(copied.modified);
  EXPECT_EQ(copied.statusText.rfind(" Скопировано в Буфер: 03.11.1975 06:15:40  ", 0), 0u) << copied.statusText;
  EXPECT_TRUE(IsTransitFromBufferAvailable(buffer));
  EXPECT_EQ(buffer.name, "Иванов Пётр");
  EXPECT_EQ(buffer.placeName, "Москва");

  CTKDoc target = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
  const CTKDoc targetBefore = target;
  const TransitCommandResult taken = TransitFromBuffer(target, buffer, ctx);
  EXPECT_TRUE(taken.modified);
  EXPECT_EQ(taken.statusText.rfind(" Транзит из Буфера: 03.11.1975 06:15:40 ", 0), 0u) << taken.statusText;
  EXPECT_EQ(target.transitTitle, "Иванов Пётр");
  EXPECT_EQ(target.transitPlaceName, "Москва");
  EXPECT_EQ(target.transitInterval, 30.0);
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    EXPECT_NEAR(target.bodies[b].placements[0].longitude, source.bodies[b].placements[1].longitude, 1e-9)
        << "body " << b;
  }
  ExpectTransitChartAsFullComputation(target);
  ExpectNatalUnchanged(targetBefore, target);
}

// A buffer nothing was copied into offers no transit: the chart keeps its
// transit instead of taking 00.00.0000 at 0°N 0°E.
TEST(TransitFromBuffer, NeverFilledBufferChangesNothing) {
  AstroContext ctx;
  const ChartBuffer buffer;
  EXPECT_FALSE(IsTransitFromBufferAvailable(buffer));
  CTKDoc doc = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
  const CTKDoc before = doc;
  const TransitCommandResult result = TransitFromBuffer(doc, buffer, ctx);
  EXPECT_FALSE(result.modified);
  EXPECT_FALSE(result.statusText.empty());
  ExpectSameTransit(before, doc);
}

// The current transit is the present moment at the main place of the
// settings, whatever place the chart's transit had: the clock's UT read by
// Vladivostok's clock history, which also tells that no summer time is kept
// there, whatever the stored choice.
TEST(CurrentTransit, UsesTheClockAndTheMainPlace) {
  AstroContext ctx;
  CTKDoc doc = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
  const CTKDoc before = doc;
  AppSettings settings = DefaultAppSettings();  // Vladivostok, zone +10
  settings.dst = 1;                             // stored in another season, or typed wrongly
  settings.bc = 1;                              // new charts BC; the clock still reads an AD year
  // 10.03.2024 14:25:07 UT, 11.03.2024 00:25:07 in Vladivostok.
  const FixedClock clock(1710080707, LocalTime(2024, 3, 10, 14, 25, 7, /*Sunday*/ 0));

  const TransitCommandResult result = CurrentTransit(doc, settings, clock, ctx);
  EXPECT_TRUE(result.modified);
  EXPECT_TRUE(result.statusText.empty());
  EXPECT_EQ(doc.transitTitle, "Текущий Транзит");
  EXPECT_EQ(doc.transitPlaceName, "Владивосток");
  EXPECT_EQ(doc.transitInterval, 30.0);
  EXPECT_EQ(doc.transitPlace.latDeg, 43);
  EXPECT_EQ(doc.transitPlace.lonDeg, 131);
  EXPECT_EQ(doc.transitPlace.west, 0);
  EXPECT_EQ(doc.transitPlace.zone, 10.0f);
  const MomentRecord& m = doc.transitMoment;
  EXPECT_EQ(m.year, 2024);
  EXPECT_EQ(m.month, 3);
  EXPECT_EQ(m.day, 11);
  EXPECT_EQ(m.hour, 0);
  EXPECT_EQ(m.minute, 25);
  EXPECT_EQ(m.second, 7);
  EXPECT_EQ(m.weekday, 1);  // the computation's: Monday in Vladivostok
  EXPECT_EQ(m.dst, 0);
  EXPECT_EQ(m.lmt, 0);
  EXPECT_EQ(m.bc, 0);
  EXPECT_DOUBLE_EQ(m.zoneHours, 10.0);
  ExpectTransitChartAsFullComputation(doc);
  ExpectNatalUnchanged(before, doc);
}

// A transit typed into the dialog for a given time, in a western place that
// is not in the atlas.
TransitEntryForm GivenTimeAtNewfoundland(const CTKDoc& doc) {
  TransitEntryForm f = CopyInTransit(doc);
  f.place.region = 9;
  f.place.placeIndex = kNoSelection;
  f.place.placeName = "Сент-Джонс";
  f.place.latDeg = "47";
  f.place.latMin = "34";
  f.place.northSouth = 0;
  f.place.lonDeg = "52";
  f.place.lonMin = "43";
  f.place.eastWest = 1;
  f.place.zone = "3.5";
  f.moment.day = "1";
  f.moment.month = "7";
  f.moment.year = "2010";
  f.moment.era = 0;
  f.moment.hour = "12";
  f.moment.minute = "0";
  f.moment.second = "30";
  f.moment.dst = 1;
  f.moment.lmt = 0;
  f.periodDays = "90";
  return f;
}

TEST(TransitDialog, OkAtGivenTimeComputesTheTransit) {
  AstroContext ctx;
  CTKDoc doc = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
  const CTKDoc before = doc;
  MemorySettingsStore store;
  AppSettings settings = LoadAppSettings(store);

  const TransitCommandResult result =
      FinishTransitDialog(doc, GivenTimeAtNewfoundland(doc), DialogExit::kOk, settings, store, ctx);
  EXPECT_TRUE(result.modified);
  EXPECT_FALSE(result.error.has_value());
  EXPECT_EQ(result.statusText, "Получили Текущий Транзит");
  EXPECT_EQ(doc.transitTitle, "Текущий Транзит");
  EXPECT_EQ(doc.transitPlaceName, "Сент-Джонс");
  EXPECT_EQ(doc.transitPlace.region, 9);
  EXPECT_EQ(doc.transitPlace.zone, -3.5f);
  EXPECT_EQ(doc.transitInterval, 90.0);
  EXPECT_EQ(doc.transitMoment.year, 2010);
  EXPECT_EQ(doc.transitMoment.second, 30);
  EXPECT_DOUBLE_EQ(doc.transitMoment.zoneHours, -2.5);
  // Without "Главное место" the settings are left alone.
  EXPECT_FALSE(store.ReadInt("GrLat").has_value());
  EXPECT_EQ(settings.mainPlaceName, "Владивосток");
  ExpectTransitChartAsFullComputation(doc);
  ExpectNatalUnchanged(before, doc);
}

// "Главное место" marks the place; leaving with "Выход" drops the mark with
// the rest of the dialog, so neither the chart nor the settings change.
TEST(TransitDialog, MainPlaceThenCancelChangesNothing) {
  AstroContext ctx;
  CTKDoc doc = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
  const CTKDoc before = doc;
  MemorySettingsStore store;
  AppSettings settings = LoadAppSettings(store);
  TransitEntryForm form = GivenTimeAtNewfoundland(doc);
  form.mainPlaceMarked = true;
  form.transitKind = kSolarReturn;

  const TransitCommandResult result = FinishTransitDialog(doc, form, DialogExit::kCancel, settings, store, ctx);
  EXPECT_FALSE(result.modified);
  EXPECT_TRUE(result.statusText.empty());
  ExpectSameTransit(before, doc);
  for (const char* name : {"GrLat", "MiLat", "GrLon", "MiLon", "EW", "NS", "2xZone", "Country", "DST", "LMT", "BC",
                           "Ayanamsa", "Year", "Zoom"}) {
    EXPECT_FALSE(store.ReadInt(name).has_value()) << name;
  }
  EXPECT_FALSE(store.ReadText("Main Place").has_value());
  EXPECT_EQ(settings.mainPlaceName, "Владивосток");
  EXPECT_EQ(settings.mainPlace.zone, 10.0f);
}

// "Главное место" then OK: the transit place with its options and the
// chart's ayanamsa, year and zoom become the settings; the zone is stored in
// signed quarter hours, truncated toward zero.
TEST(TransitDialog, MainPlaceThenOkWritesTheSettings) {
  struct Case {
    const char* zone;  // as typed
    int eastWest;
    int quarterHours;  // "2xZone"
    float signedZone;  // as the settings hold it afterwards
  };
  // clang-format off
  const Case kCases[] = {
      {"3.5", 1, -14, -3.5f},   // Newfoundland, half an hour behind
      {"5", 1, -20, -5.0f},     // New York
      {"+1", 1, 4, 1.0f},       // Madrid: west of Greenwich, clocks ahead of UT
      {"5.75", 0, 23, 5.75f},   // Kathmandu
      {"3.3", 1, -13, -3.25f},  // not a quarter hour: truncated toward zero
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.zone);
    AstroContext ctx;
    CTKDoc doc = ChartBornInMoscow(MomentAt("15.05.1990", "10:30:00"), ctx);
    doc.ayanamsaKind = 2;
    doc.yearKind = 0;
    doc.zoom = 9;
    MemorySettingsStore store;
    AppSettings settings = LoadAppSettings(store);
    TransitEntryForm form = GivenTimeAtNewfoundland(doc);
    form.place.zone = c.zone;
    form.place.eastWest = c.eastWest;
    form.moment.lmt = 1;
    form.mainPlaceMarked = true;

    const TransitCommandResult result = FinishTransitDialog(doc, form, DialogExit::kOk, settings, store, ctx);
    EXPECT_TRUE(result.modified);
    EXPECT_EQ(store.ReadInt("2xZone"), c.quarterHours);
    EXPECT_EQ(store.ReadInt("GrLat"), 47);
    EXPECT_EQ(store.ReadInt("MiLat"), 34);
    EXPECT_EQ(store.ReadInt("GrLon"), 52);
    EXPECT_EQ(store.ReadInt("MiLon"), 43);
    EXPECT_EQ(store.ReadInt("EW"), c.eastWest);
    EXPECT_EQ(store.ReadInt("NS"), 0);
    EXPECT_EQ(store.ReadInt("Country"), 9);
    EXPECT_EQ(store.ReadText("Main Place"), std::string("Сент-Джонс"));
    EXPECT_EQ(store.ReadInt("DST"), 1);
    EXPECT_EQ(store.ReadInt("LMT"), 1);
    EXPECT_EQ(store.ReadInt("BC"), 0);
    EXPECT_EQ(store.ReadInt("Ayanamsa"), 2);
    EXPECT_EQ(store.ReadInt("Year"), 0);
    EXPECT_EQ(store.ReadInt("Zoom"), 9);
    EXPECT_FALSE(store.ReadInt("Current Chart Number").has_value());
    // What the program holds now is what it reads back at the next start.
    const AppSettings reloaded = LoadAppSettings(store);
    EXPECT_EQ(reloaded.mainPlace.zone, c.signedZone);
    EXPECT_EQ(settings.mainPlace.zone, c.signedZone);
    EXPECT_EQ(settings.mainPlaceName, reloaded.mainPlaceName);

    // The next current transit is taken at the new main place. West of
    // Greenwich it is St. John's of the world atlas (its name and
    // coordinates), whose clocks at 10.03.2024 14:25:07 UT had gone over to
    // summer time that morning: UT-2:30, whatever zone was typed. East of
    // Greenwich the name is no place of either atlas: the zone as typed.
    const FixedClock clock(1710080707, LocalTime(2024, 3, 10, 14, 25, 7, 0));
    CurrentTransit(doc, settings, clock, ctx);
    EXPECT_EQ(doc.transitPlaceName, "Сент-Джонс");
    EXPECT_EQ(doc.transitPlace.zone, c.eastWest == 1 ? -3.5f : c.signedZone);
    EXPECT_EQ(doc.transitMoment.dst, 1);
    EXPECT_EQ(doc.transitMoment.lmt, c.eastWest == 1 ? 0 : 1);
  }
}

// A form that fails its checks stops OK with the rejected field, and nothing
// is changed or written, though "Главное место" was pressed.
// The form asking for the solar return of 9999 AD (era 0) or 9999 BC (era 1).
void SolarReturnOf9999(TransitEntryForm& f, int era) {
  f.transitKind = kSolarReturn;
  f.moment.year = "9999";
  f.moment.era = era;
}

TEST(TransitDialog, RejectedFieldChangesNothing) {
  struct Case {
    void (*spoil)(TransitEntryForm&);
    EntryField field;
    MomentRecord natal = MomentAt("15.05.1990", "10:30:00");
  };
  // The solar return of the last year of the calendar for a birth at the end
  // of a year falls in the year after it, which no chart can hold.
  const MomentRecord lateBc = MomentAt("10.01.0001 BC", "12:00:00");
  // clang-format off
  const Case kCases[] = {
      {[](TransitEntryForm& f) { f.moment.day = "32"; }, EntryField::kDay},
      {[](TransitEntryForm& f) { f.place.zone = "15"; }, EntryField::kZone},
      {[](TransitEntryForm& f) { f.periodDays = "-1"; }, EntryField::kPeriod},
      {[](TransitEntryForm& f) { SolarReturnOf9999(f, 0); }, EntryField::kYear, MomentAt("31.12.2000", "12:00:00")},
      {[](TransitEntryForm& f) { SolarReturnOf9999(f, 1); }, EntryField::kYear, lateBc},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.field));
    AstroContext ctx;
    CTKDoc doc = ChartBornInMoscow(c.natal, ctx);
    const CTKDoc before = doc;
    MemorySettingsStore store;
    AppSettings settings = LoadAppSettings(store);
    TransitEntryForm form = GivenTimeAtNewfoundland(doc);
    form.mainPlaceMarked = true;
    c.spoil(form);
    const TransitCommandResult result = FinishTransitDialog(doc, form, DialogExit::kOk, settings, store, ctx);
    EXPECT_FALSE(result.modified);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->field, c.field);
    EXPECT_EQ(result.statusText, result.error->message);
    ExpectSameTransit(before, doc);
    EXPECT_FALSE(store.ReadInt("GrLat").has_value());
    EXPECT_EQ(settings.mainPlaceName, "Владивосток");
  }
}

}  // namespace
}  // namespace tarkon
