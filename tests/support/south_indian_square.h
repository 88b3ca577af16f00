// The fixed South Indian square, worked out from its rule for the drawing
// tests: the twelve signs in the border cells of a 4 x 4 square, Pisces in
// the top-left corner, Aries to its right, and on clockwise round the border.
#pragma once

#include <array>

namespace tarkon::testing {

// A cell of the square: column 0..3 from the left, row 0..3 from the top.
using SquareCell = std::array<int, 2>;

// The cell of each sign, Aries (0) .. Pisces (11), by walking the border.
inline std::array<SquareCell, 12> SouthIndianCells() {
  constexpr int kPisces = 11;
  constexpr int kSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // right, down, left, up
  std::array<SquareCell, 12> cells{};
  int column = 0, row = 0, way = 0;
  for (int n = 0; n < 12; ++n) {
    cells[(kPisces + n) % 12] = {column, row};
    const int nextColumn = column + kSteps[way][0], nextRow = row + kSteps[way][1];
    if (nextColumn < 0 || nextColumn > 3 || nextRow < 0 || nextRow > 3) ++way;  // a corner: turn
    column += kSteps[way][0];
    row += kSteps[way][1];
  }
  return cells;
}

}  // namespace tarkon::testing
