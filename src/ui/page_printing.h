// Printing a chart page and its print preview: the page at scale 1.0, so a
// printed page is the drawing at its full size of 198 x 297 mm on an A4
// sheet, whatever the zoom of the window it is printed from.
#pragma once

#include <string_view>

#include "chart/chart_record.h"

class QPrinter;

namespace tarkon {

// The sheet a chart page is printed on: A4 portrait, with margins of 6 mm
// left and right and none at the top and bottom, so the 198 x 297 mm
// drawing fills it (a printer that cannot print to the edge moves the
// margins in to what it can).
void SetUpChartPrinter(QPrinter& printer);

// Prints page `mode` of `doc` on one sheet of `printer`, at scale 1.0 from
// the top-left corner of the printable area. False when the printer could
// not be started.
bool PrintChartPage(QPrinter& printer, const CTKDoc& doc, int mode, std::string_view creationStamp);

}  // namespace tarkon
