// printf-style formatting into a std::string, with the C library's own rules
// for widths, precision, rounding and %g, so report columns come out exactly
// as their printf formats say.
#pragma once

#include <string>

namespace tarkon {

// Returns the text printf would print for `fmt` and the arguments.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* fmt, ...);

// Appends the formatted text to `out`.
[[gnu::format(printf, 2, 3)]] void AppendFormat(std::string& out, const char* fmt, ...);

// Appends `value` as printf's "%.*f" prints it with `decimals` decimals (the
// same digits: both are exact, rounded to nearest), without the cost of a
// printf call; for the many numbers of a results table.
void AppendFixed(std::string& out, double value, int decimals);

// The longest text WriteShortFixed writes: the sign, ten digits, the point
// and nine decimals.
inline constexpr int kShortFixedChars = 21;

// Writes `value` at `out` (room for kShortFixedChars characters) as
// AppendFixed appends it, when it is short: `decimals` 0..9 and a magnitude
// below 2^33. Returns the end of the text, or nullptr for another value (for
// AppendFixed).
char* WriteShortFixed(char* out, double value, int decimals);

// Appends a whole number in decimal.
void AppendInteger(std::string& out, long long value);

// Appends `value` as printf's "%0*lld" prints it: at least `width`
// characters, zeros after the sign.
void AppendZeroPadded(std::string& out, long long value, int width);

// Appends `value` as printf's "%g" prints it (six significant digits, the
// shorter of the fixed and the exponent form, trailing zeros dropped).
void AppendGeneral(std::string& out, double value);

}  // namespace tarkon
