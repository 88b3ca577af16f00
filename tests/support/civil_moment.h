// A civil moment as the data-entry forms take it, for the tests of the
// clocks' history.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

inline MomentRecord Civil(int day, int month, int year, int hour, int minute, int second = 0, int bc = 0) {
  MomentRecord m;
  m.day = day;
  m.month = month;
  m.year = year;
  m.hour = hour;
  m.minute = minute;
  m.second = second;
  m.bc = bc;
  return m;
}

}  // namespace tarkon
