// The program's emblem: a lotus yantra (sixteen petals around the two
// interlaced triangles and the central point), painted rather than shipped
// as an image file. It stands beside the report text and in the About box.
#pragma once

#include <QPixmap>
#include <QSize>

namespace tarkon {

QPixmap PaintEmblem(QSize size);

}  // namespace tarkon
