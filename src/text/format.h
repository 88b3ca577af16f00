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

}  // namespace tarkon
