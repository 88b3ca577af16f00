#include "reports/latex_cell_layout.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "reports/latex_sans_metrics.h"

namespace tarkon {
namespace {

constexpr double kDocumentSize = kLatexLabelSizes[0];
// From the anchor: the special points' line, right of the lagna mark; the
// arudhas' line at the bottom; the bodies' labels.
constexpr int kSpecialX = 12, kSpecialY = 1;
constexpr int kArudhaX = -3, kArudhaY = -63;
constexpr int kBodyX = 4;
// The cell's edges from the anchor, and the room labels keep from its right edge.
constexpr double kCellTop = 10, kCellBottom = -65, kCellRight = 70, kRightRoom = 2;
// Lines of labels (capitals and digits, no descenders) follow each other this far apart.
constexpr int kLabelLineSkip = 11;
// Room between two lines of bodies: their ascenders and descenders may meet
// (they rarely stand over each other) but for the tenth of a point that
// rounding a baseline may take. And between two columns.
constexpr double kRounding = 0.05;
constexpr double kLineGap = 2 * kRounding, kColumnGap = 2;
constexpr double kTolerance = 0.01;

double Ascent(double size) { return kLatexLabelAscent * size; }
double Descent(double size) { return kLatexLabelDescent * size; }
double Size(const LatexLabel& label) { return label.size > 0 ? label.size : kDocumentSize; }

// `labels` in lines no wider than `width` at the document's size.
std::vector<std::string> Lines(std::span<const std::string> labels, double width) {
  std::vector<std::string> lines;
  for (const std::string& label : labels) {
    if (!lines.empty() && LatexSansWidth(lines.back() + ' ' + label, kDocumentSize) <= width) {
      lines.back() += ' ' + label;
    } else {
      lines.push_back(label);
    }
  }
  return lines;
}

// The room the bodies have, from the top of their highest label to the foot
// of their lowest, between the other labels' lines (or the cell's edges).
struct Room {
  double top, bottom;
};

Room BodyRoom(const LatexCell& cell, const LatexCellLayout& layout) {
  Room room{cell.anchorY + kCellTop - 1, cell.anchorY + kCellBottom + 1};
  // The labels have no descenders: the bodies may reach up to their baseline.
  if (!layout.specialPoints.empty()) room.top = layout.specialPoints.back().y;
  if (!layout.arudhas.empty()) room.bottom = layout.arudhas.front().y + Ascent(kDocumentSize);
  return room;
}

// Whether the written places of the bodies keep their labels apart, inside
// the room, and narrow enough for the cell.
bool WrittenPlacesFit(const LatexCell& cell, const Room& room) {
  const double width = cell.anchorX + kCellRight - kRightRoom - (cell.anchorX + kBodyX);
  const auto& at = cell.writtenBodies;
  for (size_t i = 0; i < at.size(); ++i) {
    const double size = Size(at[i]);
    if (LatexSansWidth(cell.bodies[i], size) > width + kTolerance) return false;
    if (at[i].y + Ascent(size) > room.top + kTolerance || at[i].y - Descent(size) < room.bottom - kTolerance) {
      return false;
    }
    if (i > 0 && at[i - 1].y - Descent(Size(at[i - 1])) < at[i].y + Ascent(size) - kTolerance) return false;
  }
  return true;
}

// The bodies in `columns` columns at `size`, centred in the room, or nothing
// when they do not fit it.
std::optional<std::vector<LatexLabel>> BodiesIn(const LatexCell& cell, const Room& room, int columns, double size,
                                                bool evenIfCrowded) {
  const int count = static_cast<int>(cell.bodies.size());
  const int rows = (count + columns - 1) / columns;
  const double width = (kCellRight - kRightRoom - kBodyX - (columns - 1) * kColumnGap) / columns;
  const double lineHeight = Ascent(size) + Descent(size);
  // Rounding a baseline to a tenth may move it by half a tenth either way.
  const double height = room.top - room.bottom - 2 * kRounding;
  bool fits = (rows - 1) * (lineHeight + kLineGap) + lineHeight <= height;
  for (const std::string& body : cell.bodies) fits = fits && LatexSansWidth(body, size) <= width;
  if (!fits && !evenIfCrowded) return std::nullopt;
  // As far apart as the written rule would set them, at most.
  const double pitch =
      rows > 1 ? std::max(lineHeight + kLineGap, std::min(60.0 / rows, (height - lineHeight) / (rows - 1))) : 0;
  const double blockTop = (room.top + room.bottom) / 2 + ((rows - 1) * pitch + lineHeight) / 2;
  std::vector<LatexLabel> out;
  for (int i = 0; i < count; ++i) {
    const int column = i / rows, row = i % rows;
    const double baseline = blockTop - Ascent(size) - row * pitch;
    out.push_back({cell.anchorX + kBodyX + static_cast<int>(std::lround(column * (width + kColumnGap))),
                   std::round(baseline * 10) / 10, size == kDocumentSize ? 0 : size});
  }
  return out;
}

}  // namespace

LatexCellLayout LayOutLatexCell(const LatexCell& cell) {
  LatexCellLayout layout;
  const int right = cell.anchorX + static_cast<int>(kCellRight - kRightRoom);
  const std::vector<std::string> specials = Lines(cell.specialPoints, right - (cell.anchorX + kSpecialX));
  for (size_t i = 0; i < specials.size(); ++i) {
    layout.specialPoints.push_back(
        {cell.anchorX + kSpecialX, cell.anchorY + kSpecialY - static_cast<int>(i) * kLabelLineSkip, specials[i]});
  }
  const std::vector<std::string> arudhas = Lines(cell.arudhas, right - (cell.anchorX + kArudhaX));
  for (size_t i = 0; i < arudhas.size(); ++i) {
    const auto above = static_cast<int>(arudhas.size() - 1 - i);
    layout.arudhas.push_back({cell.anchorX + kArudhaX, cell.anchorY + kArudhaY + above * kLabelLineSkip, arudhas[i]});
  }
  if (cell.bodies.empty()) return layout;

  const Room room = BodyRoom(cell, layout);
  if (WrittenPlacesFit(cell, room)) {
    layout.bodies = cell.writtenBodies;
    return layout;
  }
  for (const double size : kLatexLabelSizes) {
    for (const int columns : {1, 2}) {
      if (auto bodies = BodiesIn(cell, room, columns, size, false)) {
        layout.bodies = std::move(*bodies);
        return layout;
      }
    }
  }
  // More than the cell can hold: the smallest type in two columns, close together.
  layout.bodies = *BodiesIn(cell, room, 2, kLatexLabelSizes[std::size(kLatexLabelSizes) - 1], true);
  return layout;
}

}  // namespace tarkon
