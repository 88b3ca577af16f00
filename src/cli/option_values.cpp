/*
 * Turns the text of one option into a checked value: Windows-1251 text, fields of a moment or
 * place record, or a signed zone. Shape is checked before range: a date, time or coordinate is cut
 * at its separators or hemisphere letter, and a wrong cut gives the message of the expected form.
 * Then each number is read within limits of its own, and its message names the field.
 */
#include "cli/option_values.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "astro/time_zone.h"
#include "cli/option_numbers.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// Splits text at `sep` into fields of digits, at most one for each limit in
// `maxDigits`; the number of fields, or 0 when there are more, or a field is
// empty, longer than its limit or holds anything but digits.
template <std::size_t N>
std::size_t DigitFields(std::string_view text, char sep, const std::array<std::size_t, N>& maxDigits,
                        std::array<std::string_view, N>& fields) {
  std::size_t count = 0;
  for (;;) {
    // The last field has no separator after it: find gives npos, which min turns into the rest of
    // the text.
    const std::size_t end = std::min(text.find(sep), text.size());
    if (count == N || !IsDigits(text.substr(0, end)) || end > maxDigits[count]) return 0;
    fields[count++] = text.substr(0, end);
    if (end == text.size()) return count;
    text.remove_prefix(end + 1);
  }
}

// A field of an option's value (" (day)" of --date) from lo to hi; the
// message for another names the option and the field.
long FieldNumber(const std::string& option, const char* field, std::string_view digits, long lo, long hi) {
  const std::optional<long> value = ReadWholeNumber(digits);
  if (value && *value >= lo && *value <= hi) return *value;
  // Gets only digits refused above for the same lo and hi. The joined name, such as "--date
  // (day)", tells which number is wrong.
  return ParseIntegerOption(option + field, std::string(digits), lo, hi);  // throws its message
}

UsageError FormError(const std::string& option, const char* form, const std::string& text) {
  return UsageError(option + ": expected " + form + ", got " + QuotedForMessage(text));
}

}  // namespace

std::string TextOption(const std::string& option, const std::string& utf8) {
  // Checked before the conversion, so that a failure there can be put down to a character and not
  // to broken bytes.
  if (!IsValidUtf8(utf8)) {
    throw UsageError(option + ": the text is not valid UTF-8 (arguments are read as UTF-8): " + QuotedForMessage(utf8));
  }
  auto converted = Utf8ToCp1251(utf8);
  if (!converted) throw UsageError(option + ": the text holds a character that Windows-1251 cannot hold");
  return *converted;
}

void ApplyDateOption(const std::string& option, const std::string& text, MomentRecord& m) {
  std::array<std::string_view, 3> f;
  if (DigitFields(text, '.', std::array<std::size_t, 3>{2, 2, 4}, f) != 3) {
    throw FormError(option, "a date DD.MM.YYYY", text);
  }
  m.day = static_cast<int32_t>(FieldNumber(option, " (day)", f[0], 1, 31));
  m.month = static_cast<int32_t>(FieldNumber(option, " (month)", f[1], 1, 12));
  m.year = static_cast<int32_t>(FieldNumber(option, " (year)", f[2], 1, 9999));
}

void ApplyTimeOption(const std::string& option, const std::string& text, MomentRecord& m) {
  std::array<std::string_view, 3> f;
  const std::size_t count = DigitFields(text, ':', std::array<std::size_t, 3>{2, 2, 2}, f);
  // A misshapen text gives 0 and a lone number such as "12" gives 1; a count of 2 means that the
  // seconds are left out.
  if (count < 2) throw FormError(option, "a time HH:MM:SS", text);
  m.hour = static_cast<int32_t>(FieldNumber(option, " (hour)", f[0], 0, 23));
  m.minute = static_cast<int32_t>(FieldNumber(option, " (minute)", f[1], 0, 59));
  m.second = count == 3 ? static_cast<int32_t>(FieldNumber(option, " (second)", f[2], 0, 59)) : 0;
}

void ApplyCoordinateOption(const std::string& option, const std::string& text, bool latitude, PlaceRecord& place) {
  const char* letters = latitude ? "nNsS" : "eEwW";
  const size_t at = text.find_first_of(letters);
  const char* form =
      latitude ? "DDnMM or DDsMM (degrees 0..89, minutes 0..59)" : "DDDeMM or DDDwMM (degrees 0..179, minutes 0..59)";
  // Degrees and minutes are digits only: the letter is the sign.
  const std::string_view whole(text);
  // The npos test comes first, for at + 1 would wrap to 0. "55n45" splits at 2 into 55 and 45; a
  // second letter would stay in the minutes and fail as a non-digit.
  if (at == std::string::npos || !IsDigits(whole.substr(0, at)) || !IsDigits(whole.substr(at + 1))) {
    throw FormError(option, form, text);
  }
  const long deg = FieldNumber(option, " (degrees)", whole.substr(0, at), 0, latitude ? 89 : 179);
  const long min = FieldNumber(option, " (minutes)", whole.substr(at + 1), 0, 59);
  const bool negative = text[at] == 's' || text[at] == 'S' || text[at] == 'w' || text[at] == 'W';
  if (latitude) {
    place.latDeg = static_cast<uint8_t>(deg);
    place.latMin = static_cast<uint8_t>(min);
    place.south = negative ? 1 : 0;
  } else {
    place.lonDeg = static_cast<uint8_t>(deg);
    place.lonMin = static_cast<uint8_t>(min);
    place.west = negative ? 1 : 0;
  }
}

float ParseZoneOption(const std::string& option, const std::string& text, bool west) {
  const bool hasSign = !text.empty() && (text[0] == '+' || text[0] == '-');
  // The sign decides the range, so "14" is refused and "+14" taken. It is also passed on below,
  // because "5" and "+5" read as the same number but mean -5 and +5 for a western place.
  const double value = hasSign ? ParseDecimalOption(option, text, -12, 14, "from -12 to +14 (signed) or 0 to 13")
                               : ParseDecimalOption(option, text, 0, 13, "from 0 to 13 (or signed, -12 to +14)");
  return static_cast<float>(SignEnteredZone(value, hasSign, west));
}

}  // namespace tarkon
