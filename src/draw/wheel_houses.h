// The house numbers of a wheel, counted from the first house's sign.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

// Writes 1..12 at `radius` around `centre` in the middle of the signs
// firstHouseSign, firstHouseSign + 1, ..., coloured by the house's class:
// angles red, trines orange, the evil houses blue, the rest green.
void DrawHouseNumbers(Canvas& canvas, double radius, Point centre, int firstHouseSign);

}  // namespace tarkon
