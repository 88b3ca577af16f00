// The drawing canvas of the chart pages on any Qt paint device: the screen,
// a printer, an image, a PDF or an SVG file.
//
// Page units are 0.1 mm with y upwards and the origin at the page's top-left
// corner; a page-to-device transform maps them to device pixels (a uniform
// scale with the y axis flipped). Texts arrive as Windows-1251 bytes and are
// drawn in the page font with an opaque background, upright and unmirrored.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QTransform>
#include <string>
#include <unordered_map>

#include "draw/canvas.h"

namespace tarkon {

// Device pixels per page unit of `device` at the view scale `scale` (1.0 =
// the page at its full size of 198 x 297 mm).
double PixelsPerUnit(const QPaintDevice& device, double scale);

// The page-to-device transform: page point (x, y) goes to
// deviceTopLeft + (x * pixelsPerUnit, -y * pixelsPerUnit).
QTransform PageTransform(double pixelsPerUnit, QPointF deviceTopLeft = {});

// Text is laid out in a font this many times larger than the page font and
// drawn scaled down by the same factor: a font's pixel size is a whole
// number, and no whole size gives the page font's cell height of exactly 40
// units (35 gives 39.1 and 36 gives 40.2 for Liberation Sans).
inline constexpr double kTextOversampling = 10;

// The page font: Arial (Liberation Sans, its metric twin, where Arial is not
// installed), normal weight, upright, unhinted so that a text measures the
// same on every device. Its size is kTextOversampling times the page font's.
QFont OversampledPageFont();

// The cell height (ascent + descent) of the page font in page units: 40.
double PageFontHeight(const QFont& oversampledFont);

class QPainterCanvas final : public Canvas {
 public:
  // Draws through `painter`, already begun on its device. The painter's state
  // is saved here and restored when the canvas goes, so the caller's font,
  // pen and transform come back after a page.
  QPainterCanvas(QPainter& painter, const QTransform& pageToDevice);
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;

  void MoveTo(Point p) override;
  void LineTo(Point p) override;

  void Rectangle(const Box& box) override;
  void Ellipse(const Box& box) override;
  void Polygon(const std::vector<Point>& points) override;
  void Arc(Point centre, double radius, double startDegrees, double sweepDegrees) override;

  void SetTextColour(Rgb colour) override;
  void SetTextBackground(Rgb colour) override;
  double SetTextSize(double size) override;
  double TextWidth(std::string_view text, double size) const override;

  void TextAt(Point p, std::string_view text) override;
  void TextInBox(const Box& box, std::string_view text, TextLayout layout) override;

 private:
  void ApplyPen();
  void ApplyBrush();
  // Runs `draw` in the frame of a text: origin at the page point `topLeft`,
  // y downwards, in units of 1/kTextOversampling page unit at the page
  // font's size (smaller in proportion at a smaller text size).
  template <typename Draw>
  void InTextFrame(Point topLeft, Draw draw);
  // One line of text with its background, top-left corner at (x, y) of the text frame.
  void DrawTextLine(double x, double y, const QString& line, double width);

  QPainter& painter_;
  double pixelsPerUnit_;
  QFont font_;
  QFontMetricsF metrics_;
  double fontHeight_;  // in the text frame's units
  double fontAscent_;
  Pen pen_;
  Brush brush_;
  QColor textColour_;
  QColor textBackground_;
  double textSize_ = kPageFontSize;
  Point current_{};
  // The widths of the texts measured on this page, at the page font's size:
  // the layouts ask for the same labels again and again.
  mutable std::unordered_map<std::string, double> widths_;
};

}  // namespace tarkon
