// Numbers as the command line and the batch tables take them: digits with an
// optional sign, and where a quantity may have a fraction, a point and more
// digits — "5", "+1", "-5", "5.5", "-3.5" — and nothing else. No spaces,
// exponents, hexadecimal forms, "inf" or "nan", so that what is typed is
// exactly what is read (strtod would read "0x1p3" as 8 and " 5" as 5).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarkon {

// A whole number, [+-]?[0-9]+; nothing for any other form or beyond `long`.
std::optional<long> ReadWholeNumber(std::string_view text);

// A number, [+-]?[0-9]+(\.[0-9]+)?; nothing for any other form.
std::optional<double> ReadDecimalNumber(std::string_view text);

// True when `text` is one or more of the digits 0..9 and nothing else.
bool IsDigits(std::string_view text);

// A whole number from lo to hi for `option`. Throws UsageError naming the
// option and the range, with the text quoted.
long ParseIntegerOption(const std::string& option, const std::string& text, long lo, long hi);

// A number from lo to hi for `option`, a fraction allowed; `range` words the
// allowed values in the message ("from 0 to 10000000").
double ParseDecimalOption(const std::string& option, const std::string& text, double lo, double hi, const char* range);

}  // namespace tarkon
