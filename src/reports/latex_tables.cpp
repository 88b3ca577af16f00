// The three tables of the LaTeX reports: the natal planets with their
// nakshatras and padas, the signs of the bodies in all 24 divisional charts,
// and the ashtakavarga of the rasi chart before and after reduction.
#include <cstddef>
#include <string>

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/position_text.h"
#include "reports/latex_report.h"
#include "text/format.h"
#include "text/markup_escape.h"

namespace tarkon {
namespace {

// Lagna .. Pluto in the planet table; lagna .. Ketu in the varga table.
constexpr int kPlanetTableBodies = 13;
constexpr int kVargaTableBodies = 10;
// Sun .. Rahu have an ashtakavarga of their own; the lagna's record holds the
// sarva-ashtakavarga.
constexpr int kLastAshtakavargaBody = kRa;
constexpr size_t kRasi = 1;

// A figure's closing: the tabular, the centring and the caption.
std::string TableEnd(const char* caption) {
  return std::string("\r\n\\hline\r\n\\end{tabular}\r\n\\end{center}\r\n\\caption{") + caption +
         "}\r\n\\end{figure}\r\n\r\n";
}

const char* SignLordAbbreviation(int sign) { return BodyAbbreviation(SignOf(sign).lord); }

}  // namespace

std::string BuildLatexPlanetTable(const CTKDoc& doc) {
  std::string out =
      "\r\n\\begin{figure}[tbh]\r\n\\begin{center}\r\n\\begin{tabular}{|l|l||l|l|l|l|l|l|}\r\n\\hline"
      "\r\nПланета & Pl & Долгота & Hm & D-9 & Накшатра & ZX(Lo) & Пада \\\\\r\n\\hline";
  for (int b = kLa; b < kPlanetTableBodies; ++b) {
    const CPlanet& body = doc.bodies[static_cast<size_t>(b)];
    AppendFormat(out, "\r\n%-8s &", BodyRussianName(b));
    AppendFormat(out, " %2s &", BodyAbbreviation(b));
    // The minutes and seconds marks in their safe forms: '"' would start a
    // shorthand of Russian babel and swallow the blank after it.
    out += EscapeLatex(FormatNatalPositionLatex(body.sign, body.degree, body.minute, body.seconds));
    out += FormatRetrogradeMarker(body.retrograde != 0);
    AppendFormat(out, "& H%02d &", WrapIndex(body.house, 12) + 1);
    AppendFormat(out, " %3s &", SignOf(body.navamsaSign).abbreviation);
    AppendFormat(out, " %3s &", NakshatraRussianName(body.nakshatra));
    AppendFormat(out, " %s &", FormatNakshatraCode(body.nakshatra).c_str());
    AppendFormat(out, " P%d(%s)\\\\", body.pada + 1, SignLordAbbreviation(body.navamsaSign));
  }
  out += TableEnd("Положение планет в знаках, накшатрах и домах в раси и навамсе.");
  return out;
}

std::string BuildLatexVargaTable(const CTKDoc& doc) {
  std::string out =
      "\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{tabular}{|l|l||l|l|l|l|l|l|l|l|l|l|}\r\n\\hline"
      "\r\nВарга & D-X & La & Su & Mo & Ma & Me & Ju & Ve & Sa & Ra & Ke \\\\\r\n\\hline";
  for (size_t v = 1; v < kVargaInfo.size(); ++v) {
    AppendFormat(out, "\r\n%-18s & D-%-3d ", kVargaInfo[v].russianName, kVargaInfo[v].division);
    for (int b = kLa; b < kVargaTableBodies; ++b) {
      AppendFormat(out, "& %-3s ", SignOf(doc.bodies[static_cast<size_t>(b)].placements[v].sign).abbreviation);
    }
    out += "\\\\";
  }
  out += TableEnd("Положение планет в знаках в различных варгах.");
  return out;
}

std::string BuildLatexAshtakavargaTable(const CTKDoc& doc) {
  // clang-format off
  std::string out =
      "\r\n\\begin{figure}\r\n\\begin{center}\r\n\\begin{tabular}{|l||l|l|l|l|l|l|l|l|l|}\r\n\\hline"
      "\r\nЗнак & Su & Mo & Ma & Me & Ju & Ve & Sa & Ra & SAV \\\\"
      "\r\n & В/A & В/A & В/A & В/A & В/A & В/A & В/A & В/A & В/A \\\\\r\n\\hline";
  // clang-format on
  const VargaPlacement& sarva = doc.bodies[kLa].placements[kRasi];
  for (size_t sign = 0; sign < 12; ++sign) {
    AppendFormat(out, "\r\n%-8s ", kSignInfo[sign].russianName);
    for (int b = kSu; b <= kLastAshtakavargaBody; ++b) {
      const VargaPlacement& p = doc.bodies[static_cast<size_t>(b)].placements[kRasi];
      AppendFormat(out, "& %d/%d ", p.bindus[sign], p.reducedBindus[sign]);
    }
    AppendFormat(out, "& %2d/%-2d \\\\", sarva.bindus[sign], sarva.reducedBindus[sign]);
  }
  out += TableEnd(
      "Аштакаварга для D-1. B -- до (before) редукции, A -- после (after) редукции. SAV -- Сарва-Аштакаварга.");
  return out;
}

}  // namespace tarkon
