// A report shown on a terminal: UTF-8, LF line ends, no control characters.
#include "text/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

TEST(TerminalText, UnicodeWithLineFeedsAndNoControlCharacters) {
  const struct {
    std::string cp1251;
    std::string shown;  // Windows-1251 here, UTF-8 on the terminal
  } cases[] = {
      {"Да\r\nнет\r\n", "Да\nнет\n"},
      {"\r\n\r\n", "\n\n"},
      // A lone CR would send the cursor back over the line; a lone LF stays.
      {"abc\rxy\n", "abc xy\n"},
      {"end\r", "end "},
      // An escape sequence from a name cannot retitle or clear the terminal;
      // tabs stay.
      {"\x1b]0;x\x07\x1b[2J\tok", " ]0;x  [2J\tok"},
  };
  for (const auto& c : cases) EXPECT_EQ(TerminalText(c.cp1251), Cp1251ToUtf8(c.shown)) << c.cp1251;
  // Д is D0 94 in UTF-8.
  EXPECT_EQ(TerminalText("Д\r\n"), "\xD0\x94\n");
}

}  // namespace
}  // namespace tarkon
