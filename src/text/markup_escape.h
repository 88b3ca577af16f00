// Escaping of chart data (names, places, notes) inserted into HTML and LaTeX,
// so a chart file from someone else cannot carry markup or TeX commands into a
// document. Works on Windows-1251 bytes.
#pragma once

#include <string>
#include <string_view>

namespace tarkon {

// & < > " as their named entities.
std::string EscapeHtml(std::string_view text);

// \ { } $ & # ^ _ % ~ in their standard safe LaTeX forms; control
// characters other than tab and line breaks, DEL and the unassigned byte 0x98
// as spaces, since the document's input encoding has no such characters.
std::string EscapeLatex(std::string_view text);

}  // namespace tarkon
