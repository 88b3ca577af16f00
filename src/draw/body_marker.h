// The mark of one body on a wheel: a stroke inwards from the rim, a dot in
// the body's colour on the rim and a label circle with its abbreviation
// just outside.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

// Draws body `body` (0..12) at sidereal longitude `longitude` on the rim of
// radius `radius` around `centre`, the stroke in the selected pen.
void DrawBodyMarker(Canvas& canvas, int body, double radius, Point centre, double longitude);

}  // namespace tarkon
