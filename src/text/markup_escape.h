// Escaping of chart data (names, places, notes) inserted into HTML and LaTeX,
// so a chart file from someone else cannot carry markup or TeX commands into a
// document. Works on Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>

namespace tarkon {

// Control characters other than tab and the line breaks, DEL, and the byte
// 0x98 that Windows-1251 leaves unassigned: no character a document, a
// drawn page or a terminal should receive from chart data (a name holding
// ESC sequences would retitle or clear a terminal, NUL breaks an SVG page).
bool IsControlCharacter(char c);

// The text with every such character blanked (a space in its place).
std::string BlankControlCharacters(std::string_view text);

// & < > " as their named entities; control characters blanked.
std::string EscapeHtml(std::string_view text);

// Text that typesets as it reads: \ { } $ & # ^ _ % ~ in their standard
// safe LaTeX forms, the quotes " ' ` as the straight signs (Russian babel
// would take '"' for a shorthand and swallow what follows), a ligature
// break between twins that the fonts would join ("--", "<<", ">>", ",,");
// control characters blanked, since the document's input encoding has no
// such characters.
std::string EscapeLatex(std::string_view text);

}  // namespace tarkon
