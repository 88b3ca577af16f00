// Texts echoed in a one-line message, such as the command line's errors: a
// value the user gave, a cell of a table, a file name. Shown as they are
// they could break the line, colour the terminal or run to a megabyte; here
// they are written so that the message stays one readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarkon {

// The most characters of a value that a message shows.
inline constexpr std::size_t kMessageValueLength = 64;

// `text` with every control character written as an escape — \n, \r, \t,
// \x1b and the like for the C0 controls and DEL, \u0085 for the C1 controls,
// \u2028 and \u2029 for the line and paragraph separators — and every byte
// that is not part of well-formed UTF-8 as \xNN; other characters, Cyrillic
// ones included, stay as they are. With `maxLength`, a text longer than that
// many characters (counted after escaping) is cut and ends in "…".
std::string EscapedForMessage(std::string_view text, std::size_t maxLength = std::string_view::npos);

// A value as a message echoes it: in double quotes, escaped as above with \"
// and \\ for a quote and a backslash inside, and cut to kMessageValueLength
// characters, the quotes aside.
std::string QuotedForMessage(std::string_view value);

}  // namespace tarkon
