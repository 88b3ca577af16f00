#include "qt/qpainter_canvas.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "qt/qt_text.h"
#include "text/cp1251.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

constexpr double kPageFontCellHeight = kPageFontSize;  // page units (4 mm)
constexpr double kMillimetresPerInch = 25.4;

QColor ToQColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

// The box with its left edge left of its right and its top above its bottom
// (page y upwards), whatever order the corners came in.
Box Normalised(const Box& b) {
  return Box{std::min(b.left, b.right), std::max(b.top, b.bottom), std::max(b.left, b.right),
             std::min(b.top, b.bottom)};
}

// The box as a Qt rectangle in page coordinates (Qt wants the smaller y first).
QRectF ToQRect(const Box& box) {
  const Box b = Normalised(box);
  return QRectF(QPointF(b.left, b.bottom), QPointF(b.right, b.top));
}

// A one-line layout shows line breaks as the blanks they separate.
QString OneLine(QString text) {
  text.replace(QLatin1String("\r\n"), QLatin1String(" "));
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  text.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return text;
}

}  // namespace

double PixelsPerUnit(const QPaintDevice& device, double scale) {
  // A page unit is 0.1 mm.
  return device.logicalDpiX() / (kMillimetresPerInch * 10) * scale;
}

QTransform PageTransform(double pixelsPerUnit, QPointF deviceTopLeft) {
  QTransform t;
  t.translate(deviceTopLeft.x(), deviceTopLeft.y());
  t.scale(pixelsPerUnit, -pixelsPerUnit);
  return t;
}

QFont OversampledPageFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  font.setKerning(false);
  // The cell height grows in proportion to the pixel size; measure it once
  // at a large size and pick the whole pixel size nearest the wanted height.
  constexpr int kProbeSize = 1000;
  font.setPixelSize(kProbeSize);
  const double cellPerPixel = QFontMetricsF(font).height() / kProbeSize;
  font.setPixelSize(static_cast<int>(std::lround(kPageFontCellHeight * kTextOversampling / cellPerPixel)));
  return font;
}

double PageFontHeight(const QFont& oversampledFont) {
  return QFontMetricsF(oversampledFont).height() / kTextOversampling;
}

QPainterCanvas::QPainterCanvas(QPainter& painter, const QTransform& pageToDevice)
    : painter_(painter),
      pixelsPerUnit_(std::sqrt(std::abs(pageToDevice.determinant()))),
      font_(OversampledPageFont()),
      metrics_(font_),
      pen_(SolidPen(1, kBlack)),
      brush_(SolidBrush(kWhite)),
      textColour_(Qt::black),
      textBackground_(Qt::white) {
  painter_.save();
  painter_.setWorldTransform(pageToDevice);
  painter_.setRenderHint(QPainter::Antialiasing, true);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  painter_.setBackgroundMode(Qt::TransparentMode);  // text backgrounds are painted explicitly
  painter_.setFont(font_);
  fontHeight_ = metrics_.height();
  fontAscent_ = metrics_.ascent();
  ApplyPen();
  ApplyBrush();
}

QPainterCanvas::~QPainterCanvas() { painter_.restore(); }

Pen QPainterCanvas::SelectPen(const Pen& pen) {
  const Pen old = pen_;
  pen_ = pen;
  ApplyPen();
  return old;
}

Brush QPainterCanvas::SelectBrush(const Brush& brush) {
  const Brush old = brush_;
  brush_ = brush;
  ApplyBrush();
  return old;
}

void QPainterCanvas::ApplyPen() {
  if (pen_.style == PenStyle::None) {
    painter_.setPen(Qt::NoPen);
    return;
  }
  const bool dotted = pen_.style == PenStyle::Dotted;
  QPen pen(ToQColor(pen_.colour));
  pen.setStyle(dotted ? Qt::DotLine : Qt::SolidLine);
  pen.setCapStyle(dotted ? Qt::FlatCap : Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  const double width = dotted ? 1 : pen_.width;
  if (width * pixelsPerUnit_ < 1) {
    // A line thinner than a device pixel is drawn one pixel wide, so thin
    // rules stay visible on the screen and in small images.
    pen.setCosmetic(true);
    pen.setWidthF(1);
  } else {
    pen.setWidthF(width);
  }
  painter_.setPen(pen);
}

void QPainterCanvas::ApplyBrush() {
  painter_.setBrush(brush_.filled ? QBrush(ToQColor(brush_.colour)) : QBrush(Qt::NoBrush));
}

void QPainterCanvas::MoveTo(Point p) { current_ = p; }

void QPainterCanvas::LineTo(Point p) {
  painter_.drawLine(QPointF(current_.x, current_.y), QPointF(p.x, p.y));
  current_ = p;
}

void QPainterCanvas::Rectangle(const Box& box) { painter_.drawRect(ToQRect(box)); }

void QPainterCanvas::Ellipse(const Box& box) { painter_.drawEllipse(ToQRect(box)); }

void QPainterCanvas::Polygon(const std::vector<Point>& points) {
  QPolygonF polygon;
  polygon.reserve(static_cast<qsizetype>(points.size()));
  for (const Point& p : points) polygon << QPointF(p.x, p.y);
  painter_.drawPolygon(polygon);
}

void QPainterCanvas::Arc(Point centre, double radius, double startDegrees, double sweepDegrees) {
  // Qt measures arc angles counterclockwise on a y-down device; under the
  // page's flipped y axis that turns clockwise, so the angles are negated.
  const QRectF circle(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius);
  QPainterPath path;
  path.arcMoveTo(circle, -startDegrees);
  path.arcTo(circle, -startDegrees, -sweepDegrees);
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  painter_.drawPath(path);
  painter_.restore();
}

void QPainterCanvas::SetTextColour(Rgb colour) { textColour_ = ToQColor(colour); }

void QPainterCanvas::SetTextBackground(Rgb colour) { textBackground_ = ToQColor(colour); }

double QPainterCanvas::SetTextSize(double size) {
  const double old = textSize_;
  textSize_ = size > 0 ? size : kPageFontSize;
  return old;
}

double QPainterCanvas::TextWidth(std::string_view text, double size) const {
  // The page font is unhinted and drawn scaled, so a text's width grows in
  // proportion to its size.
  auto [it, added] = widths_.try_emplace(std::string(text), 0.0);
  if (added)
    it->second = metrics_.horizontalAdvance(OneLine(FromCp1251(BlankControlCharacters(text)))) / kTextOversampling;
  return it->second * size / kPageFontCellHeight;
}

template <typename Draw>
void QPainterCanvas::InTextFrame(Point topLeft, Draw draw) {
  // Under the page's y-up transform glyphs would come out upside down; the
  // text frame flips y back and scales the oversampled font to the page.
  const double scale = textSize_ / kPageFontCellHeight / kTextOversampling;
  painter_.save();
  painter_.translate(topLeft.x, topLeft.y);
  painter_.scale(scale, -scale);
  painter_.setPen(textColour_);
  draw();
  painter_.restore();
}

void QPainterCanvas::DrawTextLine(double x, double y, const QString& line, double width) {
  painter_.fillRect(QRectF(x, y, width, fontHeight_), textBackground_);
  painter_.drawText(QPointF(x, y + fontAscent_), line);
}

void QPainterCanvas::TextAt(Point p, std::string_view text) {
  const QString line = OneLine(FromCp1251(BlankControlCharacters(text)));
  InTextFrame(p, [&] { DrawTextLine(0, 0, line, metrics_.horizontalAdvance(line)); });
}

void QPainterCanvas::TextInBox(const Box& box, std::string_view text, TextLayout layout) {
  const Box b = Normalised(box);
  // The box in the text frame's units, which shrink with the text size.
  const double frameUnits = kTextOversampling * kPageFontCellHeight / textSize_;
  const double width = (b.right - b.left) * frameUnits;
  const double height = (b.top - b.bottom) * frameUnits;
  const QFontMetricsF& metrics = metrics_;
  const QString all = FromCp1251(BlankControlCharacters(text));
  InTextFrame(Point{b.left, b.top}, [&] {
    if (layout != TextLayout::Wrapped) {
      const QString line = OneLine(all);
      const double lineWidth = metrics.horizontalAdvance(line);
      const double x = layout == TextLayout::Left    ? 0
                       : layout == TextLayout::Right ? width - lineWidth
                                                     : (width - lineWidth) / 2;
      const double y = (height - fontHeight_) / 2;
      // A text wider than its box runs over the edge, but its background
      // stays inside the box, so it never wipes out the neighbouring cell's
      // border or text.
      painter_.fillRect(QRectF(x, y, lineWidth, fontHeight_).intersected(QRectF(0, 0, width, height)), textBackground_);
      painter_.drawText(QPointF(x, y + fontAscent_), line);
      return;
    }
    // Wrapped: every line centred, from the top of the box down, one cell
    // height apart; a line break starts a new line and an empty one leaves a
    // blank line. A word wider than the box stands alone on its line.
    QString paragraphs = all;
    paragraphs.remove(QLatin1Char('\r'));
    double y = 0;
    for (const QString& paragraph : paragraphs.split(QLatin1Char('\n'))) {
      if (paragraph.isEmpty()) {
        y += fontHeight_;
        continue;
      }
      QTextLayout lines(paragraph, font_);
      QTextOption option;
      option.setWrapMode(QTextOption::WordWrap);
      lines.setTextOption(option);
      lines.beginLayout();
      for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
        line.setLineWidth(width);
      }
      lines.endLayout();
      for (int i = 0; i < lines.lineCount(); ++i) {
        const QTextLine line = lines.lineAt(i);
        const QString piece = paragraph.mid(line.textStart(), line.textLength()).trimmed();
        const double pieceWidth = metrics.horizontalAdvance(piece);
        DrawTextLine((width - pieceWidth) / 2, y, piece, pieceWidth);
        y += fontHeight_;
      }
    }
  });
}

}  // namespace tarkon
