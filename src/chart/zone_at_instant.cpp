#include "chart/zone_at_instant.h"

#include <cmath>
#include <cstdint>

#include "astro/calendar.h"

namespace tarkon {
namespace {

constexpr int64_t kUnixEpochMjd = 40587;  // 1 January 1970
constexpr int64_t kSecondsPerDay = 86400;

MomentRecord CivilAt(int64_t localSeconds) {
  int64_t days = localSeconds / kSecondsPerDay;
  int64_t rest = localSeconds % kSecondsPerDay;
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  const CivilDate date = MjdToCivil(static_cast<double>(kUnixEpochMjd + days));
  MomentRecord m;
  m.day = date.day;
  m.month = date.month;
  m.year = date.year > 0 ? date.year : 1 - date.year;
  m.bc = date.year > 0 ? 0 : 1;
  m.hour = static_cast<int32_t>(rest / 3600);
  m.minute = static_cast<int32_t>(rest / 60 % 60);
  m.second = static_cast<int32_t>(rest % 60);
  return m;
}

int64_t OffsetSeconds(const ClockRule& rule) { return std::llround(rule.utOffsetHours * 3600.0); }

}  // namespace

MomentRecord CivilMomentAt(std::time_t ut, double utOffsetHours) {
  return CivilAt(static_cast<int64_t>(ut) + std::llround(utOffsetHours * 3600.0));
}

ClockAtInstant ReadClockAt(std::string_view timeZone, std::time_t ut) {
  ClockAtInstant result;
  // The clock reading is UT plus the offset in force, which is known once
  // the reading is: start from the offset of the reading at UT and correct
  // it until the rule of the reading has the offset it was made with.
  int64_t offset = 0;
  for (int step = 0; step < 8; ++step) {
    result.civil = CivilAt(static_cast<int64_t>(ut) + offset);
    const ZoneHistory h = LookUpZoneHistory(timeZone, result.civil);
    if (h.error != ZoneLookupError::kNone) {
      result.error = h.error;
      return result;
    }
    const bool skipped = h.reading == ClockReading::kSkipped;
    if (!skipped && OffsetSeconds(h.rule) == offset) {
      result.rule = h.rule;
      result.choices = h.choices;
      return result;
    }
    if (h.reading == ClockReading::kRepeated && OffsetSeconds(h.after) == offset) {
      result.rule = h.after;
      result.choices = h.afterChoices;
      return result;
    }
    // A reading the clocks skipped is never shown: before the change the
    // clocks still read the offset of before.
    const int64_t next = OffsetSeconds(h.rule);
    offset = next != offset ? next : OffsetSeconds(h.after);
  }
  // Offsets that never settle would be a database beyond reason: take the
  // last reading's rule.
  const ZoneHistory h = LookUpZoneHistory(timeZone, result.civil);
  result.rule = h.rule;
  result.choices = h.choices;
  return result;
}

}  // namespace tarkon
