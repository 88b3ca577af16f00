/*
 * Joins the plain chart passport, a natal table and a varga table into one CR LF text. The natal
 * rows read each body's own position fields, while the varga rows read the signs stored per
 * placement, so both sets must be filled before the call. Column widths are fixed by the format
 * strings and have to agree with the literal header lines.
 */
#include "jyotish/basic_report.h"

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/chart_passport.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The natal table runs on to kPl, but the varga table stops at kKe, matching the ten body columns
// in its header.
constexpr int kLastAstronomicalBody = kPl;
constexpr int kLastVargaBody = kKe;
// Placement 0 is left out because it holds the transit positions, not a varga of the birth chart.
constexpr int kFirstVarga = 1, kLastVarga = kPlacementCount - 1;

const char* SignAbbreviation(int sign) { return kSignInfo[WrapIndex(sign, 12)].abbreviation; }

std::string Rule(int width) { return std::string(static_cast<size_t>(width), '-') + "\r\n"; }

// One row of the natal table: name, position, motion, house, navamsa,
// nakshatra with its lord, pada with the lord of the navamsa sign.
std::string NatalRow(const CTKDoc& doc, int b) {
  const CPlanet& p = doc.bodies[b];
  std::string row = Format("%-8s %2s  ", kBodyInfo[b].russianName, kBodyInfo[b].abbreviation);
  row += FormatNatalPosition(p.sign, p.degree, p.minute, p.seconds);
  row += FormatRetrogradeMarker(p.retrograde != 0);
  row += FormatHouseColumn(p.house);
  AppendFormat(row, "%3s  ", SignAbbreviation(p.navamsaSign));
  AppendFormat(row, "%3s ", kNakshatraInfo[WrapIndex(p.nakshatra, 27)].code);
  row += FormatNakshatraCode(p.nakshatra);
  // The pada is stored from 0 and shown from 1, so a stored 2 prints as P3. The lord in brackets
  // is found through the navamsa sign, not through the nakshatra.
  AppendFormat(row, "  P%d(%s)\r\n", p.pada + 1, BodyAbbreviation(kSignInfo[WrapIndex(p.navamsaSign, 12)].lord));
  return row;
}

std::string VargaRow(const CTKDoc& doc, int placement) {
  // These 24 characters and the leading space of the first cell put the first sign at offset 25,
  // under La in the header. Each further body takes four characters.
  std::string row = Format("%-18s D-%-3d", kVargaInfo[placement].russianName, kVargaInfo[placement].division);
  for (int b = kLa; b <= kLastVargaBody; ++b) {
    AppendFormat(row, " %-3s", SignAbbreviation(doc.bodies[b].placements[placement].sign));
  }
  row += "\r\n";
  return row;
}

}  // namespace

std::string BasicInformationReport(const CTKDoc& doc) {
  std::string out = "ОСНОВНАЯ ИНФОРМАЦИЯ КАРТЫ\r\n\r\n";
  out += FormatChartPassport(doc, OutputStyle::Plain);
  // The passport text ends without a line break, so this one closes its last row and lets the rule
  // below start on a new line.
  out += "\r\n";

  out += Rule(62);
  out += "Планета  Pl  Долгота             Hm   D-9  Накшатра     Пада\r\n";
  out += Rule(62);
  for (int b = kLa; b <= kLastAstronomicalBody; ++b) out += NatalRow(doc, b);
  out += Rule(62);

  out += "\r\nПОЛОЖЕНИЕ ПЛАНЕТ В ВАРГАХ\r\n";
  out += Rule(64);
  out += "Варга              D-X   La  Su  Mo  Ma  Me  Ju  Ve  Sa  Ra  Ke \r\n";
  out += Rule(64);
  for (int v = kFirstVarga; v <= kLastVarga; ++v) out += VargaRow(doc, v);
  out += Rule(64);
  return out;
}

}  // namespace tarkon
