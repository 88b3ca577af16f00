// The colours of the square charts and the information panels.
#pragma once

#include "draw/canvas.h"

namespace tarkon {

inline constexpr Rgb kLightYellow{255, 255, 220};  // chart backgrounds and panel boxes
inline constexpr Rgb kDarkRed{127, 0, 0};          // headers, special-point labels, house numbers
inline constexpr Rgb kNavy{0, 0, 127};             // bodies in the cells, bindu counts
inline constexpr Rgb kArudhaGreen{0, 127, 0};      // arudha pada labels
inline constexpr Rgb kRed{255, 0, 0};              // a body's bindus in the sign it stands in

}  // namespace tarkon
