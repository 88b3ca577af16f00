#include "cli/option_values.h"

#include <vector>

#include "astro/time_zone.h"
#include "cli/option_numbers.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// Splits text at `sep` into fields of digits; nothing when a field is empty,
// longer than its limit or holds anything but digits.
std::optional<std::vector<std::string>> DigitFields(const std::string& text, char sep,
                                                    const std::vector<size_t>& maxDigits) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(sep, start);
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (fields.size() > maxDigits.size()) return std::nullopt;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (!IsDigits(fields[k]) || fields[k].size() > maxDigits[k]) return std::nullopt;
  }
  return fields;
}

UsageError FormError(const std::string& option, const char* form, const std::string& text) {
  return UsageError(option + ": expected " + form + ", got " + QuotedForMessage(text));
}

}  // namespace

std::string TextOption(const std::string& option, const std::string& utf8) {
  if (!IsValidUtf8(utf8)) {
    throw UsageError(option + ": the text is not valid UTF-8 (arguments are read as UTF-8): " + QuotedForMessage(utf8));
  }
  auto converted = Utf8ToCp1251(utf8);
  if (!converted) throw UsageError(option + ": the text holds a character that Windows-1251 cannot hold");
  return *converted;
}

void ApplyDateOption(const std::string& option, const std::string& text, MomentRecord& m) {
  const auto f = DigitFields(text, '.', {2, 2, 4});
  if (!f || f->size() != 3) throw FormError(option, "a date DD.MM.YYYY", text);
  m.day = static_cast<int32_t>(ParseIntegerOption(option + " (day)", (*f)[0], 1, 31));
  m.month = static_cast<int32_t>(ParseIntegerOption(option + " (month)", (*f)[1], 1, 12));
  m.year = static_cast<int32_t>(ParseIntegerOption(option + " (year)", (*f)[2], 1, 9999));
}

void ApplyTimeOption(const std::string& option, const std::string& text, MomentRecord& m) {
  const auto f = DigitFields(text, ':', {2, 2, 2});
  if (!f || f->size() < 2) throw FormError(option, "a time HH:MM:SS", text);
  m.hour = static_cast<int32_t>(ParseIntegerOption(option + " (hour)", (*f)[0], 0, 23));
  m.minute = static_cast<int32_t>(ParseIntegerOption(option + " (minute)", (*f)[1], 0, 59));
  m.second = f->size() == 3 ? static_cast<int32_t>(ParseIntegerOption(option + " (second)", (*f)[2], 0, 59)) : 0;
}

void ApplyCoordinateOption(const std::string& option, const std::string& text, bool latitude, PlaceRecord& place) {
  const char* letters = latitude ? "nNsS" : "eEwW";
  const size_t at = text.find_first_of(letters);
  const char* form =
      latitude ? "DDnMM or DDsMM (degrees 0..89, minutes 0..59)" : "DDDeMM or DDDwMM (degrees 0..179, minutes 0..59)";
  // Degrees and minutes are digits only: the letter is the sign.
  if (at == std::string::npos || !IsDigits(text.substr(0, at)) || !IsDigits(text.substr(at + 1))) {
    throw FormError(option, form, text);
  }
  const long deg = ParseIntegerOption(option + " (degrees)", text.substr(0, at), 0, latitude ? 89 : 179);
  const long min = ParseIntegerOption(option + " (minutes)", text.substr(at + 1), 0, 59);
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
  const double value = hasSign ? ParseDecimalOption(option, text, -12, 14, "from -12 to +14 (signed) or 0 to 13")
                               : ParseDecimalOption(option, text, 0, 13, "from 0 to 13 (or signed, -12 to +14)");
  return static_cast<float>(SignEnteredZone(value, hasSign, west));
}

}  // namespace tarkon
