// The two LaTeX reports and the pieces they share: the chart picture and the
// planet, varga and ashtakavarga tables.
#pragma once

#include <string>
#include <string_view>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"

namespace tarkon {

std::string BuildLatexChartPicture(const CTKDoc& doc, int placement, std::string_view title, std::string_view caption,
                                   bool withCaption);
std::string BuildLatexPlanetTable(const CTKDoc& doc);
std::string BuildLatexVargaTable(const CTKDoc& doc);
std::string BuildLatexAshtakavargaTable(const CTKDoc& doc);

std::string BuildLatexReport(const CTKDoc& doc, const InterpretationLibrary& library);
std::string BuildLatexShortReport(const CTKDoc& doc, const InterpretationLibrary& library);

// The title picture the short report names; it is expected beside the ".tex" file.
inline constexpr const char* kLatexTitlePicture = "Siva_parvati.jpg";

}  // namespace tarkon
