/*
 * Writes a table of text cells as one string, in padded plain text, HTML or LaTeX.
 * WriteStyledTable picks one of three writers by style; each puts out an optional header and then
 * the rows. The HTML and LaTeX writers share Joined, while the plain one pads its cells through
 * PlainLine. Cells are never escaped or cut, and lines end in CR LF.
 */
#include "jyotish/styled_table.h"

#include <cstddef>

namespace tarkon {
namespace {

// The last cell, and a cell with no entry in widths, gets width 0 and so no padding. Width 5 turns
// "abc" into "abc" and two spaces, width -5 puts the two spaces first. A longer cell is kept whole
// and pushes the rest of the line right.
std::string PlainLine(const StyledTable& table, const std::vector<std::string>& cells) {
  std::string line;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += table.gap;
    const int width = i + 1 < cells.size() && i < table.widths.size() ? table.widths[i] : 0;
    const size_t target = static_cast<size_t>(width < 0 ? -width : width);
    // Sizes are unsigned, so the comparison must come before the subtraction, which would
    // otherwise wrap to a huge pad.
    const size_t pad = cells[i].size() < target ? target - cells[i].size() : 0;
    if (width < 0) line.append(pad, ' ');
    line += cells[i];
    if (width > 0) line.append(pad, ' ');
  }
  return line + "\r\n";
}

std::string Joined(const std::vector<std::string>& cells, const char* before, const char* between, const char* after) {
  std::string line = before;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += between;
    line += cells[i];
  }
  return line + after;
}

// The longest row counts, not just the header, so the LaTeX column list covers rows of unequal
// length.
size_t ColumnCount(const StyledTable& table) {
  size_t n = table.header.size();
  for (const auto& row : table.rows) n = row.size() > n ? row.size() : n;
  return n;
}

std::string Plain(const StyledTable& table) {
  std::string out;
  if (!table.header.empty()) out += PlainLine(table, table.header) + DashRule(table.ruleWidth);
  for (const auto& row : table.rows) out += PlainLine(table, row);
  return out + DashRule(table.ruleWidth);
}

std::string Html(const StyledTable& table) {
  std::string out = "<table align=center>\r\n";
  if (!table.header.empty()) out += Joined(table.header, "<tr><th>", "</th><th>", "</th></tr>\r\n");
  for (const auto& row : table.rows) out += Joined(row, "<tr><td>", "</td><td>", "</td></tr>\r\n");
  return out + "</table>\r\n";
}

std::string Latex(const StyledTable& table) {
  std::string columns = "|";
  for (size_t i = 0; i < ColumnCount(table); ++i) columns += "l|";
  std::string out = "\\begin{center}\r\n\\begin{tabular}{" + columns + "}\r\n\\hline\r\n";
  if (!table.header.empty()) out += Joined(table.header, "", " & ", "\\\\ \r\n\\hline\r\n");
  for (const auto& row : table.rows) out += Joined(row, "", " & ", "\\\\ \r\n");
  return out + "\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n";
}

}  // namespace

// A negative width must become 0 before the cast, which would turn it into an enormous length.
std::string DashRule(int width) { return std::string(static_cast<size_t>(width > 0 ? width : 0), '-') + "\r\n"; }

std::string TableSeparator(OutputStyle style) {
  switch (style) {
    case OutputStyle::HtmlH3: return "<p>\r\n";
    case OutputStyle::LatexSubsection:
    case OutputStyle::LatexSubsubsection: return "\r\n";
    default: return "";
  }
}

std::string WriteStyledTable(const StyledTable& table, OutputStyle style) {
  switch (style) {
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps: return Plain(table);
    case OutputStyle::HtmlH3: return Html(table);
    case OutputStyle::LatexSubsection:
    case OutputStyle::LatexSubsubsection: return Latex(table);
    default: return "";
  }
}

}  // namespace tarkon
