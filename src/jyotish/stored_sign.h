// A sign byte as stored in a chart's placements, wrapped to 0..11 by table
// rather than by a division: the analyses read thousands of them per chart.
#pragma once

#include <array>
#include <cstdint>

namespace tarkon {

inline constexpr auto kWrappedSign = [] {
  std::array<uint8_t, 256> wrapped{};
  for (int s = 0; s < 256; ++s) wrapped[s] = static_cast<uint8_t>(s % 12);
  return wrapped;
}();

// Stored signs are wrapped, so a record read from outside never indexes past a table.
inline int WrappedSign(uint8_t stored) { return kWrappedSign[stored]; }

}  // namespace tarkon
