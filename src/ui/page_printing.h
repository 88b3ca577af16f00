// Printing a chart page and its print preview: the page at scale 1.0, so a
// printed page is the drawing at its full size of 198 x 297 mm on an A4
// sheet, whatever the zoom of the window it is printed from. Where the
// printer cannot print that close to the edges of the sheet, the whole page
// is set smaller to fit what it can print. The preview paints through the
// same path, so it shows the sheet as it will be printed.
#pragma once

#include <QPointF>
#include <QSizeF>
#include <string_view>

#include "chart/chart_record.h"

class QPrinter;

namespace tarkon {

// The sheet a chart page is printed on: A4 portrait, with margins of 6 mm
// left and right and none at the top and bottom, so the 198 x 297 mm
// drawing fills it (a printer that cannot print to the edge moves the
// margins in to what it can).
void SetUpChartPrinter(QPrinter& printer);

// Where the page lies on a printable area of `area` device pixels at
// `pixelsPerUnit` device pixels per page unit (scale 1): its scale and its
// top-left corner in the area. The page keeps its full size where it fits
// (to within a unit, the rounding of a layout's margins) and is scaled down
// as a whole where it does not; it stands at the top, centred across.
struct PagePlacement {
  double scale = 1;
  QPointF topLeft;
};
PagePlacement PlacePageOnPrintableArea(QSizeF area, double pixelsPerUnit);

// Prints page `mode` of `doc` on one sheet of `printer`, placed on the
// printable area as above. False when the printer could not be started.
bool PrintChartPage(QPrinter& printer, const CTKDoc& doc, int mode, std::string_view creationStamp);

}  // namespace tarkon
