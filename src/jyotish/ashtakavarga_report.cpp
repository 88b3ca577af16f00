/*
 * Lays out ashtakavarga results as fixed-width text in one string. The sign table copies counts
 * already held in the record, while the pindas and years are worked out during the call from the
 * reduced counts and the positions. Nothing is written back, so counts that no longer match the
 * positions would be printed as they stand.
 */
#include "jyotish/ashtakavarga_report.h"

#include "jyotish/ashtakavarga.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr int kRasiPlacement = 1;

void AppendRule(std::string& out) { out += std::string(64, '-') + "\r\n"; }

void AppendPindaRow(std::string& out, const char* label, const std::array<int, 8>& values) {
  out += label;
  // Each cell takes six characters to match the header's column step: 85 becomes 85.0, padded to
  // five, plus a space.
  for (int v : values) AppendFormat(out, "%-5.1f ", static_cast<double>(v));
  out += "\r\n";
}

}  // namespace

std::string AshtakavargaReport(const CTKDoc& doc) {
  std::string out = "АШТАКАВАРГА ТЕКУЩЕЙ КАРТЫ\r\n";
  AppendRule(out);
  out += "           Su    Mo    Ma    Me    Ju    Ve    Sa    Ra    SAV  \r\n";
  out += "           B A   B A   B A   B A   B A   B A   B A   B A   B  A \r\n";
  AppendRule(out);
  for (int sign = 0; sign < 12; ++sign) {
    AppendFormat(out, "%-10s ", kSignInfo[sign].russianName);
    for (int b = kSu; b <= kRa; ++b) {
      const VargaPlacement& v = doc.bodies[b].placements[kRasiPlacement];
      // Eight contributors give at most one point each, so both numbers have one digit and the
      // columns stay aligned.
      AppendFormat(out, "%d/%d   ", v.bindus[sign], v.reducedBindus[sign]);
    }
    // The Lagna's slot holds the sum of the Su to Sa counts, without Ra. Its after value starts
    // from that sum mod 12: 30 becomes 6 before the two reductions, so at most 6 is printed.
    const VargaPlacement& sav = doc.bodies[kLa].placements[kRasiPlacement];
    AppendFormat(out, "%2d/%-2d\r\n", sav.bindus[sign], sav.reducedBindus[sign]);
  }
  AppendRule(out);
  out += "B - до (before) редукции, A - после (after) редукции.\r\n";

  out += "\r\nШОДХЬЯ ПИНДА\r\n";
  AppendRule(out);
  out += "               La    Su    Mo    Ma    Me    Ju    Ve    Sa\r\n";
  AppendRule(out);
  const ShodhyaPindas pindas = ComputeShodhyaPindas(doc);
  AppendPindaRow(out, "Раши Пинда     ", pindas.rasi);
  AppendPindaRow(out, "Граха Пинда    ", pindas.graha);
  AppendPindaRow(out, "Шодхья Пинда   ", pindas.shodhya);
  AppendRule(out);

  const LongevityEstimates years = ComputeLongevity(doc);
  out += "\r\nПРОДОЛЖИТЕЛЬНОСТЬ ЖИЗНИ\r\n";
  AppendRule(out);
  // The first label begins with a Latin capital M, as the report has always printed it.
  AppendFormat(out, "Mетод Амсаю:        %.2f лет\r\n", years.amsayu);
  AppendFormat(out, "Метод Аштакаваргаю: %.2f лет\r\n", years.ashtakavargayu);
  AppendFormat(out, "Метод Накшатраю:    %.2f лет\r\n", years.nakshatrayu);
  AppendRule(out);
  return out;
}

}  // namespace tarkon
