/*
 * Turns a place's clock history into the zone, DST and LMT values of a chart. ApplyAutoZone first
 * rejects conflicting options and a missing source, then looks the history up once and passes it
 * through CheckZoneLookUp and CheckUnique. These throw UsageError, so the records are written only
 * after a lookup with one clear answer. ApplyAutoZoneToChartPlace takes the same path with a
 * source found from the chart's own place.
 */
#include "cli/auto_zone_option.h"

#include "chart/place_time_zone.h"
#include "chart/zone_history.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// The record's choices as the options that give them: "--zone -5 --dst".
std::string ChoicesAsOptions(const std::string& prefix, const ZoneChoices& c) {
  // Mean time stands alone: the zone and DST choices are left out of the advice when LMT is
  // chosen.
  if (c.lmt) return prefix + "lmt";
  // %+g keeps the sign and drops trailing zeros: prefix "--transit-", zone 5.5 and dst give
  // "--transit-zone +5.5 --transit-dst".
  return prefix + "zone " + Format("%+g", static_cast<double>(c.zone)) + (c.dst ? " " + prefix + "dst" : "");
}

// A clock time the clocks skipped or showed twice has two answers: the user
// gives the zone, told both.
void CheckUnique(const std::string& prefix, const ZoneHistory& h, const MomentRecord& m) {
  const std::string option = prefix + "auto-zone";
  const std::string when =
      Format("%02d:%02d:%02d on %02d.%02d.%d%s", m.hour, m.minute, m.second, m.day, m.month, m.year, m.bc ? " BC" : "");
  // `rule` pairs with `choices` and `after` with `afterChoices`; the messages below rely on that
  // pairing to put each offset beside its own options.
  const std::string before = FormatUtOffset(h.rule.utOffsetHours) + " (" + h.rule.abbreviation + ")";
  const std::string after = FormatUtOffset(h.after.utOffsetHours) + " (" + h.after.abbreviation + ")";
  if (h.reading == ClockReading::kSkipped) {
    throw UsageError(option + ": " + when + " did not exist in " + h.timeZone + ", the clocks went from " + before +
                     " to " + after + "; give the zone yourself: " + ChoicesAsOptions(prefix, h.choices) +
                     " (before the change) or " + ChoicesAsOptions(prefix, h.afterChoices) + " (after it)");
  }
  if (h.reading == ClockReading::kRepeated) {
    throw UsageError(option + ": " + when + " was shown twice in " + h.timeZone + ", at " + before + " and then at " +
                     after + "; give the zone yourself: " + ChoicesAsOptions(prefix, h.choices) + " (the first) or " +
                     ChoicesAsOptions(prefix, h.afterChoices) + " (the second)");
  }
}

}  // namespace

void CheckZoneLookUp(const std::string& option, const ZoneHistory& h, const std::string& placeName) {
  // Only kNone returns. The place name serves the case without a region; an unknown region is
  // reported by its time-zone name.
  switch (h.error) {
    case ZoneLookupError::kNone: return;
    case ZoneLookupError::kNoTimeZone:
      throw UsageError(option + ": the atlas place " + QuotedForMessage(placeName) + " has no time-zone region");
    case ZoneLookupError::kUnknownTimeZone:
      throw UsageError(option + ": the time-zone database has no region " + h.timeZone + " (update tzdata)");
    case ZoneLookupError::kNoDatabase:
      throw UsageError(option + ": the time-zone database is not installed (tzdata, /usr/share/zoneinfo)");
  }
}

void ApplyAutoZone(const std::string& prefix, const std::optional<ZoneSource>& source, const MomentOptions& mo,
                   const PlaceOptions& po, MomentRecord& m, PlaceRecord& place) {
  const std::string option = prefix + "auto-zone";
  if (po.zone || mo.dst || mo.lmt) {
    throw UsageError(option + ": cannot be combined with " + prefix + "zone, " + prefix + "dst or " + prefix +
                     "lmt (it sets them from the time-zone database)");
  }
  if (!source) {
    throw UsageError(option + ": needs a place of the atlas (" + prefix +
                     "atlas NAME, or a main place from the atlas)");
  }
  // The lookup takes `m` before its dst and lmt are overwritten below.
  const ZoneHistory h = LookUpZoneHistory(source->timeZone, m);
  CheckZoneLookUp(option, h, source->placeName);
  CheckUnique(prefix, h, m);
  // Before standard time only the mean-time choice changes; the zone stays
  // the place's, right again should LMT be switched off.
  if (!h.choices.lmt) place.zone = h.choices.zone;
  // Both flags are set on every successful run, so a value left from an earlier choice is cleared
  // as well.
  m.dst = h.choices.dst ? 1 : 0;
  m.lmt = h.choices.lmt ? 1 : 0;
}

void ApplyAutoZoneToChartPlace(const std::string& prefix, const std::string& placeName, MomentRecord& m,
                               PlaceRecord& place) {
  // Stays empty when no zone is found for the place, which ApplyAutoZone then refuses as not being
  // a place of the atlas.
  std::optional<ZoneSource> source;
  if (const std::optional<PlaceTimeZone> zone = FindPlaceTimeZone(placeName, place)) {
    source = ZoneSource{zone->timeZone, Cp1251ToUtf8(placeName)};
  }
  // Default-constructed options stand for a command line that gave none.
  ApplyAutoZone(prefix, source, MomentOptions{}, PlaceOptions{}, m, place);
}

}  // namespace tarkon
