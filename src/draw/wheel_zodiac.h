// The zodiac rings of the large wheel: the 27 nakshatras with their 108
// padas, the twelve signs, and the marks of the signs' elements.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

// The outer ring (radii 624..724): pada ticks, nakshatra boundaries and the
// nakshatra codes coloured by gana. Selects the gray pen, which it leaves.
void DrawNakshatraRing(Canvas& canvas, Point centre);

// The sign ring (radii 500..600) with the twelve sign boundaries, in a black
// pen 3 units wide, which it leaves selected.
void DrawSignRing(Canvas& canvas, Point centre);

// The element hatching of every sign and its glyph, each element in its own
// pen; restores the pen and brush it found.
void DrawElementMarks(Canvas& canvas, Point centre);

// One element glyph in the ±20 square around `at`: 1 a triangle, 2 a step,
// 3 a circle, 4 a square; black outline 3 units wide, white inside.
void DrawElementGlyph(Canvas& canvas, Point at, int glyphType);

}  // namespace tarkon
