// The native's name as the title line of both LaTeX reports.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// "{\huge\bf Surname Given \\}" with both names in their safe LaTeX form:
// chart files are exchanged, and a name must not carry TeX commands into a
// document the user typesets.
std::string LatexNameTitle(const CTKDoc& doc);

}  // namespace tarkon
