// The title of a drawn page, for the metadata of a PDF or SVG file: whose
// chart it is and which page.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// "Surname Given — Круглая карта", "… — Варги D-7, D-10, D-16, D-60, D-4,
// D-20 (южно-индийский стиль)"; the chart number instead of the name when
// the chart has none. Windows-1251, control characters blanked.
std::string PageTitle(const CTKDoc& doc, int mode);

}  // namespace tarkon
