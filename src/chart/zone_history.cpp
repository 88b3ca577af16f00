#include "chart/zone_history.h"

#include <date/tz.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "astro/calendar.h"
#include "chart/atlas.h"
#include "text/format.h"

// Debian builds the library on the system's compiled zone files; a program
// built without its target's definition would read the database another way.
static_assert(USE_OS_TZDB, "link date::date-tz, which reads the system's zoneinfo files");

namespace tarkon {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr int kUnixEpochMjd = 40587;  // 1 January 1970
constexpr const char* kZoneinfoSource = "/usr/share/zoneinfo/tzdata.zi";

// The clock reading as the library counts local time: seconds from
// 1 January 1970 0h of the same clock. The day comes from the system's own
// calendar, so a Julian date before 15 October 1582 is the same day here
// as in the chart (the library's calendar is Gregorian throughout).
date::local_seconds LocalClock(const MomentRecord& m) {
  const double dayMjd = std::floor(CivilToMjd(m.year, m.month, m.day, 0, 0, 0, m.bc));
  const long long days = static_cast<long long>(dayMjd) - kUnixEpochMjd;
  const long long clock = days * 86400 + m.hour * 3600LL + m.minute * 60LL + m.second;
  return date::local_seconds{seconds{clock}};
}

// The first and the last period of every region reach to the library's
// limits of time; nothing lies beyond them.
bool OpensHistory(const date::sys_info& info) { return info.begin <= date::sys_days{date::year{-32000} / 1 / 1}; }
bool ClosesHistory(const date::sys_info& info) { return info.end >= date::sys_days{date::year{32000} / 1 / 1}; }

// The compiled zone files list the clock changes up to 2037 and leave the
// years after to a recurring rule the library does not read, so their last
// period would run on for ever. A clock reading after the last listed change
// is read on the same day of the latest listed year with the same calendar
// (weekday of 1 January, leap or not), whose changes fall on the same days
// by the same rules ("last Sunday of March"). Regions whose clocks stopped
// changing (Moscow since 2014) end in an earlier year and are read as they are.
std::optional<date::local_seconds> InListedYears(const date::sys_info& period, date::local_seconds clock) {
  if (!ClosesHistory(period)) return std::nullopt;
  const date::year lastListed = date::year_month_day{date::floor<date::days>(period.begin)}.year();
  const date::local_days day = date::floor<date::days>(clock);
  const date::year year = date::year_month_day{day}.year();
  if (lastListed < date::year{2037} || year <= lastListed) return std::nullopt;
  const date::weekday newYearsDay{date::local_days{year / 1 / 1}};
  // Any 28 years in a row hold every calendar of a year.
  for (date::year y = lastListed; y > lastListed - date::years{28}; --y) {
    if (y.is_leap() != year.is_leap() || date::weekday{date::local_days{y / 1 / 1}} != newYearsDay) continue;
    return date::local_days{y / 1 / 1} + (day - date::local_days{year / 1 / 1}) + (clock - day);
  }
  return std::nullopt;
}

// The offset of the nearest period of standard time before (or after) a
// period of summer time.
std::optional<seconds> NearestStandard(const date::time_zone& zone, date::sys_info info, bool before) {
  // Wartime and the Soviet decrees ran summer time for years on end; a few
  // dozen periods reach past any of them.
  for (int step = 0; step < 64; ++step) {
    if (before ? OpensHistory(info) : ClosesHistory(info)) return std::nullopt;
    info = zone.get_info(before ? info.begin - seconds{1} : info.end);
    if (info.save == minutes{0}) return info.offset;
  }
  return std::nullopt;
}

// A saving as clocks are put forward: a whole number of quarter hours, up to
// three hours. Differences to standard periods of another standard offset
// (Moscow's mean time of 1917 beside the summer time of 1919) are not.
bool IsSaving(seconds saving) {
  return saving > seconds{0} && saving <= hours{3} && saving % minutes{15} == seconds{0};
}

ClockRule RuleOf(const date::time_zone& zone, const date::sys_info& info) {
  ClockRule rule;
  rule.abbreviation = info.abbrev;
  rule.meanTime = info.abbrev == "LMT";
  rule.utOffsetHours = static_cast<double>(info.offset.count()) / 3600.0;
  rule.standardHours = rule.utOffsetHours;
  // The compiled zone files mark summer time but do not keep its amount: it
  // is the step from the standard time kept before the summer (or after it,
  // when the standard offset itself changed in between, as in Moscow 1991).
  if (info.save == minutes{0}) return rule;
  const std::optional<seconds> candidates[] = {NearestStandard(zone, info, true), NearestStandard(zone, info, false)};
  std::optional<seconds> standard;
  bool found = false;
  bool behindOnly = true;  // the clocks are behind every standard period found
  for (const auto& candidate : candidates) {
    if (!candidate) continue;
    found = true;
    if (info.offset >= *candidate) behindOnly = false;
    if (!standard && IsSaving(info.offset - *candidate)) standard = candidate;
  }
  // Ireland's winter (and Morocco's Ramadan) are "summer time" of a negative
  // saving: the clocks are behind their standard, which is ordinary time for
  // whoever reads them. Standard time it is.
  if (!standard && found && behindOnly) return rule;
  // Summer time with no standard period to measure it by (Samara 1991, whose
  // standard offset changed with its clocks unmoved): the usual hour.
  const seconds standardOffset = standard ? *standard : info.offset - hours{1};
  rule.standardHours = static_cast<double>(standardOffset.count()) / 3600.0;
  rule.savingHours = static_cast<double>((info.offset - standardOffset).count()) / 3600.0;
  return rule;
}

ZoneHistory Failed(std::string_view timeZone, ZoneLookupError error) {
  ZoneHistory history;
  history.timeZone = std::string(timeZone);
  history.error = error;
  return history;
}

// "+4", "-5", "+5:30", "+2:30:17".
std::string SignedHours(double hours) {
  const long total = std::lround(std::fabs(hours) * 3600.0);
  const char sign = hours < 0 && total != 0 ? '-' : '+';
  const long h = total / 3600;
  const long m = total / 60 % 60;
  const long s = total % 60;
  if (s != 0) return Format("%c%ld:%02ld:%02ld", sign, h, m, s);
  if (m != 0) return Format("%c%ld:%02ld", sign, h, m);
  return Format("%c%ld", sign, h);
}

std::string ClockTime(const MomentRecord& m) { return Format("%02d:%02d:%02d", m.hour, m.minute, m.second); }

}  // namespace

ZoneChoices ChoicesForRule(const ClockRule& rule) {
  ZoneChoices choices;
  choices.zone = static_cast<float>(rule.utOffsetHours);
  if (rule.meanTime) {
    choices.lmt = true;
  } else if (rule.savingHours > 0) {
    // zone = standard + saving − 1 = offset − 1: the resolution adds the hour back.
    choices.zone = static_cast<float>(rule.utOffsetHours - 1.0);
    choices.dst = true;
  }
  return choices;
}

ZoneHistory LookUpZoneHistory(std::string_view timeZone, const MomentRecord& moment) {
  if (timeZone.empty()) return Failed(timeZone, ZoneLookupError::kNoTimeZone);
  const date::time_zone* zone = nullptr;
  try {
    date::get_tzdb();
  } catch (const std::exception&) {
    return Failed(timeZone, ZoneLookupError::kNoDatabase);
  }
  try {
    zone = date::locate_zone(timeZone);
  } catch (const std::exception&) {
    return Failed(timeZone, ZoneLookupError::kUnknownTimeZone);
  }
  ZoneHistory history;
  history.timeZone = std::string(timeZone);
  try {
    const date::local_seconds clock = LocalClock(moment);
    date::local_info info = zone->get_info(clock);
    if (const auto listed = InListedYears(info.first, clock)) info = zone->get_info(*listed);
    history.rule = RuleOf(*zone, info.first);
    if (info.result != date::local_info::unique) {
      history.reading = info.result == date::local_info::nonexistent ? ClockReading::kSkipped : ClockReading::kRepeated;
      history.after = RuleOf(*zone, info.second);
      history.afterChoices = ChoicesForRule(history.after);
    }
  } catch (const std::exception&) {
    // A zone file that cannot be read is as good as none.
    return Failed(timeZone, ZoneLookupError::kNoDatabase);
  }
  history.choices = ChoicesForRule(history.rule);
  return history;
}

ZoneHistory LookUpAtlasZoneHistory(int region, int row, const MomentRecord& moment) {
  return LookUpZoneHistory(RegionRowTimeZone(region, row), moment);
}

std::string FormatUtOffset(double hours) { return "UT" + SignedHours(hours); }

std::string DescribeClockRule(const ClockRule& rule) {
  if (rule.meanTime) return "LMT, местное среднее время";
  std::string text = rule.abbreviation + ", " + FormatUtOffset(rule.utOffsetHours);
  if (rule.savingHours <= 0) return text;
  text += ", летнее время";
  if (std::fabs(rule.savingHours - 1.0) > 1e-9) {
    const double zone = rule.utOffsetHours - 1.0;
    const std::string saving =
        std::fmod(rule.savingHours, 1.0) == 0 ? Format("+%g ч", rule.savingHours) : SignedHours(rule.savingHours);
    text += " " + saving + " к " + FormatUtOffset(rule.standardHours) + " (зона " + SignedHours(zone) + " и DST)";
  }
  return text;
}

const ClockRule& RuleTaken(const ZoneHistory& history, ClockChangeSide side) {
  const bool after = side == ClockChangeSide::kAfter && history.reading != ClockReading::kUnique;
  return after ? history.after : history.rule;
}

const ZoneChoices& ChoicesTaken(const ZoneHistory& history, ClockChangeSide side) {
  const bool after = side == ClockChangeSide::kAfter && history.reading != ClockReading::kUnique;
  return after ? history.afterChoices : history.choices;
}

std::string DescribeZoneHistory(const ZoneHistory& history, const MomentRecord& moment, ClockChangeSide side) {
  if (history.error != ZoneLookupError::kNone) return "";
  const std::string head = history.timeZone + ": ";
  const ClockRule& before = history.rule;
  const ClockRule& after = history.after;
  const ClockRule& taken = RuleTaken(history, side);
  switch (history.reading) {
    case ClockReading::kSkipped:
      return head + ClockTime(moment) + " не было: часы переведены с " + FormatUtOffset(before.utOffsetHours) + " (" +
             before.abbreviation + ") на " + FormatUtOffset(after.utOffsetHours) + " (" + after.abbreviation +
             "); взято " + DescribeClockRule(taken);
    case ClockReading::kRepeated:
      return head + ClockTime(moment) + " было дважды: " + FormatUtOffset(before.utOffsetHours) + " (" +
             before.abbreviation + "), затем " + FormatUtOffset(after.utOffsetHours) + " (" + after.abbreviation +
             (side == ClockChangeSide::kAfter ? "); взято второе, " : "); взято первое, ") + DescribeClockRule(taken);
    case ClockReading::kUnique: break;
  }
  return head + DescribeClockRule(before);
}

std::string TimeZoneDatabaseVersion() {
  try {
    const std::string& version = date::get_tzdb().version;
    if (!version.empty() && version != "unknown") return version;
  } catch (const std::exception&) {
    return "";
  }
  // Debian ships no version file beside the compiled zones; the source text
  // it installs with them opens with "# version 2026f".
  std::ifstream source(kZoneinfoSource);
  std::string line;
  const std::string prefix = "# version ";
  if (std::getline(source, line) && line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  return "";
}

bool TimeZoneExists(std::string_view timeZone) {
  if (timeZone.empty()) return false;
  try {
    return date::locate_zone(timeZone) != nullptr;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace tarkon
