// An RGB colour: the display colours of the body and sign tables and every
// pen, brush and text colour of the drawing canvas.
#pragma once

#include <cstdint>

namespace tarkon {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

}  // namespace tarkon
