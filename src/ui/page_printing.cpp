#include "ui/page_printing.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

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

bool PrintChartPage(QPrinter& printer, const CTKDoc& doc, int mode, std::string_view creationStamp) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  // The painter's origin is the top-left corner of the printable area.
  PaintPage(painter, PageTransform(PixelsPerUnit(printer, 1.0)), doc, mode, creationStamp);
  return painter.end();
}

}  // namespace tarkon
