// One divisional chart as a LaTeX picture in the South Indian layout: a
// 300 × 300 pt square of twelve sign cells around a free centre that holds
// the title; each body is written with its degree within the sign, with the
// lagna mark, the arudha padas and the special lagnas in their cells.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "astro/floor.h"
#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "reports/latex_cell_layout.h"
#include "reports/latex_report.h"
#include "text/format.h"

namespace tarkon {
namespace {

// Anchor of each sign's cell, Aries .. Pisces: 5 pt right of and 10 pt below
// its top-left corner. Pisces .. Gemini run along the top, Cancer and Leo
// down the right side, Virgo .. Sagittarius along the bottom from the right,
// Capricorn and Aquarius up the left side.
constexpr std::array<int, 12> kAnchorX = {80, 155, 230, 230, 230, 230, 155, 80, 5, 5, 5, 5};
constexpr std::array<int, 12> kAnchorY = {290, 290, 290, 215, 140, 65, 65, 65, 65, 140, 215, 290};

// Bhava, hora, ghati and sri lagna, Mandi and Gulika (bodies 13..18) are
// labelled with kSpecialBodyAbbreviations, from the first of them on.
constexpr int kFirstSpecialBody = kBL;

// Lagna .. Ketu carry labels in the picture.
constexpr int kPictureBodies = 10;

// clang-format off
constexpr std::array<const char*, 16> kFrame = {
    "\r\n\\put(0,0){\\line(1,0){300}}",     "\r\n\\put(0,300){\\line(1,0){300}}",
    "\r\n\\put(0,0){\\line(0,1){300}}",     "\r\n\\put(300,0){\\line(0,1){300}}",
    "\r\n\\put(-2,-2){\\line(1,0){304}}",   "\r\n\\put(-2,302){\\line(1,0){304}}",
    "\r\n\\put(-2,-2){\\line(0,1){304}}",   "\r\n\\put(302,-2){\\line(0,1){304}}",
    "\r\n\\put(0,75){\\line(1,0){300}}",    "\r\n\\put(0,225){\\line(1,0){300}}",
    "\r\n\\put(75,0){\\line(0,1){300}}",    "\r\n\\put(225,0){\\line(0,1){300}}",
    "\r\n\\put(0,150){\\line(1,0){75}}",    "\r\n\\put(225,150){\\line(1,0){75}}",
    "\r\n\\put(150,0){\\line(0,1){75}}",    "\r\n\\put(150,225){\\line(0,1){75}}",
};
// clang-format on

// Where the written rule puts a body's label: the bodies of one cell share
// its 60 pt of height in the order of their longitudes, each centred in its share.
LatexLabel WrittenBodyLabel(const CTKDoc& doc, int body, size_t v) {
  const VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[v];
  const int sign = WrapIndex(p.sign, 12);
  const int house = WrapIndex(p.house, 12);
  const int occupants = doc.houses[static_cast<size_t>(house)].stats[v].occupants;
  const double step = occupants <= 1 ? 60.0 : 60.0 / occupants;
  const int y = kAnchorY[static_cast<size_t>(sign)] + static_cast<int>(-step / 2) - static_cast<int>(p.order * step);
  return {kAnchorX[static_cast<size_t>(sign)] + 4, static_cast<double>(y)};
}

// The whole degrees of a body within its sign at placement v.
int DegreeInSign(const CTKDoc& doc, int body, size_t v) {
  return static_cast<int>(Frac(doc.bodies[static_cast<size_t>(body)].placements[v].longitude / 30) * 30);
}

// The labels of `names` for which `inSign` holds, in their order.
template <typename IsInSign>
std::vector<std::string> LabelsIn(std::span<const char* const> names, IsInSign inSign) {
  std::vector<std::string> labels;
  for (size_t i = 0; i < names.size(); ++i)
    if (inSign(i)) labels.emplace_back(names[i]);
  return labels;
}

// The twelve cells' labels laid out, and for each body its cell and its
// place among the cell's bodies.
struct PictureLayout {
  std::array<LatexCellLayout, 12> cells;
  std::array<size_t, kPictureBodies> cellOf{};
  std::array<size_t, kPictureBodies> rankInCell{};
};

PictureLayout LayOutPicture(const CTKDoc& doc, size_t v) {
  PictureLayout picture;
  for (size_t sign = 0; sign < 12; ++sign) {
    LatexCell cell;
    cell.anchorX = kAnchorX[sign];
    cell.anchorY = kAnchorY[sign];
    cell.arudhas = LabelsIn(kArudhaLabels, [&](size_t house) { return doc.houses[house].stats[v].arudha == sign; });
    cell.specialPoints = LabelsIn(kSpecialBodyAbbreviations, [&](size_t i) {
      return doc.bodies[kFirstSpecialBody + i].placements[v].sign == sign;
    });
    // The cell's bodies by their rank in the house, the lower body first among equals.
    std::vector<int> bodies;
    for (int body = kLa; body < kPictureBodies; ++body)
      if (WrapIndex(doc.bodies[static_cast<size_t>(body)].placements[v].sign, 12) == static_cast<int>(sign))
        bodies.push_back(body);
    std::stable_sort(bodies.begin(), bodies.end(), [&](int a, int b) {
      return doc.bodies[static_cast<size_t>(a)].placements[v].order <
             doc.bodies[static_cast<size_t>(b)].placements[v].order;
    });
    for (size_t rank = 0; rank < bodies.size(); ++rank) {
      const int body = bodies[rank];
      cell.bodies.push_back(Format("%s %d", BodyRussianName(body), DegreeInSign(doc, body, v)));
      cell.writtenBodies.push_back(WrittenBodyLabel(doc, body, v));
      picture.cellOf[static_cast<size_t>(body)] = sign;
      picture.rankInCell[static_cast<size_t>(body)] = rank;
    }
    picture.cells[sign] = LayOutLatexCell(cell);
  }
  return picture;
}

void AppendLabelLines(std::string& out, const std::vector<LatexLine>& lines) {
  for (const LatexLine& line : lines) {
    AppendFormat(out, "\r\n\\put(%d,%d){\\sf ", line.x, line.y);
    out += line.text + "}";
  }
}

}  // namespace

std::string BuildLatexChartPicture(const CTKDoc& doc, int placement, std::string_view title, std::string_view caption,
                                   bool withCaption) {
  if (placement < 0 || placement >= kPlacementCount) return {};
  const auto v = static_cast<size_t>(placement);
  std::string out = "\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{picture}(300,300)";
  for (const char* line : kFrame) out += line;

  const auto lagna = static_cast<size_t>(WrapIndex(doc.bodies[kLa].placements[v].sign, 12));
  AppendFormat(out, "\r\n\\put(%d,%d){\\line(1,1){14}}", kAnchorX[lagna] - 4, kAnchorY[lagna] - 5);
  AppendFormat(out, "\r\n\\put(%d,%d){\\line(1,1){16}}", kAnchorX[lagna] - 4, kAnchorY[lagna] - 7);

  const PictureLayout picture = LayOutPicture(doc, v);
  for (const LatexCellLayout& cell : picture.cells) AppendLabelLines(out, cell.arudhas);
  for (const LatexCellLayout& cell : picture.cells) AppendLabelLines(out, cell.specialPoints);

  out += "\r\n\\put(75,147){\\chtit{";
  out += title;
  out += "}}";
  for (int body = kLa; body < kPictureBodies; ++body) {
    const auto b = static_cast<size_t>(body);
    const LatexLabel& at = picture.cells[picture.cellOf[b]].bodies[picture.rankInCell[b]];
    AppendFormat(out, "\r\n\\put(%d,%g){\\sf ", at.x, at.y);
    // A stepped-down size is named outright; the document's own is left as it is.
    if (at.size > 0) AppendFormat(out, "\\fontsize{%g}{%g}\\selectfont ", at.size, at.size * 1.2);
    AppendFormat(out, "%s %d}", BodyRussianName(body), DegreeInSign(doc, body, v));
  }
  out += "\r\n\\end{picture}\r\n\\end{center}";
  if (withCaption) {
    out += "\r\n\\caption{";
    out += caption;
    out += "}";
  }
  out += "\r\n\\end{figure}\r\n\r\n\r\n";
  return out;
}

}  // namespace tarkon
