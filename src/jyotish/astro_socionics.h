// Astro-socionics: the socionic functions that four rules read from the
// natal rasi chart — the varna of the Moon's sign (leading function), the
// parity of the lagna's sign (basic aspect), the lagna's sign (probable second
// aspect) and the varna of each planet's sign.
#pragma once

#include <array>

#include "chart/chart_record.h"

namespace tarkon {

// Socionic functions, the indices of SocionicFunctionName.
enum SocionicFunction : int {
  kSensing = 0,
  kLogic,
  kEthics,
  kIntuition,  // by varna 0..3
  kCentrotimic,
  kExtratimic,
  kIntratimic,  // 4 + parity class
  kGrey,
  kBlack,
  kWhite,  // 7 + parity class
};

// "Сенсорика" .. "Белая" for 0..9; "" outside.
const char* SocionicFunctionName(int function);

// The varna name 0..3 ("Шудра" .. "Брахман"); "" outside.
const char* VarnaName(int varna);

// Varna 0..3 of a sign index (wrapped mod 12).
int VarnaOfSign(int sign);

// The probable second aspect of a lagna sign (wrapped mod 12), a function index.
int SecondAspectOfLagna(int lagnaSign);

struct AstroSocionics {
  int moonVarna = 0;     // v: varna of the Moon's D-1 sign, also its leading function
  int lagnaSign = 0;     // g
  int lagnaParity = 1;   // j: 1 for an odd-numbered sign (Aries, Gemini, …), 2 for an even one
  int secondAspect = 0;  // a: function index from the lagna's sign
  // The function of each planet Sun .. Saturn (index 0 = Sun) by the varna of its D-1 sign.
  std::array<int, 7> planetFunctions{};
};

// The four rules applied to placement 1 (D-1) of the chart.
AstroSocionics ComputeAstroSocionics(const CTKDoc& doc);

}  // namespace tarkon
