/*
 * Prints the special-point records as a fixed-width table, one row per record in record order. It
 * calculates no astrology of its own: the records must already hold their longitudes and derived
 * fields, and the names come from the row of the same number in the constant table.
 */
#include "jyotish/special_points_report.h"

#include "jyotish/position_text.h"
#include "jyotish/special_point_tables.h"
#include "text/format.h"

namespace tarkon {
namespace {

const std::string kDashLine = std::string(62, '-') + "\r\n";

// Mandi opens the upagrahas, Punya the sahamas; a dash line sets each group off.
constexpr int kFirstUpagrahaRecord = 4;

void AppendRow(std::string& out, const SpecialPointInfo& info, const SpecialPoint& p) {
  // The remainders keep the table lookups below in range whatever the record holds; a stored 12
  // reads as sign 0.
  const int navamsaSign = p.navamsaSign % 12;
  const int nakshatra = p.nakshatra % 27;
  // The width counts bytes, so columns line up only with one byte per letter, as in Windows-1251.
  AppendFormat(out, "%-12s ", info.russianName);
  AppendFormat(out, "%2s  ", info.abbreviation);
  out += FormatNatalPositionTenthsPadded(p.sign, p.degrees, p.minutes, p.seconds);
  out += FormatHouseColumn(p.house);
  AppendFormat(out, "%3s  ", kSignInfo[navamsaSign].abbreviation);
  AppendFormat(out, "%3s ", kNakshatraInfo[nakshatra].code);
  out += FormatNakshatraCode(nakshatra);
  out += "  ";
  // The pada with the lord of the point's navamsa sign.
  AppendFormat(out, "P%d(%s)\r\n", p.pada % 4 + 1, BodyAbbreviation(kSignInfo[navamsaSign].lord));
}

}  // namespace

std::string SpecialPointsReport(const CTKDoc& doc) {
  std::string out = "ВИШЕША ЛАГНЫ (СПЕЦИАЛЬНЫЕ ЛАГНЫ), УПАГРАХИ (ТЕНЕВЫЕ ПЛАНЕТЫ) И САХАМЫ (ПАРСЫ) КАРТЫ\r\n\r\n";
  out += kDashLine;
  out += "Планета      Pl  Долгота         Hm   D-9  Накшатра     Пада\r\n";
  out += kDashLine;
  for (int r = 0; r < kSpecialPointCount; ++r) {
    if (r == kFirstUpagrahaRecord || r == kFirstSahamaRecord) out += kDashLine;
    AppendRow(out, kSpecialPointInfo[r], doc.specialPoints[r]);
  }
  out += kDashLine;
  return out;
}

}  // namespace tarkon
