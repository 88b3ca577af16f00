// A small table of text cells written in one output style: for the text
// window (Plain, PlainCaps) columns padded to their widths and closed by a
// rule of dashes, for the HTML report (HtmlH3) a centred table, for the
// LaTeX reports (LatexSubsection, LatexSubsubsection) a centred tabular. The
// cells are written as they are: the caller gives texts safe in the style.
#pragma once

#include <string>
#include <vector>

#include "text/output_style.h"

namespace tarkon {

struct StyledTable {
  // Text window: the width every column but the last is padded to (a
  // negative width pads on the left, right-aligning the cell, as in printf),
  // the text between two columns, and the length of the rules.
  std::vector<int> widths;
  std::string gap = " ";
  int ruleWidth = 62;
  std::vector<std::string> header;  // none when empty
  std::vector<std::vector<std::string>> rows;
};

// A rule of `width` dashes and a line end.
std::string DashRule(int width);

// What stands between two tables in `style`: nothing in the text form (each
// table closes with its rule), a paragraph in HTML, a blank line in LaTeX.
std::string TableSeparator(OutputStyle style);

// The table in `style`. The text form is the header line and a rule (when
// there is a header), the rows and a closing rule; an empty text for a style
// that has no table form.
std::string WriteStyledTable(const StyledTable& table, OutputStyle style);

}  // namespace tarkon
