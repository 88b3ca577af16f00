#include "ui/page_printing.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "draw/pages.h"
#include "qt/page_render.h"
#include "qt/qpainter_canvas.h"

namespace tarkon {
namespace {

// A4 is 210 mm wide; the drawing 198 mm.
constexpr double kSideMarginMm = 6;

}  // namespace

void SetUpChartPrinter(QPrinter& printer) {
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    QMarginsF(kSideMarginMm, 0, kSideMarginMm, 0), QPageLayout::Millimeter));
}

PagePlacement PlacePageOnPrintableArea(QSizeF area, double pixelsPerUnit) {
  const double width = kPageWidth * pixelsPerUnit, height = kPageHeight * pixelsPerUnit;
  PagePlacement placement;
  // A page short of the area by less than a unit keeps its full size: the
  // layout rounds its margins to whole points.
  if (area.width() + pixelsPerUnit < width || area.height() + pixelsPerUnit < height) {
    placement.scale = std::min(area.width() / width, area.height() / height);
  }
  placement.topLeft = QPointF(std::max(0.0, (area.width() - width * placement.scale) / 2), 0);
  return placement;
}

bool PrintChartPage(QPrinter& printer, const CTKDoc& doc, int mode, std::string_view creationStamp) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the top-left corner of the printable area.
  const double pixelsPerUnit = PixelsPerUnit(printer, 1.0);
  const PagePlacement placement =
      PlacePageOnPrintableArea(printer.pageRect(QPrinter::DevicePixel).size(), pixelsPerUnit);
  PaintPage(painter, PageTransform(pixelsPerUnit * placement.scale, placement.topLeft), doc, mode, creationStamp);
  return painter.end();
}

}  // namespace tarkon
