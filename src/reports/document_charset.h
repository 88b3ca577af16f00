// The code page a document report declares. The reports are Windows-1251,
// and the HTML head and the LaTeX preamble say so; a report converted to
// UTF-8 must say that instead, or a browser or pdflatex reads it wrongly.
#pragma once

#include <string>
#include <string_view>

namespace tarkon {

// `document` with its declaration of Windows-1251 turned into one of UTF-8:
// "charset=windows-1251" in an HTML head (before "</head>"), or the option
// "[cp1251]" of inputenc in a LaTeX preamble (before "\begin{document}").
// Any other text is returned as it is; the text itself is not converted.
std::string DeclaredAsUtf8(std::string_view document);

}  // namespace tarkon
