// A clock stopped at one moment, for tests of what the present moment sets.
#pragma once

#include <ctime>

#include "document/clock.h"

namespace tarkon {

// Reads `now` (seconds since 1970 UT) and the local civil time given with it.
// A chart's present moment is read from `now` at the main place; the local
// time only dates stamps (an edit, the creation time on the page). The
// tests' clocks stand at 08:05:07 UT on 20.12.2026, 18:05:07 in Vladivostok,
// the default main place, so the two agree there.
class FixedClock final : public Clock {
 public:
  FixedClock(std::time_t now, std::tm local) : now_(now), local_(local) {}
  std::time_t Now() const override { return now_; }
  std::tm Local(std::time_t) const override { return local_; }

 private:
  std::time_t now_;
  std::tm local_;
};

inline std::tm LocalTime(int year, int month, int day, int hour, int minute, int second, int weekday) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_wday = weekday;
  return t;
}

}  // namespace tarkon
