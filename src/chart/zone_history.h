// The clock history of places: what the clocks of a time-zone region read
// against UT at a civil date and clock time, from the time-zone database the
// system installs (tzdata, /usr/share/zoneinfo), and the zone, DST and LMT
// choices of a chart record that resolve to that same offset.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_record.h"

namespace tarkon {

// The clocks of a region during one period of its history.
struct ClockRule {
  double utOffsetHours = 0;  // clock − UT in hours, east positive
  double standardHours = 0;  // the standard offset summer time is counted from
  double savingHours = 0;    // summer time in effect (0 in standard time)
  bool meanTime = false;     // before standard time: local mean time ("LMT")
  std::string abbreviation;  // as the database writes it: "MSD", "EST", "+04", "LMT"
};

// The record's choices for a rule. The zone resolution adds one hour for
// DST, so summer time is the zone standard offset + saving − 1 with DST on:
// the standard offset itself for the usual hour, the standard offset + 1 for
// a double summer time. Before standard time the LMT choice, which resolves
// to the mean time of the place's own meridian.
struct ZoneChoices {
  float zone = 0;  // signed, hours east of UT; not used with LMT
  bool dst = false;
  bool lmt = false;
};

enum class ClockReading {
  kUnique,    // the clocks showed that time once
  kSkipped,   // the clocks were put forward over it: it never showed
  kRepeated,  // the clocks were put back over it: it showed twice
};

enum class ZoneLookupError {
  kNone,
  kNoTimeZone,       // the place has no time-zone region (an atlas grid point)
  kUnknownTimeZone,  // the database holds no region of that name
  kNoDatabase,       // the database is not installed
};

struct ZoneHistory {
  std::string timeZone;  // "Europe/Moscow"
  ZoneLookupError error = ZoneLookupError::kNone;
  ClockReading reading = ClockReading::kUnique;
  // The rule of the clock reading. For a skipped or a repeated reading it is
  // the rule in force before the change (a skipped time read on the clocks
  // not yet put forward, a repeated one at its first showing), and `after`
  // the rule after the change.
  ClockRule rule;
  ClockRule after;
  ZoneChoices choices;       // for `rule`
  ZoneChoices afterChoices;  // for `after`
};

// What the clocks of the region `timeZone` read at the date and clock time
// of `moment` (day, month, year with its era, hour, minute, second as
// entered; dates up to 4 October 1582 are Julian, as everywhere here).
ZoneHistory LookUpZoneHistory(std::string_view timeZone, const MomentRecord& moment);
// The same for the region of an atlas row.
ZoneHistory LookUpAtlasZoneHistory(int region, int row, const MomentRecord& moment);

// Which reading of a clock time skipped or shown twice a chart takes: the
// rule before the change (the first showing) or after it (the second).
enum class ClockChangeSide { kBefore, kAfter };

// The rule and the record's choices of that side; for a time the clocks
// showed once, the one rule whichever side.
const ClockRule& RuleTaken(const ZoneHistory& history, ClockChangeSide side);
const ZoneChoices& ChoicesTaken(const ZoneHistory& history, ClockChangeSide side);

// The choices that resolve to the rule's offset.
ZoneChoices ChoicesForRule(const ClockRule& rule);

// The line telling which rule applies (Windows-1251), e.g.
// "Europe/Moscow: MSD, UT+4, летнее время"; a skipped or a repeated clock
// time names both offsets and the one taken (`side`). Empty on a lookup error.
std::string DescribeZoneHistory(const ZoneHistory& history, const MomentRecord& moment,
                                ClockChangeSide side = ClockChangeSide::kBefore);

// One rule in a few words: "MSD, UT+4, летнее время", "LMT, местное среднее
// время", "BDST, UT+2, летнее время +2 ч к UT+0 (зона +1 и DST)".
std::string DescribeClockRule(const ClockRule& rule);

// An offset from UT: "UT+4", "UT-5", "UT+5:30", "UT+2:30:17", "UT+0".
std::string FormatUtOffset(double hours);

// The version of the installed database ("2026f"); "" when it is unknown.
std::string TimeZoneDatabaseVersion();

// True when the installed database holds a region of that name.
bool TimeZoneExists(std::string_view timeZone);

}  // namespace tarkon
