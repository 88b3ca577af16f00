// Names from the shared chart tables for indices read from the chart record,
// wrapped into range so that a damaged index never reads past a table.
#pragma once

#include <cstddef>

#include "chart/chart_tables.h"

namespace tarkon {

// An index of a cyclic quantity (sign, house, nakshatra) brought into 0..n−1.
constexpr int WrapIndex(int index, int n) { return ((index % n) + n) % n; }

inline const SignInfo& SignOf(int sign) { return kSignInfo[static_cast<size_t>(WrapIndex(sign, 12))]; }

// Russian name of a body 0..12 (lagna .. Pluto); "" outside.
inline const char* BodyRussianName(int body) {
  return body >= 0 && body < static_cast<int>(kBodyInfo.size()) ? kBodyInfo[static_cast<size_t>(body)].russianName : "";
}

inline const char* NakshatraRussianName(int nakshatra) {
  return kNakshatraInfo[static_cast<size_t>(WrapIndex(nakshatra, 27))].russianName;
}

}  // namespace tarkon
