/*
 * Paints the emblem from back to front, petals, disc, two triangles and centre point, with each
 * measure a fraction of one radius so that the picture scales with the requested size.
 */
#include "ui/emblem_picture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarkon {
namespace {

// Angles run anticlockwise from the right; the minus on the sine is there because screen y grows
// downwards. A turn of 90 puts the first corner straight above the centre, -90 straight below.
QPolygonF Triangle(QPointF centre, double radius, double turnDegrees) {
  QPolygonF triangle;
  for (int k = 0; k < 3; ++k) {
    const double a = (turnDegrees + 120.0 * k) * std::numbers::pi / 180.0;
    triangle << centre + QPointF(radius * std::cos(a), -radius * std::sin(a));
  }
  return triangle;
}

}  // namespace

QPixmap PaintEmblem(QSize size) {
  QPixmap picture(size);
  picture.fill(QColor(255, 248, 231));
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  // A 100 by 100 picture gives r = 46, which leaves a margin of 4 around the petals.
  const double r = std::min(size.width(), size.height()) * 0.46;

  // Sixteen petals, each a pointed leaf from the inner ring outwards.
  p.setPen(QPen(QColor(170, 70, 20), std::max(1.0, r / 60)));
  p.setBrush(QColor(245, 160, 60));
  for (int k = 0; k < 16; ++k) {
    // Without save and restore the turns would add up from petal to petal.
    p.save();
    p.translate(centre);
    p.rotate(22.5 * k);
    QPainterPath petal;
    petal.moveTo(0, -0.55 * r);
    petal.cubicTo(0.22 * r, -0.72 * r, 0.12 * r, -0.92 * r, 0, -r);
    petal.cubicTo(-0.12 * r, -0.92 * r, -0.22 * r, -0.72 * r, 0, -0.55 * r);
    p.drawPath(petal);
    p.restore();
  }

  p.setBrush(QColor(255, 215, 90));
  p.drawEllipse(centre, 0.6 * r, 0.6 * r);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(150, 30, 30), std::max(1.0, r / 40)));
  p.drawPolygon(Triangle(centre, 0.5 * r, 90));
  p.drawPolygon(Triangle(centre, 0.5 * r, -90));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(190, 20, 20));
  p.drawEllipse(centre, 0.06 * r, 0.06 * r);
  return picture;
}

}  // namespace tarkon
