/*
 * Reads typed numbers in two steps: a check of the form, digit by digit, then std::from_chars,
 * which ignores the locale and reports overflow. The Read functions return nothing for text they
 * refuse; the Parse functions build on them, add the range and turn either refusal into a
 * UsageError.
 */
#include "cli/option_numbers.h"

#include <charconv>

#include "cli/usage_error.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// The text less a leading "+", which from_chars does not take; a "-" stays.
std::string_view WithoutPlus(std::string_view text) {
  return !text.empty() && text.front() == '+' ? text.substr(1) : text;
}

// The digits after an optional sign.
std::string_view Unsigned(std::string_view text) {
  return !text.empty() && (text.front() == '+' || text.front() == '-') ? text.substr(1) : text;
}

}  // namespace

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<long> ReadWholeNumber(std::string_view text) {
  // The form is checked with one sign removed, before the plus is dropped: "+-5" leaves "-5" here
  // and is refused, while WithoutPlus alone would hand from_chars a valid -5.
  if (!IsDigits(Unsigned(text))) return std::nullopt;
  const std::string_view number = WithoutPlus(text);
  long value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

std::optional<double> ReadDecimalNumber(std::string_view text) {
  const std::string_view digits = Unsigned(text);
  const std::size_t point = digits.find('.');
  // Without a point, find gives npos and the whole text is tested. ".5" fails here on its empty
  // whole part, and "5." fails on the next line on its empty fraction.
  if (!IsDigits(digits.substr(0, point))) return std::nullopt;
  if (point != std::string_view::npos && !IsDigits(digits.substr(point + 1))) return std::nullopt;
  const std::string_view number = WithoutPlus(text);
  double value = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value;
}

long ParseIntegerOption(const std::string& option, const std::string& text, long lo, long hi) {
  const std::optional<long> value = ReadWholeNumber(text);
  if (!value || *value < lo || *value > hi) {
    throw UsageError(Format("%s: expected a whole number from %ld to %ld, got %s", option.c_str(), lo, hi,
                            QuotedForMessage(text).c_str()));
  }
  return *value;
}

double ParseDecimalOption(const std::string& option, const std::string& text, double lo, double hi, const char* range) {
  const std::optional<double> value = ReadDecimalNumber(text);
  if (!value || *value < lo || *value > hi) {
    throw UsageError(Format("%s: expected a number %s, got %s", option.c_str(), range, QuotedForMessage(text).c_str()));
  }
  return *value;
}

}  // namespace tarkon
