// Natal interpretations: the lagna, Moon and Sun; the planets; the houses; the
// upagrahas. Each builder only asks the interpretation library for entries,
// in an order fixed by the facts of the chart, and joins them.
#pragma once

#include <string>

#include "chart/chart_record.h"
#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

// Lagna, Moon and Sun: sign, house, nakshatra, pada and aspect entries.
std::string BuildLagnaMoonSunText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

// Mars, Mercury, Jupiter, Venus, Saturn, then Rahu and Ketu.
std::string BuildPlanetsText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

// The twelve houses: each in general, then where its lord stands.
std::string BuildHousesText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

// The six upagrahas in their houses; with PlainCaps under a heading line.
std::string BuildUpagrahasText(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library);

}  // namespace tarkon
