#include "jyotish/astro_socionics_report.h"

#include "chart/chart_tables.h"
#include "jyotish/astro_socionics.h"
#include "text/format.h"
#include "text/interpretation_join.h"

namespace tarkon {

std::string AstroSocionicsReport(const CTKDoc& doc) {
  const AstroSocionics s = ComputeAstroSocionics(doc);
  const int v = s.moonVarna;
  const int j = s.lagnaParity;
  std::string out = "АСТРОСОЦИОНИКА";
  // Rule 1: the varna of the Moon's sign gives the leading function.
  out += "\r\n\r\n1. Правило Рамана. Варна: ";
  AppendFormat(out, "(%d) %s. Ведущай Функция: (%d) %s.", 4 - v, VarnaName(v), v, SocionicFunctionName(v));
  // Rule 2: the parity of the lagna's sign gives the temperament and the basic aspect.
  AppendFormat(out, "\r\n\r\n2. Правило Аушры: (%d) %s. Базовый Аспект: %s %s.", j,
               SocionicFunctionName(kCentrotimic + j), SocionicFunctionName(kGrey + j), SocionicFunctionName(v));
  AppendFormat(out, "\r\n\r\n3. Правило Лагны. Вероятный Второй Аспект: (%d) %s.", s.secondAspect,
               SocionicFunctionName(s.secondAspect));
  // Rule 4: every planet's function by the varna of its sign.
  out += "\r\n\r\n4. Правило Гракх.";
  for (int b = kSu; b <= kSa; ++b) {
    AppendFormat(out, "\r\n %-7s - %s", kBodyInfo[b].englishName, SocionicFunctionName(s.planetFunctions[b - kSu]));
  }
  return out;
}

std::string SocionicsReport(const CTKDoc& doc, OutputStyle style, const InterpretationLibrary& library) {
  constexpr int kFemale = 2;
  const int type = doc.socionicType;  // the entry number is the stored type itself, 0 = none
  std::string out = ReadInterpretation(library, "INT\\soctypes.txt", type, style);
  AppendInterpretation(
      out, ReadInterpretation(library, doc.sex == kFemale ? "INT\\so-f.txt" : "INT\\so-m.txt", type, style), style);
  return out;
}

}  // namespace tarkon
