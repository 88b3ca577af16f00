#include "cli/zone_command.h"

#include <cstdio>
#include <optional>

#include "chart/atlas.h"
#include "chart/zone_history.h"
#include "cli/birth_options.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The record's choices as the birth options that give them.
std::string ForTheChart(const ZoneChoices& c) {
  if (c.lmt) return "--lmt";
  return Format("--zone %+g", static_cast<double>(c.zone)) + (c.dst ? " --dst" : "");
}

std::string Variant(const char* label, const ClockRule& rule, const ZoneChoices& choices) {
  return std::string(label) + ": " + DescribeClockRule(rule) + "; для карты: " + ForTheChart(choices) + "\n";
}

}  // namespace

std::string ZoneReport(const std::vector<std::string>& args, const Clock& clock) {
  std::optional<std::string> atlas, region, timeZone;
  MomentRecord moment;
  SetMomentToClock(clock, clock.Now(), moment);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--bc") {
      moment.bc = 1;
      continue;
    }
    const bool takesValue =
        arg == "--atlas" || arg == "--region" || arg == "--tz" || arg == "--date" || arg == "--time";
    if (!takesValue) throw UsageError(arg + ": unknown option of the zone command (see --help)");
    if (i + 1 >= args.size()) throw UsageError(arg + ": a value is missing");
    const std::string& value = args[++i];
    if (arg == "--atlas") atlas = value;
    if (arg == "--region") region = value;
    if (arg == "--tz") timeZone = value;
    if (arg == "--date") ApplyDateOption(arg, value, moment);
    if (arg == "--time") ApplyTimeOption(arg, value, moment);
  }
  if (atlas.has_value() == timeZone.has_value()) {
    throw UsageError("zone: give the place as --atlas NAME [--region N] or the region as --tz AREA/CITY");
  }
  if (region && !atlas) throw UsageError("--region: only with --atlas");

  std::string out;  // Windows-1251 until the end
  ZoneHistory h;
  if (atlas) {
    const std::optional<int> inRegion =
        region ? std::optional<int>(static_cast<int>(ParseIntegerOption("--region", *region, 0, 9))) : std::nullopt;
    const AtlasRowRef row = FindAtlasRow("--atlas", *atlas, inRegion);
    h = LookUpAtlasZoneHistory(row.region, row.row, moment);
    if (h.error == ZoneLookupError::kNoTimeZone) {
      throw UsageError("--atlas: the atlas place \"" + *atlas + "\" has no time-zone region");
    }
    out += "Место: " + RegionRow(row.region, row.row).name + " (" + RegionName(row.region) + ")\n";
  } else {
    h = LookUpZoneHistory(*timeZone, moment);
    if (h.error == ZoneLookupError::kNoTimeZone || h.error == ZoneLookupError::kUnknownTimeZone) {
      throw UsageError("--tz: the time-zone database has no region \"" + *timeZone + "\"");
    }
  }
  if (h.error == ZoneLookupError::kUnknownTimeZone) {
    throw UsageError("--atlas: the time-zone database has no region " + h.timeZone + " (update tzdata)");
  }
  if (h.error == ZoneLookupError::kNoDatabase) {
    throw UsageError("zone: the time-zone database is not installed (tzdata, /usr/share/zoneinfo)");
  }
  const std::string version = TimeZoneDatabaseVersion();
  out += "Пояс: " + h.timeZone + (version.empty() ? "" : " (tzdata " + version + ")") + "\n";
  out += Format("Дата и время: %02d.%02d.%d%s %02d:%02d:%02d\n", moment.day, moment.month, moment.year,
                moment.bc ? " BC" : "", moment.hour, moment.minute, moment.second);
  out += "Правило: " + DescribeZoneHistory(h, moment) + "\n";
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
  const std::string report = ZoneReport(args, SystemClock());
  if (!WriteStdout(report)) {
    std::fprintf(stderr, "tarkon-cli: the output could not be written\n");
    return kExitOutputFailed;
  }
  return kExitDone;
}

std::string ZoneCommandHelp() {
  return "  zone (--atlas NAME [--region N] | --tz AREA/CITY) [--date DD.MM.YYYY [--bc]] [--time HH:MM:SS]\n"
         "      What the time-zone database (tzdata) says the clocks of the place read at that date and\n"
         "      time (the present when not given), and the options that give it to a chart; a clock\n"
         "      time skipped or shown twice by a clock change is told with both offsets.\n";
}

}  // namespace tarkon
