// One divisional chart as a LaTeX picture in the South Indian layout: a
// 300 × 300 pt square of twelve sign cells around a free centre that holds
// the title; each body is written with its degree within the sign, with the
// lagna mark, the arudha padas and the special lagnas in their cells.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "astro/floor.h"
#include "chart/chart_names.h"
#include "chart/chart_tables.h"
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

struct Label {
  int x = 0;
  int y = 0;
  int degree = 0;
};

// Where a body's label goes: the bodies of one cell share its 60 pt of
// height in the order of their longitudes, each centred in its share.
Label BodyLabel(const CTKDoc& doc, int body, size_t v) {
  const VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[v];
  const int sign = WrapIndex(p.sign, 12);
  const int house = WrapIndex(p.house, 12);
  const int occupants = doc.houses[static_cast<size_t>(house)].stats[v].occupants;
  const double step = occupants <= 1 ? 60.0 : 60.0 / occupants;
  Label label;
  label.x = kAnchorX[static_cast<size_t>(sign)] + 4;
  label.y = kAnchorY[static_cast<size_t>(sign)] + static_cast<int>(-step / 2) - static_cast<int>(p.order * step);
  label.degree = static_cast<int>(Frac(p.longitude / 30) * 30);
  return label;
}

// The labels of `names` whose sign is `sign`, joined by one blank.
template <typename IsInSign>
std::string JoinedLabels(std::span<const char* const> names, IsInSign inSign) {
  std::string joined;
  for (size_t i = 0; i < names.size(); ++i) {
    if (!inSign(i)) continue;
    if (!joined.empty()) joined += " ";
    joined += names[i];
  }
  return joined;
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

  for (size_t sign = 0; sign < 12; ++sign) {
    const std::string arudhas =
        JoinedLabels(kArudhaLabels, [&](size_t house) { return doc.houses[house].stats[v].arudha == sign; });
    if (arudhas.empty()) continue;
    AppendFormat(out, "\r\n\\put(%d,%d){\\sf ", kAnchorX[sign] - 3, kAnchorY[sign] - 63);
    out += arudhas + "}";
  }
  for (size_t sign = 0; sign < 12; ++sign) {
    const std::string specials = JoinedLabels(kSpecialBodyAbbreviations, [&](size_t i) {
      return doc.bodies[kFirstSpecialBody + i].placements[v].sign == sign;
    });
    if (specials.empty()) continue;
    AppendFormat(out, "\r\n\\put(%d,%d){\\sf ", kAnchorX[sign] + 12, kAnchorY[sign] + 1);
    out += specials + "}";
  }

  out += "\r\n\\put(75,147){\\chtit{";
  out += title;
  out += "}}";
  for (int body = kLa; body < kPictureBodies; ++body) {
    const Label label = BodyLabel(doc, body, v);
    AppendFormat(out, "\r\n\\put(%d,%d){\\sf %s %d}", label.x, label.y, BodyRussianName(body), label.degree);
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
