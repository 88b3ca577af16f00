// Where the texts of one cell of a square chart go: the special points in the
// top row, right-aligned; the bodies in the middle rows, centred; the arudha
// padas in the bottom row, left-aligned.
//
// The cell is five rows high. Where everything fits, each block stands in
// its rows: the special points in the first, the arudhas in the last, one
// body line in the middle row, two in the rows around it, three in rows 2..4.
// A block too wide for its row takes as many lines as it needs, the special
// points growing downwards and the arudhas upwards, the bodies making room
// between them; the lines close up where the rows are too few, and only
// where that cannot be done is the type stepped down, so no text is hidden
// and none runs into another or past the cell's border.
#pragma once

#include <string>
#include <vector>

#include "draw/canvas.h"

namespace tarkon {

enum class CellBlock { SpecialPoints, Bodies, Arudhas };

struct CellContent {
  std::vector<std::string> specialPoints;  // labels, in the order of the points
  std::vector<std::string> bodies;         // names or abbreviations, by increasing longitude
  int bodiesPerLine = 1;                   // 1 for names, 3 for abbreviations
  std::vector<std::string> arudhas;        // labels, in house order
};

struct CellText {
  CellBlock block;
  Box box;           // a line's box across the cell, the text centred in it vertically
  std::string text;  // labels or abbreviations joined by single blanks
  TextLayout layout;
};

struct CellLayout {
  double size = kPageFontSize;  // the text size of every line of the cell
  std::vector<CellText> lines;
};

// The lines of a cell of `size` units with its top-left corner at `topLeft`.
CellLayout LayOutCell(const Canvas& canvas, Point topLeft, int size, const CellContent& content);

}  // namespace tarkon
