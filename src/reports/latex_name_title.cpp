/*
 * Escapes each name before joining them, so only the fixed markup acts as TeX.
 */
#include "reports/latex_name_title.h"

#include "text/markup_escape.h"

namespace tarkon {

std::string LatexNameTitle(const CTKDoc& doc) {
  return "{\\huge\\bf " + EscapeLatex(doc.surname) + " " + EscapeLatex(doc.givenName) + " \\\\}";
}

}  // namespace tarkon
