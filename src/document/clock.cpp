/*
 * Fills a moment's date, time and weekday from the clock's local time, counting weekdays from
 * Sunday as 1.
 */
#include "document/clock.h"

#include <algorithm>

namespace tarkon {

void SetMomentToClock(const Clock& clock, std::time_t t, MomentRecord& moment) {
  const std::tm local = clock.Local(t);
  moment.year = local.tm_year + 1900;
  moment.month = local.tm_mon + 1;
  moment.day = local.tm_mday;
  moment.hour = local.tm_hour;
  moment.minute = local.tm_min;
  // A leap second, 60, is stored as 59.
  moment.second = std::min(local.tm_sec, 59);
  moment.weekday = local.tm_wday + 1;
}

}  // namespace tarkon
