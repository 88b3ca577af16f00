#include "draw/cell_layout.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "draw/text_fit.h"

namespace tarkon {
namespace {

constexpr double kInset = 10;     // the labels' boxes keep this far from the cell's sides
constexpr double kTopOffset = 3;  // the special points' row stands this far below the top border
constexpr double kTolerance = 1e-6;

struct Cell {
  double x, y, d, r;
  double width() const { return d - 2 * kInset; }
};

// `tokens` in lines of at most `perLine` tokens (0: any number) no wider
// than `width` at `size`, joined by single blanks.
std::vector<std::string> Flow(const Canvas& canvas, std::span<const std::string> tokens, int perLine, double width,
                              double size) {
  std::vector<std::string> lines;
  std::string line;
  int count = 0;
  for (const std::string& token : tokens) {
    std::string joined = line;
    if (!joined.empty()) joined += ' ';
    joined += token;
    if (!line.empty() && ((perLine > 0 && count == perLine) || canvas.TextWidth(joined, size) > width)) {
      lines.push_back(std::move(line));
      line = token;
      count = 1;
    } else {
      line = std::move(joined);
      ++count;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

struct BlockLines {
  std::vector<std::string> specialPoints, bodies, arudhas;
};

BlockLines FlowBlocks(const Canvas& canvas, const CellContent& content, double width, double size) {
  return {Flow(canvas, content.specialPoints, 0, width, size),
          Flow(canvas, content.bodies, content.bodiesPerLine, width, size),
          Flow(canvas, content.arudhas, 0, width, size)};
}

bool AllFit(const Canvas& canvas, const BlockLines& blocks, double width, double size) {
  for (const auto* block : {&blocks.specialPoints, &blocks.bodies, &blocks.arudhas})
    for (const std::string& line : *block)
      if (canvas.TextWidth(line, size) > width + kTolerance) return false;
  return true;
}

// The vertical centres of the lines, y upwards, at text size s and line pitch p.
struct Centres {
  std::vector<double> specialPoints, bodies, arudhas;
};

// Where the lines stand, or nothing when two of them would overlap or one
// would leave the cell. The special points' first line and the arudhas' last
// keep their rows; the bodies keep theirs around the middle row unless the
// other blocks push them up or down.
std::optional<Centres> PlaceLines(const Cell& cell, const BlockLines& blocks, double s, double p) {
  const auto ks = static_cast<int>(blocks.specialPoints.size());
  const auto kb = static_cast<int>(blocks.bodies.size());
  const auto ka = static_cast<int>(blocks.arudhas.size());
  if ((ks > 1 || kb > 1 || ka > 1) && p + kTolerance < s) return std::nullopt;
  Centres c;
  for (int i = 0; i < ks; ++i) c.specialPoints.push_back(cell.y - kTopOffset - cell.r / 2 - i * p);
  for (int j = 0; j < ka; ++j) c.arudhas.push_back(cell.y - 4.5 * cell.r + (ka - 1 - j) * p);

  const double upper = ks > 0 ? c.specialPoints.back() - s : cell.y - kTopOffset - s / 2;
  const double lower = ka > 0 ? c.arudhas.front() + s : cell.y - cell.d + s / 2;
  if (kb > 0) {
    const double half = (kb - 1) * p / 2;
    double middle = cell.y - 2.5 * cell.r;
    if (middle + half > upper) middle = upper - half;
    if (middle - half < lower) middle = lower + half;
    if (middle + half > upper + kTolerance) return std::nullopt;
    for (int i = 0; i < kb; ++i) c.bodies.push_back(middle + half - i * p);
  } else if (ks > 0 && ka > 0 && c.specialPoints.back() - c.arudhas.front() + kTolerance < s) {
    return std::nullopt;
  }
  if (ks > 0 && c.specialPoints.front() + s / 2 > cell.y + kTolerance) return std::nullopt;
  if (ks > 0 && c.specialPoints.back() - s / 2 < cell.y - cell.d - kTolerance) return std::nullopt;
  if (ka > 0 && c.arudhas.back() - s / 2 < cell.y - cell.d - kTolerance) return std::nullopt;
  return c;
}

void AppendLines(std::vector<CellText>& out, CellBlock block, const std::vector<std::string>& lines,
                 const std::vector<double>& centres, double left, double right, double p, TextLayout layout) {
  for (size_t i = 0; i < lines.size(); ++i)
    out.push_back({block, {left, centres[i] + p / 2, right, centres[i] - p / 2}, lines[i], layout});
}

CellLayout Finish(const Cell& cell, const BlockLines& blocks, const Centres& c, double s, double p) {
  CellLayout layout{s, {}};
  const double inner = cell.x + kInset, outer = cell.x + cell.d - kInset;
  AppendLines(layout.lines, CellBlock::SpecialPoints, blocks.specialPoints, c.specialPoints, inner, outer, p,
              TextLayout::Right);
  AppendLines(layout.lines, CellBlock::Bodies, blocks.bodies, c.bodies, cell.x, cell.x + cell.d, p,
              TextLayout::Centred);
  AppendLines(layout.lines, CellBlock::Arudhas, blocks.arudhas, c.arudhas, inner, outer, p, TextLayout::Left);
  return layout;
}

// Past the smallest size: the lines at that size, pitch and cut to the width,
// the bodies in the middle; the cell is then fuller than it can hold.
CellLayout Crowded(const Canvas& canvas, const Cell& cell, BlockLines blocks) {
  const double s = kSmallestTextSize;
  for (auto* block : {&blocks.specialPoints, &blocks.bodies, &blocks.arudhas})
    for (std::string& line : *block) line = FitText(canvas, line, cell.width(), s).text;
  Centres c;
  const auto count = [](const std::vector<std::string>& v) { return static_cast<int>(v.size()); };
  double y = cell.y - kTopOffset - s / 2;
  for (int i = 0; i < count(blocks.specialPoints); ++i, y -= s) c.specialPoints.push_back(y);
  for (int i = 0; i < count(blocks.bodies); ++i, y -= s) c.bodies.push_back(y);
  for (int i = 0; i < count(blocks.arudhas); ++i, y -= s) c.arudhas.push_back(y);
  return Finish(cell, blocks, c, s, s);
}

}  // namespace

CellLayout LayOutCell(const Canvas& canvas, Point topLeft, int size, const CellContent& content) {
  const int rowHeight = size / 5;  // a whole number of units
  const Cell cell{topLeft.x, topLeft.y, static_cast<double>(size), static_cast<double>(rowHeight)};
  // The largest size first, and at each size the rows' own pitch first: the
  // type is stepped down only when closing up the lines does not make room.
  for (double s = kPageFontSize; s >= kSmallestTextSize; s -= 1) {
    const BlockLines blocks = FlowBlocks(canvas, content, cell.width(), s);
    if (!AllFit(canvas, blocks, cell.width(), s)) continue;
    for (double p = cell.r; p >= std::min(cell.r, s); p -= 1) {
      if (const std::optional<Centres> c = PlaceLines(cell, blocks, s, p)) return Finish(cell, blocks, *c, s, p);
    }
  }
  return Crowded(canvas, cell, FlowBlocks(canvas, content, cell.width(), kSmallestTextSize));
}

}  // namespace tarkon
