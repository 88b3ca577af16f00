// Chart records for tests, written the way the reports print a chart: the
// entered moment and place of a birth or a transit ("07.03.1985",
// "14:05:09 LMT", "55n45", "37e37"), bodies placed at longitudes with the sign
// and house those longitudes give, and whole charts the pipeline computes from
// their entered fields. A test states only what it relies on; every other
// field keeps the record's zero.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "astro/astro_context.h"
#include "chart/chart_record.h"
#include "document/chart_pipeline.h"

namespace tarkon {

namespace chart_fixture_detail {

[[noreturn]] inline void Malformed(std::string_view what, std::string_view text) {
  throw std::invalid_argument("chart fixture: malformed " + std::string(what) + " \"" + std::string(text) + "\"");
}

// The whole number at the front of `text`, at most `maxDigits` digits, no
// larger than `max`; it is taken off `text`.
inline int TakeNumber(std::string_view& text, int maxDigits, int max, std::string_view what, std::string_view whole) {
  int value = 0, digits = 0;
  while (digits < static_cast<int>(text.size()) && text[digits] >= '0' && text[digits] <= '9') {
    value = value * 10 + (text[digits] - '0');
    ++digits;
  }
  if (digits == 0 || digits > maxDigits || value > max) Malformed(what, whole);
  text.remove_prefix(static_cast<size_t>(digits));
  return value;
}

inline void TakeChar(std::string_view& text, char c, std::string_view what, std::string_view whole) {
  if (text.empty() || text.front() != c) Malformed(what, whole);
  text.remove_prefix(1);
}

// Takes `word` (after a blank) off the end of `text` when it is there.
inline bool TakeSuffix(std::string_view& text, std::string_view word) {
  if (text.size() <= word.size() || text.substr(text.size() - word.size()) != word ||
      text[text.size() - word.size() - 1] != ' ')
    return false;
  text.remove_suffix(word.size() + 1);
  return true;
}

// "55n45" or "33s55": degrees, the hemisphere letter, minutes.
inline void ReadCoordinate(std::string_view text, int maxDegrees, char positive, char negative, uint8_t& degrees,
                           uint8_t& minutes, uint8_t& negativeFlag, std::string_view what) {
  const std::string_view whole = text;
  degrees = static_cast<uint8_t>(TakeNumber(text, 3, maxDegrees, what, whole));
  if (text.empty() || (text.front() != positive && text.front() != negative)) Malformed(what, whole);
  negativeFlag = text.front() == negative ? 1 : 0;
  text.remove_prefix(1);
  minutes = static_cast<uint8_t>(TakeNumber(text, 2, 59, what, whole));
  if (!text.empty()) Malformed(what, whole);
}

}  // namespace chart_fixture_detail

// A place from its coordinates as the reports print them: the latitude
// "55n45" or "33s55" and the longitude "37e37" or "74w00" (degrees, the
// hemisphere, minutes), with its signed zone (hours east of UT) and its
// atlas region.
inline PlaceRecord PlaceAt(std::string_view latitude, std::string_view longitude, float zone, int region = 0) {
  PlaceRecord p;
  chart_fixture_detail::ReadCoordinate(latitude, 89, 'n', 's', p.latDeg, p.latMin, p.south, "latitude");
  chart_fixture_detail::ReadCoordinate(longitude, 179, 'e', 'w', p.lonDeg, p.lonMin, p.west, "longitude");
  p.zone = zone;
  p.region = region;
  return p;
}

// The fields the pipeline derives from an entered moment, for a fixture that
// states them by hand instead of computing the chart.
struct DerivedTimes {
  int weekday = 0;  // 0 = Sunday
  double zoneHours = 0;
  double mjd = 0;  // of the local clock reading
};

// A moment as entered: the date "DD.MM.YYYY", with " BC" after it for a year
// BC, and the clock time "HH:MM:SS" or "HH:MM", with " DST" and " LMT" after
// it for summer time and local mean time. The derived fields stay 0 unless
// given.
inline MomentRecord MomentAt(std::string_view date, std::string_view time, const DerivedTimes& derived = {}) {
  using namespace chart_fixture_detail;
  MomentRecord m;
  const std::string_view wholeDate = date;
  m.bc = TakeSuffix(date, "BC") ? 1 : 0;
  m.day = TakeNumber(date, 2, 31, "date", wholeDate);
  TakeChar(date, '.', "date", wholeDate);
  m.month = TakeNumber(date, 2, 12, "date", wholeDate);
  TakeChar(date, '.', "date", wholeDate);
  m.year = TakeNumber(date, 4, 9999, "date", wholeDate);
  if (!date.empty() || m.day == 0 || m.month == 0) Malformed("date", wholeDate);

  const std::string_view wholeTime = time;
  m.lmt = TakeSuffix(time, "LMT") ? 1 : 0;
  m.dst = TakeSuffix(time, "DST") ? 1 : 0;
  m.hour = TakeNumber(time, 2, 23, "time", wholeTime);
  TakeChar(time, ':', "time", wholeTime);
  m.minute = TakeNumber(time, 2, 59, "time", wholeTime);
  if (!time.empty()) {
    TakeChar(time, ':', "time", wholeTime);
    m.second = TakeNumber(time, 2, 59, "time", wholeTime);
  }
  if (!time.empty()) Malformed("time", wholeTime);

  m.weekday = derived.weekday;
  m.zoneHours = derived.zoneHours;
  m.mjd = derived.mjd;
  return m;
}

// Places `body` in chart `placement` (0 the transit chart, 1 the rasi, 2..24
// the vargas) at `longitude`: the sign the longitude falls in and the house
// that sign forms from the lagna's sign in the same chart, so the lagna is
// placed first. Returns the placement for the fields a test sets besides.
inline VargaPlacement& PlaceInChart(CTKDoc& doc, int placement, int body, double longitude) {
  VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[static_cast<size_t>(placement)];
  p.longitude = longitude;
  p.sign = static_cast<uint8_t>(static_cast<int>(longitude / 30) % 12);
  const int lagnaSign = body == kLa ? p.sign : doc.bodies[kLa].placements[static_cast<size_t>(placement)].sign;
  p.house = static_cast<uint8_t>((p.sign - lagnaSign + 12) % 12);
  return p;
}

// Places natal `body` at sidereal `longitude`: the sign it falls in, the
// house that sign forms from the natal lagna's sign (so the lagna is placed
// first) and the nakshatra, 13°20' each from Ashvini (0). Returns the body
// for the fields a test sets besides.
inline CPlanet& PlaceNatal(CTKDoc& doc, int body, double longitude) {
  CPlanet& b = doc.bodies[static_cast<size_t>(body)];
  b.sidereal = longitude;
  b.sign = static_cast<int>(longitude / 30) % 12;
  b.house = (b.sign - (body == kLa ? b.sign : doc.bodies[kLa].sign) + 12) % 12;
  b.nakshatra = static_cast<int>(longitude * 3 / 40) % 27;
  return b;
}

// A chart with natal bodies at sidereal longitudes, each placed by PlaceNatal
// in the order given (so the lagna, when it is given, comes first).
inline CTKDoc NatalChartAt(std::initializer_list<std::pair<int, double>> longitudes) {
  CTKDoc doc;
  for (const auto& [body, longitude] : longitudes) PlaceNatal(doc, body, longitude);
  return doc;
}

// The chart the pipeline computes from the entered fields of `entered`.
inline CTKDoc ComputedChart(CTKDoc entered) {
  ComputeChart(entered);
  return entered;
}

inline CTKDoc ComputedChart(CTKDoc entered, AstroContext& ctx) {
  ComputeChart(entered, ctx);
  return entered;
}

}  // namespace tarkon
