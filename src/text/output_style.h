// The output style every report builder receives: it chooses plain text, HTML
// or LaTeX, and doubles as the heading markup of interpretation entries.
#pragma once

namespace tarkon {

enum class OutputStyle : int {
  Plain = 0,               // heading as written
  PlainCaps = 1,           // heading in capitals (the text window)
  LatexSubsection = 3,     // \subsection{...} (the LaTeX report)
  LatexSubsubsection = 4,  // \subsubsection{...} (the short LaTeX report)
  LatexBold = 5,           // {\bf ...}
  HtmlH3 = 8,              // <h3>...</h3> (the HTML report)
  HtmlBold = 9,            // <b>...</b>
  LatexDashaSummary = 11,  // period section of the short LaTeX report; never read from a file
};

}  // namespace tarkon
