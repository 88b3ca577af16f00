// The South Indian chart as an HTML table: a 4 × 4 grid whose twelve outer
// cells hold the signs in fixed places and whose merged centre names the
// divisional chart (the report look) or the native (the chart page look).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/position_text.h"
#include "reports/html_report.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

// Lagna .. Ketu: the bodies a chart cell shows.
constexpr int kCellBodies = 10;
// From six bodies on a cell lists abbreviations on one line; up to five fit
// as full names one below the other.
constexpr int kMostFullNames = 5;

// The sign cells of each row, left to right. Rows 2 and 3 have two: the
// merged centre stands between them (written after the first cell of row 2).
struct GridRow {
  size_t cells;
  std::array<int, 4> signs;
};

// clang-format off
constexpr std::array<GridRow, 4> kGridRows = {{
    {4, {11, 0, 1, 2}},
    {2, {10, 3}},
    {2, {9, 4}},
    {4, {8, 7, 6, 5}},
}};
// clang-format on

struct Look {
  const char* tableStart;
  const char* cellStart;
};

Look LookOf(HtmlChartLook look) {
  if (look == HtmlChartLook::Page) {
    return {
        "\r\n<table style='border:none;background:#ff9900;width:212pt;horizontal-align:center;text-align:center;"
        "font-size:10.0pt;font-weight:bold;font-family:\"Arial\"'>",
        "<td style='width:50pt;height:50pt;background:#ffff99'>"};
  }
  return {"\r\n<table align=center class=c>", "<td class=c>"};
}

constexpr const char* kCentreStart = "<td style='background:#ffffbb' colspan=2 rowspan=2>";

// The centre of the report look: the chart's label, name and meaning.
std::string ReportCentre(int placement) {
  const VargaInfo& varga = kVargaInfo[static_cast<size_t>(placement)];
  return std::string("\r\n") + kCentreStart + " " + varga.code + "<br>" + varga.russianName + "<br>" + varga.meaning +
         "</td>";
}

// The centre of the chart page: the chart number and the birth data, the
// names and the place escaped as chart data from a file may carry markup.
std::string PageCentre(const CTKDoc& doc) {
  return std::string("\r\n") + kCentreStart + FormatChartNumber(doc) + "<br>\r\n" + EscapeHtml(doc.surname) + " " +
         EscapeHtml(doc.givenName) + "<br>\r\n" + FormatBirthDateTime(doc) + "<br>\r\n" + EscapeHtml(doc.placeName) +
         "<br>\r\n" + FormatBirthCoordinates(doc) + "</td>";
}

bool ValidPlacement(int placement) { return placement >= 0 && placement < kPlacementCount; }

}  // namespace

std::string BuildHtmlChartCell(const CTKDoc& doc, int placement, int sign) {
  if (!ValidPlacement(placement)) return {};
  const auto v = static_cast<size_t>(placement);
  const int lagnaSign = doc.bodies[kLa].placements[v].sign;
  const int house = WrapIndex(sign - lagnaSign + 24, 12);
  const int occupants = doc.houses[static_cast<size_t>(house)].stats[v].occupants;
  if (occupants == 0) return {};

  // Each body goes to the place its order in the house gives it, so the
  // cell lists them by longitude.
  std::vector<std::string> places(static_cast<size_t>(occupants));
  for (int body = kLa; body < kCellBodies; ++body) {
    const VargaPlacement& p = doc.bodies[static_cast<size_t>(body)].placements[v];
    if (p.sign != sign || p.order >= occupants) continue;
    places[p.order] =
        occupants <= kMostFullNames ? std::string(BodyRussianName(body)) + "<br>" : std::string(BodyAbbreviation(body));
  }
  std::string cell;
  for (size_t i = 0; i < places.size(); ++i) {
    if (i > 0) cell += " ";
    cell += places[i];
  }
  return cell;
}

std::string BuildHtmlChartTable(const CTKDoc& doc, int placement, HtmlChartLook look) {
  if (!ValidPlacement(placement)) return {};
  const Look l = LookOf(look);
  std::string out = l.tableStart;
  for (size_t row = 0; row < kGridRows.size(); ++row) {
    const GridRow& r = kGridRows[row];
    out += "\r\n<tr>\r\n";
    for (size_t i = 0; i < r.cells; ++i) {
      if (i > 0) out += "\r\n";
      out += l.cellStart;
      out += BuildHtmlChartCell(doc, placement, r.signs[i]);
      out += i + 1 < r.cells ? "</td>" : "</td>\r\n</tr>";
      if (row == 1 && i == 0) out += look == HtmlChartLook::Page ? PageCentre(doc) : ReportCentre(placement);
    }
  }
  out += "\r\n</table>";
  return out;
}

}  // namespace tarkon
