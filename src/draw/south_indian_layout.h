// The South Indian arrangement of the signs: a 4 × 4 square whose twelve
// border cells hold the signs in fixed places, Pisces at the top left, Aries
// to its right, and on clockwise along the border. Used by the South Indian
// chart and by the bindu charts of the ashtakavarga panel.
#pragma once

#include <array>

namespace tarkon {

struct GridCell {
  int column;  // 0..3, left to right
  int row;     // 0..3, top to bottom
};

// The cell of each sign, Aries first.
// clang-format off
inline constexpr std::array<GridCell, 12> kSouthIndianCells = {{
    {1, 0},  // Aries
    {2, 0},  // Taurus
    {3, 0},  // Gemini
    {3, 1},  // Cancer
    {3, 2},  // Leo
    {3, 3},  // Virgo
    {2, 3},  // Libra
    {1, 3},  // Scorpio
    {0, 3},  // Sagittarius
    {0, 2},  // Capricorn
    {0, 1},  // Aquarius
    {0, 0},  // Pisces
}};
// clang-format on

}  // namespace tarkon
