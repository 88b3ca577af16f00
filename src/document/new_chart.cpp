/*
 * Creates chart documents and the time stamps that go with them. NewChart loads the settings, lets
 * NewChartFields fill a fresh document from them and the clock, takes a number from the shared
 * counter, computes the chart and only then replaces the caller's document. The stamps all go
 * through LocalTimeStamp.
 */
#include "document/new_chart.h"

#include <algorithm>
#include <climits>
#include <ctime>

#include "document/app_settings.h"
#include "document/chart_pipeline.h"
#include "document/present_moment.h"
#include "jyotish/position_text.h"

namespace tarkon {
namespace {

// The number after `counter`; after the counter's largest value, 1.
int NumberAfter(int counter) { return counter == INT_MAX ? 1 : counter + 1; }

}  // namespace

bool TakeNextChartNumber(SettingsStore& settings, const std::function<bool(int number)>& use) {
  bool used = false;
  settings.Locked([&](SettingsStore& locked) {
    const int number = NumberAfter(LoadAppSettings(locked).currentChartNumber);
    // `use` runs while the lock is held, so it should be short. If it returns false or throws, the
    // counter is not saved and the same number is offered next time.
    used = use(number);
    if (used) SaveChartCounter(locked, number);
  });
  return used;
}

int NextChartNumber(SettingsStore& settings) {
  int taken = 0;
  TakeNextChartNumber(settings, [&taken](int number) {
    taken = number;
    return true;
  });
  return taken;
}

CTKDoc NewChartFields(const AppSettings& s, const Clock& clock) {
  CTKDoc fresh;
  fresh.surname = "Текущее";
  fresh.givenName = "Событие";

  // The clock is read once, so the creation time and the chart's moment are the same instant.
  const std::time_t now = clock.Now();
  fresh.created = static_cast<int64_t>(now);
  const PresentMoment present = PresentMomentAtMainPlace(s, now);
  fresh.natalMoment = present.moment;
  fresh.natalMoment.bc = s.bc;

  fresh.sex = 0;
  fresh.socionicType = 0;
  fresh.natalPlace = present.place;
  fresh.natalPlace.name.clear();  // the chart keeps its place names apart
  fresh.placeName = s.mainPlaceName;

  // The transit is copied from the birth data, so those fields must be complete by now, including
  // the era and the cleared place name.
  fresh.transitMoment = fresh.natalMoment;
  fresh.transitPlace = fresh.natalPlace;
  fresh.transitPlaceName = fresh.placeName;
  fresh.transitTitle = "Новый Транзит";
  fresh.transitInterval = kDefaultTransitInterval;

  fresh.ayanamsaKind = s.ayanamsa;
  fresh.yearKind = s.year;
  fresh.notes = "Новая Карта, сгенерированная на текущий момент времени и место.";
  fresh.zoom = s.zoom;
  return fresh;
}

void NewChart(CTKDoc& doc, SettingsStore& settings, const Clock& clock) {
  const AppSettings s = LoadAppSettings(settings);
  CTKDoc fresh = NewChartFields(s, clock);
  fresh.chartNumber = NextChartNumber(settings);
  ComputeChart(fresh);
  // The caller's document is replaced last; an exception in any earlier step leaves it as it was,
  // though a number already taken stays used.
  doc = std::move(fresh);
}

std::string LocalTimeStamp(std::time_t t, const Clock& clock) {
  const std::tm local = clock.Local(t);
  // A moment the clock cannot convert comes back as a zeroed time, day 0.
  if (local.tm_mday < 1) return {};
  char when[64];
  // On a zero result the buffer's contents are unspecified, so it must not be returned.
  if (std::strftime(when, sizeof when, "%d.%m.%Y %H:%M", &local) == 0) return {};
  return when;
}

std::string CreationStamp(const CTKDoc& doc, const Clock& clock) {
  return LocalTimeStamp(static_cast<std::time_t>(doc.created), clock);
}

std::string EditStamp(const CTKDoc& doc, const Clock& clock) {
  return "\r\n\r\n" + LocalTimeStamp(clock.Now(), clock) + " Карта изменена: " + FormatBirthDateTime(doc) + "  " +
         FormatBirthCoordinates(doc);
}

void AppendEditStamp(CTKDoc& doc, const Clock& clock) { doc.notes += EditStamp(doc, clock); }

}  // namespace tarkon
