// The diagram of sign rulership in the middle of the large wheel: the two
// diameters, the four pairs of arcs joining the signs a planet rules, and the
// ladder of planets with their signs.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

// The horizontal and the vertical diameter of the inner circle and the
// rulership arcs, in a gray pen 1 unit wide, which it leaves selected.
void DrawRulershipArcs(Canvas& canvas, Point centre);

// The planets' circles and the abbreviations of the signs they rule, gray on
// white, placed around `centre` as on the page with the wheel at (750, -750).
void DrawRulershipLadder(Canvas& canvas, Point centre);

}  // namespace tarkon
