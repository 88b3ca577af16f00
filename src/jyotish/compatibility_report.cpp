// The compatibility report: who is who, each partner's Moon, the twelve kutas.
#include "jyotish/compatibility_report.h"

#include <array>

#include "chart/chart_tables.h"
#include "jyotish/compatibility.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

// Starts with its own line break, so it can follow any text that does not end in one.
const std::string kDashLine = "\r\n" + std::string(66, '-');

// Header of each kuta row: number, name and the maximum points (blank for
// the kutas that only report).
// clang-format off
constexpr std::array<const char*, kKutaCount> kKutaHeaders = {
    "\r\n 1. Дина           3   ", "\r\n 2. Гана           6   ", "\r\n 3. Махендра           ",
    "\r\n 4. Стри Диргха        ", "\r\n 5. Йони           4   ", "\r\n 6. Раси           7   ",
    "\r\n 7. Граха Майтрам  5   ", "\r\n 8. Васья          2   ", "\r\n 9. Раджджу            ",
    "\r\n10. Ведха              ", "\r\n11. Варна          1   ", "\r\n12. Нади           8   ",
};
// clang-format on

// One partner: birth data and the Moon's sign, degrees, nakshatra and pada.
void AppendPartner(std::string& out, const char* title, const PartnerMoon& moon, const std::string& dateTime,
                   const std::string& coordinates) {
  out += title;
  out += "\r\nДанные: " + dateTime + " " + coordinates;

  // The position formatter takes a placement, so a temporary one carries the two values. The sign
  // was wrapped to 0..11 by PartnerMoonAt, so it fits the narrow cast.
  VargaPlacement placement;
  placement.longitude = moon.longitude;
  placement.sign = static_cast<uint8_t>(moon.sign);
  std::string position = FormatPlacementPosition(placement);  // "Ari 10°05.3' "
  // Drops the trailing space so that the comma follows the minute mark directly.
  position.pop_back();
  out += "\r\nДолгота Луны: " + position + ", ";

  AppendFormat(out, "Накшатра: %3s ", kNakshatraInfo[moon.nakshatra].code);
  // The nine Vimshottari lords repeat three times over the 27 stars, hence mod 9. Nakshatra 10
  // prints as Z11 with the lord at entry 1.
  AppendFormat(out, "Z%02d(%s):", moon.nakshatra + 1, kBodyInfo[kVimshottariLords[moon.nakshatra % 9]].abbreviation);
  // The pada's lord is the lord of its navamsa sign. For padaCount 30 that is sign 6, printed with
  // P3 and N031.
  AppendFormat(out, "P%d(%s):N%03d", moon.padaInNakshatra, kBodyInfo[kSignInfo[moon.navamsaSign].lord].abbreviation,
               moon.padaCount + 1);
}

}  // namespace

std::string CompatibilityReport(const CTKDoc& doc) {
  const Couple couple = CoupleOfChart(doc);
  // Both sets of birth data are prepared up front, because which one belongs to the man is known
  // only from manIsNatal.
  const std::string natalDate = FormatBirthDateTime(doc);
  const std::string natalPlace = FormatBirthCoordinates(doc);
  const std::string transitDate = FormatTransitDateTime(doc);
  const std::string transitPlace = FormatTransitCoordinates(doc);

  std::string out = "АНАЛИЗ СОВМЕСТИМОСТИ\r\n";
  out += kDashLine;
  // The man is printed first in either case. The branch must pair his Moon with the data of the
  // chart it came from, and the woman's block below mirrors it with the other set.
  if (couple.manIsNatal) {
    AppendPartner(out, "\r\nМУЖЧИНА:", couple.man, natalDate, natalPlace);
  } else {
    AppendPartner(out, "\r\nМУЖЧИНА:", couple.man, transitDate, transitPlace);
  }
  out += kDashLine;
  if (couple.manIsNatal) {
    AppendPartner(out, "\r\nЖЕНЩИНА:", couple.woman, transitDate, transitPlace);
  } else {
    AppendPartner(out, "\r\nЖЕНЩИНА:", couple.woman, natalDate, natalPlace);
  }
  out += kDashLine;

  out += "\r\n\r\nСуммарная таблица по 12-ти Кутам:";
  out += "\r\nNo. Кута          Мак. Как они соотносятся";
  out += kDashLine;
  const std::array<KutaResult, kKutaCount> kutas = EvaluateKutas(couple);
  // Header and result share the index k, which holds only while kKutaHeaders follows the order of
  // EvaluateKutas.
  for (int k = 0; k < kKutaCount; ++k) {
    out += kKutaHeaders[k];
    out += kutas[k].text;
  }
  out += kDashLine;

  const int total = KutaTotal(kutas);
  out += "\r\nСуммарный балл:    36   ";
  // The floating 100.0 keeps the fraction: 25 points print as 69.4%.
  AppendFormat(out, "%d (%.1f%%): ", total, total * 100.0 / kKutaMaximum);
  out += UnionVerdict(total);
  return out;
}

}  // namespace tarkon
