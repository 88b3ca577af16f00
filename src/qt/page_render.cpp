/*
 * Renders one chart page into the bytes of an image or document file held in memory.
 * RenderPageFile picks a renderer by format; each sets up its own Qt paint device, works out the
 * device pixels per page unit and calls PaintPage, which draws through a QPainterCanvas. The
 * device's resolution and size have to be set before its painter begins, and the painter has to
 * end before the bytes are complete, hence the inner blocks. A failure Qt reports at a checked
 * step gives an empty array.
 */
#include "qt/page_render.h"

#include <QBuffer>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "draw/page_title.h"
#include "draw/pages.h"
#include "qt/qpainter_canvas.h"
#include "qt/qt_text.h"

namespace tarkon {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr int kPdfDotsPerInch = 1200;
constexpr int kSvgDotsPerInch = 254;  // one SVG user unit per page unit (0.1 mm)

QByteArray RenderPng(const CTKDoc& doc, int mode, std::string_view stamp, double scale) {
  // A page unit is 0.1 mm, so 254 of them make an inch; at scale 1 this is 150 / 254, about 0.59
  // pixels per unit.
  const double pixelsPerUnit = kPngDotsPerInch / 254 * scale;
  QImage image(PagePixels(pixelsPerUnit), QImage::Format_RGB32);
  if (image.isNull()) return {};
  // PNG stores its resolution per metre: 150 / 0.0254 rounds to 5906. The scale is left out, so a
  // page at scale 2 has twice the pixels and also prints twice as large.
  const int dotsPerMetre = static_cast<int>(std::lround(kPngDotsPerInch / kMetresPerInch));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  // A new QImage holds uninitialised pixels, so the ground must be filled before drawing.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PaintPage(painter, PageTransform(pixelsPerUnit), doc, mode, stamp);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return {};
  return bytes;
}

QByteArray RenderSvg(const CTKDoc& doc, int mode, std::string_view stamp, double scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setResolution(kSvgDotsPerInch);
  // At 254 dots per inch PixelsPerUnit comes to `scale` itself, so this size agrees with the
  // transform used below.
  const QSize size = PagePixels(scale);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(QStringLiteral("Tarkon"));
  {
    QPainter painter(&svg);
    if (!painter.isActive()) return {};
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PaintPage(painter, PageTransform(PixelsPerUnit(svg, scale)), doc, mode, stamp);
  }
  return bytes;
}

QByteArray RenderPdf(const CTKDoc& doc, int mode, std::string_view stamp, double scale) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // Declared before the painter so that it outlives it; both are gone, and the document is
    // finished, when the block closes.
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Tarkon"));
    pdf.setTitle(FromCp1251(PageTitle(doc, mode)));
    pdf.setResolution(kPdfDotsPerInch);
    // The page is the drawing at its size, with no margins: 198 x 297 mm at scale 1.
    const QPageSize size(QSizeF(kPageWidth / 10 * scale, kPageHeight / 10 * scale), QPageSize::Millimeter, QString(),
                         QPageSize::ExactMatch);
    if (!pdf.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)))) return {};
    QPainter painter(&pdf);
    if (!painter.isActive()) return {};
    PaintPage(painter, PageTransform(PixelsPerUnit(pdf, scale)), doc, mode, stamp);
  }
  return bytes;
}

}  // namespace

QSize PagePixels(double pixelsPerUnit) {
  // Rounding up keeps a partly covered last pixel: a height of 1753.9 becomes 1754.
  return QSize(static_cast<int>(std::ceil(kPageWidth * pixelsPerUnit)),
               static_cast<int>(std::ceil(kPageHeight * pixelsPerUnit)));
}

void PaintPage(QPainter& painter, const QTransform& pageToDevice, const CTKDoc& doc, int mode,
               std::string_view creationStamp) {
  // The canvas saves the painter's state and restores it on leaving, so the caller's own transform
  // and font survive the page.
  QPainterCanvas canvas(painter, pageToDevice);
  DrawPage(canvas, doc, mode, creationStamp);
}

QByteArray RenderPageFile(const CTKDoc& doc, int mode, std::string_view creationStamp, PageFileFormat format,
                          double scale) {
  switch (format) {
    case PageFileFormat::Png: return RenderPng(doc, mode, creationStamp, scale);
    case PageFileFormat::Svg: return RenderSvg(doc, mode, creationStamp, scale);
    case PageFileFormat::Pdf: return RenderPdf(doc, mode, creationStamp, scale);
  }
  return {};
}

}  // namespace tarkon
