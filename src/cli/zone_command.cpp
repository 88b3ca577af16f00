/*
 * Reports what the clocks of a place or time-zone region read at a moment, and which chart options
 * express that. The options name the region, either directly or through an atlas place; the
 * present moment there fills in whatever date or time was not given, and the zone history is
 * looked up for the result. The report is gathered in Windows-1251 and converted once at the end.
 * Problems with the input or the database are thrown as UsageError, so nothing is printed for
 * them.
 */
#include "cli/zone_command.h"

#include <cstdio>
#include <optional>

#include "chart/zone_at_instant.h"
#include "chart/zone_history.h"
#include "cli/atlas_place_option.h"
#include "cli/option_numbers.h"
#include "cli/option_parser.h"
#include "cli/option_values.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// The record's choices as the birth options that give them.
std::string ForTheChart(const ZoneChoices& c) {
  // Local mean time stands alone: the zone and DST are left out when it is set.
  if (c.lmt) return "--lmt";
  // %+g always writes the sign, as in "+3" or "-3.5", because a zone typed without one would be
  // signed by the place's hemisphere.
  return Format("--zone %+g", static_cast<double>(c.zone)) + (c.dst ? " --dst" : "");
}

std::string Variant(const char* label, const ClockRule& rule, const ZoneChoices& choices) {
  return std::string(label) + ": " + DescribeClockRule(rule) + "; для карты: " + ForTheChart(choices) + "\n";
}

}  // namespace

namespace {

// The zone command's options as given.
struct ZoneValues {
  std::optional<std::string> atlas, region, country, state, timeZone, date, time;
  bool bc = false;
};

ZoneValues ReadZoneOptions(const std::vector<std::string>& args) {
  ZoneValues v;
  ReadOptions(args, CommandLine{"zone",
                                {
                                    Value("--atlas", v.atlas),
                                    Value("--region", v.region),
                                    Value("--country", v.country),
                                    Value("--state", v.state),
                                    Value("--tz", v.timeZone),
                                    Value("--date", v.date),
                                    Value("--time", v.time),
                                    Flag("--bc", v.bc),
                                }});
  // Equal means both given or both missing, so past this test exactly one of --atlas and --tz is
  // set. TimeZoneNamed relies on that when it reads timeZone without a test.
  if (v.atlas.has_value() == v.timeZone.has_value()) {
    throw UsageError("zone: give the place as --atlas NAME [--region N] or the region as --tz AREA/CITY");
  }
  if (v.region && !v.atlas) throw UsageError("--region: only with --atlas");
  if (v.country && !v.atlas) throw UsageError("--country: only with --atlas");
  if (v.state && !v.atlas) throw UsageError("--state: only with --atlas");
  return v;
}

// The time-zone region the options name, and for an atlas place the line
// that names it (Windows-1251).
std::string TimeZoneNamed(const ZoneValues& v, std::string& placeLine) {
  // A region given by --tz leaves placeLine untouched, so the report then starts with the zone.
  if (!v.atlas) return *v.timeZone;
  const AtlasPlace place = FindAtlasPlace("--", AtlasPlaceQuery{*v.atlas, v.region, v.country, v.state});
  if (place.timeZone.empty()) {
    throw UsageError("--atlas: the atlas place " + QuotedForMessage(*v.atlas) + " has no time-zone region");
  }
  placeLine = "Место: " + place.label + "\n";
  return place.timeZone;
}

// The clock history of the region at the moment, its errors refused.
ZoneHistory LookUpZone(const ZoneValues& v, const std::string& timeZone, const MomentRecord& moment) {
  ZoneHistory h = LookUpZoneHistory(timeZone, moment);
  // With --tz a missing or unknown region is the user's to correct. For an atlas place the name
  // came from the atlas, and an empty one was already refused by TimeZoneNamed, so an unknown
  // region points to the database instead.
  if (!v.atlas && (h.error == ZoneLookupError::kNoTimeZone || h.error == ZoneLookupError::kUnknownTimeZone)) {
    throw UsageError("--tz: the time-zone database has no region " + QuotedForMessage(timeZone));
  }
  if (h.error == ZoneLookupError::kUnknownTimeZone) {
    throw UsageError("--atlas: the time-zone database has no region " + h.timeZone + " (update tzdata)");
  }
  if (h.error == ZoneLookupError::kNoDatabase) {
    throw UsageError("zone: the time-zone database is not installed (tzdata, /usr/share/zoneinfo)");
  }
  return h;
}

}  // namespace

std::string ZoneReport(const std::vector<std::string>& args, const Clock& clock) {
  const ZoneValues v = ReadZoneOptions(args);
  std::string out;  // Windows-1251 until the end
  // The report itself is passed as the place line, which makes that line its first.
  const std::string timeZone = TimeZoneNamed(v, out);
  // What is not given is the present moment there: the clocks of the place
  // now, whatever the time zone of the machine.
  const ClockAtInstant now = ReadClockAt(timeZone, clock.Now());
  // An unreadable zone is not refused yet: a moment at offset 0 stands in, and LookUpZone below
  // chooses the message.
  MomentRecord moment = now.error == ZoneLookupError::kNone ? now.civil : CivilMomentAt(clock.Now(), 0);
  if (v.bc) moment.bc = 1;
  // Each option replaces only its own fields. With --time 12:00 alone the date stays today's at
  // the place, and with --date alone the clock time stays the present one there.
  if (v.date) ApplyDateOption("--date", *v.date, moment);
  if (v.time) ApplyTimeOption("--time", *v.time, moment);

  const ZoneHistory h = LookUpZone(v, timeZone, moment);
  const std::string version = TimeZoneDatabaseVersion();
  out += "Пояс: " + h.timeZone + (version.empty() ? "" : " (tzdata " + version + ")") + "\n";
  out += Format("Дата и время: %02d.%02d.%d%s %02d:%02d:%02d\n", moment.day, moment.month, moment.year,
                moment.bc ? " BC" : "", moment.hour, moment.minute, moment.second);
  out += "Правило: " + DescribeZoneHistory(h, moment) + "\n";
  // If clocks go from 02:00 to 03:00, 02:30 is skipped; if they go back from 03:00 to 02:00, it is
  // shown twice. Both cases print two variants, and each rule must be paired with its own choices,
  // rule with choices and after with afterChoices. A unique reading uses only the first pair.
  switch (h.reading) {
    case ClockReading::kUnique: out += "Для карты: " + ForTheChart(h.choices) + "\n"; break;
    case ClockReading::kSkipped:
      out += Variant("До перевода часов", h.rule, h.choices);
      out += Variant("После перевода часов", h.after, h.afterChoices);
      break;
    case ClockReading::kRepeated:
      out += Variant("Первый раз", h.rule, h.choices);
      out += Variant("Второй раз", h.after, h.afterChoices);
      break;
  }
  return Cp1251ToUtf8(out);
}

int RunZoneCommand(const std::vector<std::string>& args) {
  // The whole report is built before any output, so a UsageError leaves stdout empty.
  const std::string report = ZoneReport(args, SystemClock());
  if (!WriteStdout(report)) {
    PrintMessage("the output could not be written");
    return kExitOutputFailed;
  }
  return kExitDone;
}

std::string ZoneCommandHelp() {
  return "  zone (--atlas NAME [--region N] [--country C] [--state S] | --tz AREA/CITY)\n"
         "       [--date DD.MM.YYYY [--bc]] [--time HH:MM:SS]\n"
         "      What the time-zone database (tzdata) says the clocks of the place (of the built-in or the\n"
         "      world atlas, as --atlas finds it for a chart) read at that date and time (the present\n"
         "      there when not given), and the options that give it to a chart; a clock time skipped or\n"
         "      shown twice by a clock change is told with both offsets.\n";
}

}  // namespace tarkon
