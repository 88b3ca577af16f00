/*
 * Derives the socionic readings of a natal chart from sign indices alone. Placement 1 of the Moon,
 * the lagna and the planets supplies the signs, and two twelve-entry tables turn them into varnas
 * and function indices. Varnas 0..3 double as the first four function indices, so a varna can be
 * passed straight to the function name lookup. Nothing is kept between calls.
 */
#include "jyotish/astro_socionics.h"

#include "chart/chart_names.h"
#include "chart/chart_tables.h"
#include "jyotish/compatibility_tables.h"

namespace tarkon {
namespace {

// clang-format off
constexpr std::array<const char*, 10> kFunctionNames = {
    "Сенсорика",      "Логика",        "Этика", "Интуиция", "Центротимность",
    "Экстратимность", "Интратимность", "Серая", "Черная",   "Белая",
};
// clang-format on

// The probable second aspect by lagna sign, Aries .. Pisces.
constexpr std::array<int, 12> kSecondAspectBySign = {
    kEthics, kSensing, kLogic, kIntuition, kEthics, kSensing, kEthics, kSensing, kLogic, kIntuition, kLogic, kIntuition,
};

constexpr int kRasi = 1;

int RasiSign(const CTKDoc& doc, int body) { return doc.bodies[body].placements[kRasi].sign; }

}  // namespace

const char* SocionicFunctionName(int function) {
  return function >= 0 && function < static_cast<int>(kFunctionNames.size()) ? kFunctionNames[function] : "";
}

const char* VarnaName(int varna) { return varna >= 0 && varna < 4 ? kNames[kNameVarna + varna] : ""; }

int VarnaOfSign(int sign) { return kVarnaBySign[WrapIndex(sign, 12)]; }

int SecondAspectOfLagna(int lagnaSign) { return kSecondAspectBySign[WrapIndex(lagnaSign, 12)]; }

AstroSocionics ComputeAstroSocionics(const CTKDoc& doc) {
  AstroSocionics result;
  result.moonVarna = VarnaOfSign(RasiSign(doc, kMo));
  result.lagnaSign = WrapIndex(RasiSign(doc, kLa), 12);
  // Added to kCentrotimic or kGrey, the 1 or 2 picks the matching name: Aries (index 0) gives 1,
  // hence functions 5 and 8.
  result.lagnaParity = result.lagnaSign % 2 == 0 ? 1 : 2;
  result.secondAspect = SecondAspectOfLagna(result.lagnaSign);
  for (int b = kSu; b <= kSa; ++b) result.planetFunctions[b - kSu] = VarnaOfSign(RasiSign(doc, b));
  return result;
}

}  // namespace tarkon
