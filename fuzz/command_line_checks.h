// Properties shared by the fuzz targets of the command line's input (the
// option parser and the batch table): a message of bad input is one short
// line of UTF-8 with every echoed value escaped, and a chart the options give
// has each entered field within the ranges of the entry form, so the
// computation never sees a field the user could not have typed.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "chart/chart_record.h"
#include "document/new_chart.h"
#include "fuzz_support.h"
#include "text/cp1251.h"

namespace tarkon_fuzz {

// Far more than the longest message (the auto-zone one with two rules, or an
// atlas name in all ten regions) and far less than one echoed cell of a
// megabyte would give.
constexpr std::size_t kLongestMessage = 2048;

inline void CheckMessage(const char* fuzzer, const std::string& message) {
  if (message.empty()) Violated(fuzzer, "bad input without a message", "");
  if (message.size() > kLongestMessage) Violated(fuzzer, "a message longer than a line should be", message);
  if (!tarkon::IsValidUtf8(message)) Violated(fuzzer, "a message that is not UTF-8", message);
  for (unsigned char c : message) {
    if (c < 0x20 || c == 0x7F) Violated(fuzzer, "a control character in a message", message);
  }
}

inline bool InRange(long value, long lo, long hi) { return value >= lo && value <= hi; }

inline void CheckMoment(const char* fuzzer, const tarkon::MomentRecord& m) {
  if (!InRange(m.year, 1, 9999) || !InRange(m.month, 1, 12) || !InRange(m.day, 1, 31) || !InRange(m.hour, 0, 23) ||
      !InRange(m.minute, 0, 59) || !InRange(m.second, 0, 59)) {
    Violated(fuzzer, "a date or time outside the entry ranges",
             std::to_string(m.day) + "." + std::to_string(m.month) + "." + std::to_string(m.year) + " " +
                 std::to_string(m.hour) + ":" + std::to_string(m.minute) + ":" + std::to_string(m.second));
  }
  if (!InRange(m.dst, 0, 1) || !InRange(m.lmt, 0, 1) || !InRange(m.bc, 0, 1)) {
    Violated(fuzzer, "a flag other than 0 or 1", "");
  }
}

inline void CheckPlace(const char* fuzzer, const tarkon::PlaceRecord& p) {
  if (p.latDeg > 89 || p.latMin > 59 || p.lonDeg > 179 || p.lonMin > 59 || p.west > 1 || p.south > 1) {
    Violated(fuzzer, "coordinates outside the entry ranges", "");
  }
  // A signed zone is -12..+14; a magnitude is 0..13 as the chart dialog takes
  // it, so at a western place it reaches -13.
  if (!(p.zone >= -13 && p.zone <= 14)) Violated(fuzzer, "a zone outside -13..+14", std::to_string(p.zone));
  if (!InRange(p.region, 0, 9)) Violated(fuzzer, "a region outside 0..9", std::to_string(p.region));
}

inline void CheckEnteredChart(const char* fuzzer, const tarkon::CTKDoc& doc) {
  CheckMoment(fuzzer, doc.natalMoment);
  CheckMoment(fuzzer, doc.transitMoment);
  CheckPlace(fuzzer, doc.natalPlace);
  CheckPlace(fuzzer, doc.transitPlace);
  if (!InRange(doc.sex, 0, 2) || !InRange(doc.socionicType, 0, 16) || !InRange(doc.ayanamsaKind, 0, 10) ||
      !InRange(doc.yearKind, 0, 2) || !InRange(doc.chartNumber, 0, 1000000000)) {
    Violated(fuzzer, "a chart option outside its range", "");
  }
  if (doc.notes.size() > tarkon::kMaxTypedNotesLength) Violated(fuzzer, "notes longer than may be typed", "");
  if (!(doc.transitInterval >= 0 && doc.transitInterval <= 10000000)) {
    Violated(fuzzer, "a transit interval outside 0..10000000", std::to_string(doc.transitInterval));
  }
}

}  // namespace tarkon_fuzz
