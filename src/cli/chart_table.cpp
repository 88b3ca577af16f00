/*
 * Prints an already computed chart as text: its status line, the ayanamsa, then one row for each
 * body from kLa to kLastPlacedBody. The whole text is built in Windows-1251 and converted once at
 * the end, because printf widths count bytes: one byte per Cyrillic letter keeps the columns
 * aligned, where UTF-8 would take two.
 */
#include "cli/chart_table.h"

#include "document/chart_pipeline.h"
#include "jyotish/position_text.h"
#include "jyotish/special_point_tables.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {

std::string ChartTable(const CTKDoc& doc) {
  std::string out = doc.statusText.substr(doc.statusText.find_first_not_of(' ')) + "\n";
  out += "Аянамса: " + FormatAyanamsa(doc) + "\n\n";
  out += Format("%-10s %-20s%-5s%-16s %-4s%10s\n", "Тело", "Положение", "Дом", "Накшатра", "Пада", "Скорость");
  for (int b = kLa; b <= kLastPlacedBody; ++b) {
    const CPlanet& p = doc.bodies[b];
    const bool astronomical = b <= kPl;
    const char* name = astronomical ? kBodyInfo[b].russianName : kSpecialPointInfo[b - kBL].russianName;
    // The pada is stored from 0 and shown from 1, so a stored 0 prints as P1.
    out += Format("%-10s %s%s%s%-16s P%d", name, FormatNatalPosition(p.sign, p.degree, p.minute, p.seconds).c_str(),
                  FormatRetrogradeMarker(p.retrograde != 0).c_str(), FormatHouseColumn(p.house).c_str(),
                  kNakshatraInfo[p.nakshatra].russianName, p.pada + 1);
    // The computed points have no motion of their own.
    if (astronomical) out += Format("  %+10.4f %s", p.speed, b == kLa ? "°/час" : "°/день");
    out += "\n";
  }
  // The terminal reads UTF-8; the core's texts are Windows-1251.
  return Cp1251ToUtf8(out);
}

}  // namespace tarkon
