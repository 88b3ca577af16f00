#include "text/terminal_text.h"

#include <cstddef>

#include "text/cp1251.h"
#include "text/markup_escape.h"

namespace tarkon {

std::string TerminalText(std::string_view cp1251) {
  std::string lines;
  lines.reserve(cp1251.size());
  for (std::size_t i = 0; i < cp1251.size(); ++i) {
    if (cp1251[i] != '\r') {
      lines += cp1251[i];
    } else if (i + 1 < cp1251.size() && cp1251[i + 1] == '\n') {
      continue;  // CR LF: the LF that follows ends the line
    } else {
      lines += ' ';
    }
  }
  return Cp1251ToUtf8(BlankControlCharacters(lines));
}

}  // namespace tarkon
