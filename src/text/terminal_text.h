// A report shown on a terminal instead of saved: UTF-8 with LF line ends.
#pragma once

#include <string>
#include <string_view>

namespace tarkon {

// The Windows-1251 text with CR LF line ends as a terminal shows it: UTF-8,
// LF line ends, and every control character blanked (a lone CR too, which
// would send the cursor back over the line), so chart data cannot carry
// escape sequences to the terminal. Tabs stay.
std::string TerminalText(std::string_view cp1251);

}  // namespace tarkon
