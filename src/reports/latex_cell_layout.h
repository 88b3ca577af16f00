// Where the labels of one sign's cell of a LaTeX chart picture stand (unit
// 1 pt, y upwards, a label's point its baseline's left end). The cell is
// 75 pt square; its anchor is 5 pt right of and 10 pt below its top-left
// corner.
//
// As written, the special points stand in one line at the top, right of the
// lagna mark, the arudhas in one line at the bottom, and the bodies share
// the 60 pt between in the order of their longitudes. Where that makes
// labels meet — many bodies in one sign, a long line of labels — the labels
// are laid out in as many lines or columns as they need: the special
// points' lines grow downwards, the arudhas' upwards, the bodies take the
// room between in one column or two, and their type is stepped down only
// when they would not fit otherwise.
#pragma once

#include <string>
#include <vector>

namespace tarkon {

struct LatexLabel {
  int x = 0;
  double y = 0;     // whole points where written, tenths where laid out anew
  double size = 0;  // points; 0 for the document's own size (10.95)
};

struct LatexCell {
  int anchorX = 0;
  int anchorY = 0;
  std::vector<std::string> specialPoints;  // labels, in the points' order
  std::vector<std::string> arudhas;        // labels, in house order
  std::vector<std::string> bodies;         // "Марс 9", by increasing longitude
  std::vector<LatexLabel> writtenBodies;   // where the written rule puts each of them
};

struct LatexLine {
  int x = 0;
  int y = 0;
  std::string text;  // labels joined by single blanks
};

struct LatexCellLayout {
  std::vector<LatexLine> specialPoints;  // from the top down
  std::vector<LatexLine> arudhas;        // from the top down
  std::vector<LatexLabel> bodies;        // one for each of the cell's bodies, in their order
};

LatexCellLayout LayOutLatexCell(const LatexCell& cell);

}  // namespace tarkon
