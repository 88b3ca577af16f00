// A page of a chart drawn offscreen into the bytes of a PNG, SVG or PDF file.
#pragma once

#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QTransform>
#include <string_view>

#include "chart/chart_record.h"

namespace tarkon {

enum class PageFileFormat { Png, Svg, Pdf };

// The image resolution of a PNG page at scale 1.0 (1169 x 1754 pixels).
inline constexpr double kPngDotsPerInch = 150;

// The page's extent in device pixels at `pixelsPerUnit` (see PixelsPerUnit),
// whole pixels rounded up.
QSize PagePixels(double pixelsPerUnit);

// Draws page `mode` of `doc` through `painter` with the page-to-device
// transform `pageToDevice` (see PageTransform): the screen, the printer and
// the files below all draw a page this way.
void PaintPage(QPainter& painter, const QTransform& pageToDevice, const CTKDoc& doc, int mode,
               std::string_view creationStamp);

// The file of page `mode` at `scale` (1.0: the page at its size of 198 x 297 mm,
// larger or smaller in proportion): a PNG at kPngDotsPerInch, an SVG whose
// user unit is 0.1 mm, or a one-page PDF; on white paper. Empty if Qt could not
// produce the file. Needs a QGuiApplication (the offscreen platform will do).
QByteArray RenderPageFile(const CTKDoc& doc, int mode, std::string_view creationStamp, PageFileFormat format,
                          double scale);

}  // namespace tarkon
