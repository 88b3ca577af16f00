// The present moment at the main place: the clock's UT read by the main
// place's clock history (an atlas or a world place) or by its stored zone (a
// place typed by hand), never by the time zone of the machine. A new chart
// and the current transit take it.
#include "document/present_moment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "document/new_chart.h"
#include "document/transit_commands.h"
#include "support/chart_fixture.h"
#include "support/fixed_clock.h"

namespace tarkon {
namespace {

// The process's own TZ set for the scope of a test, and put back after.
class MachineTimeZone {
 public:
  explicit MachineTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~MachineTimeZone() {
    if (previous_)
      setenv("TZ", previous_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  MachineTimeZone(const MachineTimeZone&) = delete;
  MachineTimeZone& operator=(const MachineTimeZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

constexpr const char* kMachineZones[] = {"UTC", "America/New_York", "Asia/Vladivostok", "Australia/Lord_Howe"};

AppSettings MainPlace(const char* name, int region, const char* lat, const char* lon, float zone, int dst = 0,
                      int lmt = 0) {
  AppSettings s = DefaultAppSettings();
  s.mainPlace = PlaceAt(lat, lon, zone, region);
  s.mainPlaceName = name;
  s.dst = dst;
  s.lmt = lmt;
  return s;
}

struct Case {
  const char* what;
  AppSettings settings;
  std::time_t ut;
  const char* date;  // DD.MM.YYYY at the main place
  const char* time;  // HH:MM:SS
  float zone;
  int dst, lmt;
};

std::vector<Case> Cases() {
  return {
      // 06:21 UT is 16:21 in Vladivostok (UT+10), the default main place.
      {"Vladivostok", DefaultAppSettings(), 1797747660, "20.12.2026", "16:21:00", 10, 0, 0},
      // The history tells there is no summer time, whatever the stored choice.
      {"Vladivostok, DST stored", MainPlace("Владивосток", 0, "43n08", "131e54", 10, 1), 1797747660, "20.12.2026",
       "16:21:00", 10, 0, 0},
      // Moscow summer time of 2010; UT+3 in 2020 though +4 was stored in 2012.
      {"Moscow 2010", MainPlace("Москва", 0, "55n45", "37e35", 3), 1277974800, "01.07.2010", "13:00:00", 3, 1, 0},
      {"Moscow 2020", MainPlace("Москва", 0, "55n45", "37e35", 4), 1593594000, "01.07.2020", "12:00:00", 3, 0, 0},
      // A world place found by its name and coordinates: Europe/Volgograd at UT+4.
      {"Uryupinsk 2019", MainPlace("Урюпинск", 0, "50n48", "42e01", 3), 1561971600, "01.07.2019", "13:00:00", 4, 0, 0},
      // West and south: 01:00 UT is the evening before in Buenos Aires.
      {"Buenos Aires", MainPlace("Буэнос-Айрес", 7, "34s37", "58w23", -3), 1705280400, "14.01.2024", "22:00:00", -3, 0,
       0},
      // A place typed by hand: the stored zone, one hour more with DST ...
      {"typed, DST", MainPlace("Дача", 0, "43n08", "131e54", 10, 1), 1797747660, "20.12.2026", "17:21:00", 10, 1, 0},
      // ... or the mean time of its meridian with LMT: 37°35' E is UT+2:30:20.
      {"typed, LMT", MainPlace("Дача", 0, "55n45", "37e35", 3, 0, 1), 1797747660, "20.12.2026", "08:51:20", 3, 0, 1},
      // A grid point of the built-in atlas has no history.
      {"grid point", MainPlace("50п0_30e0_3z", 9, "50n00", "30e00", 3), 1797747660, "20.12.2026", "09:21:00", 3, 0, 0},
  };
}

void ExpectMoment(const Case& c, const MomentRecord& m, const PlaceRecord& place, const char* machineZone) {
  const MomentRecord expected = MomentAt(c.date, c.time);
  const std::string where = std::string(c.what) + " under TZ=" + machineZone;
  EXPECT_EQ(m.day, expected.day) << where;
  EXPECT_EQ(m.month, expected.month) << where;
  EXPECT_EQ(m.year, expected.year) << where;
  EXPECT_EQ(m.hour, expected.hour) << where;
  EXPECT_EQ(m.minute, expected.minute) << where;
  EXPECT_EQ(m.second, expected.second) << where;
  EXPECT_EQ(m.dst, c.dst) << where;
  EXPECT_EQ(m.lmt, c.lmt) << where;
  EXPECT_EQ(place.zone, c.zone) << where;
}

TEST(PresentMoment, IsTheMainPlacesClockTimeWhateverTheMachinesZone) {
  for (const char* machineZone : kMachineZones) {
    const MachineTimeZone tz(machineZone);
    for (const Case& c : Cases()) {
      const PresentMoment present = PresentMomentAtMainPlace(c.settings, c.ut);
      ExpectMoment(c, present.moment, present.place, machineZone);
      EXPECT_EQ(present.moment.bc, 0);
    }
  }
}

// A new chart and the current transit are that moment, computed at the UT
// of the clock: the system clock of the machine, read in its own zone.
TEST(PresentMoment, NewChartsAndTheCurrentTransitTakeIt) {
  for (const char* machineZone : kMachineZones) {
    const MachineTimeZone tz(machineZone);
    for (const Case& c : Cases()) {
      const StoppedClock clock(c.ut);
      CTKDoc doc = NewChartFields(c.settings, clock);
      EXPECT_EQ(doc.created, c.ut);
      ExpectMoment(c, doc.natalMoment, doc.natalPlace, machineZone);
      ExpectMoment(c, doc.transitMoment, doc.transitPlace, machineZone);
      EXPECT_EQ(doc.placeName, c.settings.mainPlaceName);

      AstroContext ctx;
      CTKDoc current;
      current.natalPlace = PlaceAt("55n45", "37e37", 3);
      current.natalMoment = MomentAt("15.05.1990", "10:30:00");
      current = ComputedChart(current, ctx);
      CurrentTransit(current, c.settings, clock, ctx);
      ExpectMoment(c, current.transitMoment, current.transitPlace, machineZone);
      // UT = clock time − zone: the moment the clock read.
      const double utMjd = current.transitMoment.mjd - current.transitMoment.zoneHours / 24.0;
      EXPECT_NEAR((utMjd - 40587.0) * 86400.0, static_cast<double>(c.ut), 1e-3) << c.what << " under " << machineZone;
    }
  }
}

}  // namespace
}  // namespace tarkon
