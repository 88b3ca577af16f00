// What the clocks of a time-zone region read at a moment of Universal Time:
// the civil date and clock time there, and the rule in force. The other way
// round from LookUpZoneHistory, which starts from the clock reading; a clock
// time shown twice is told apart by the instant.
#pragma once

#include <ctime>
#include <string_view>

#include "chart/chart_record.h"
#include "chart/zone_history.h"

namespace tarkon {

struct ClockAtInstant {
  ZoneLookupError error = ZoneLookupError::kNone;
  MomentRecord civil;   // day, month, year (with its era), hour, minute, second
  ClockRule rule;       // in force at the instant
  ZoneChoices choices;  // the record's choices for it
};

// The clocks of `timeZone` at `ut` (seconds since 1970-01-01 0h UT).
ClockAtInstant ReadClockAt(std::string_view timeZone, std::time_t ut);

// The civil date and clock time of clocks `utOffsetHours` ahead of UT at
// `ut`, to the nearest whole second (day, month, year with its era, hour,
// minute, second; the rest of the record as a new record has it).
MomentRecord CivilMomentAt(std::time_t ut, double utOffsetHours);

}  // namespace tarkon
