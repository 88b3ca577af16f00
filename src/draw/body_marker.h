// The mark of one body on a wheel: a stroke inwards from the rim, a dot in
// the body's colour on the rim and a label circle with its abbreviation
// just outside. Where the label has been moved along its ring to keep clear
// of its neighbours, a thin leader joins the dot to it.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

// The label circle's radius, and how far outside the rim its centre stands
// on the large wheel.
inline constexpr double kBodyLabelRadius = 35;
inline constexpr double kBodyLabelOffset = 66;

// Draws body `body` (0..12) at sidereal longitude `longitude` on the rim of
// radius `radius` around `centre`, the stroke in the selected pen, with its
// label at the same longitude kBodyLabelOffset outside the rim.
void DrawBodyMarker(Canvas& canvas, int body, double radius, Point centre, double longitude);

// The parts of a marker, for a wheel that draws every body's stroke first,
// then the dots over them and the labels over all.
// The stroke at `longitude` inwards from the rim of `radius`, and a thin
// leader from the rim out to the label's centre at `labelLongitude` on the
// ring of `labelRing` when the label stands elsewhere.
void DrawBodyStroke(Canvas& canvas, int body, double radius, Point centre, double longitude, double labelLongitude,
                    double labelRing);
// The dot in the body's colour at `longitude` on the rim of `radius`.
void DrawBodyDot(Canvas& canvas, int body, double radius, Point centre, double longitude);

// The label circle with the body's abbreviation at `labelLongitude` on the ring of `labelRing`.
void DrawBodyLabel(Canvas& canvas, int body, double labelRing, Point centre, double labelLongitude);

}  // namespace tarkon
