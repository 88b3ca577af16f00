// Ashtakavarga: the bindus every body earns from the signs of the lagna and
// the seven planets, their trikona and ekadhipatya reductions, the shodhya
// pindas and the three longevity estimates built on them.
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace tarkon {

using SignCounts = std::array<uint8_t, 12>;

// Fills bindus and reducedBindus of the Lagna record (the sarvashtakavarga)
// and of Sun .. Rahu in every placement 0..24. Reads the placement signs of
// bodies 0..7, so the placements must be computed first.
void ComputeAshtakavarga(CTKDoc& doc);

// The same for one placement 0..24 (the transit refresh recomputes 0 alone);
// another placement index does nothing.
void ComputeAshtakavargaPlacement(CTKDoc& doc, int placement);

// Trikona reduction of one array, by the four triplicities of signs.
void ReduceTrikona(SignCounts& counts);

// Ekadhipatya reduction of one array, by the five sign pairs of one lord;
// occupied[sign] is true when one of Sun .. Saturn stands in the sign.
void ReduceEkadhipatya(SignCounts& counts, const std::array<bool, 12>& occupied);

// The after-array of the sarvashtakavarga before its reductions: SAV mod 12,
// with 0 counted as 12.
SignCounts SarvashtakavargaModTwelve(const SignCounts& sav);

// Pindas of the rasi chart (placement 1) for the records Lagna, Sun ..
// Saturn, from their reduced arrays.
struct ShodhyaPindas {
  std::array<int, 8> rasi{};
  std::array<int, 8> graha{};
  std::array<int, 8> shodhya{};  // rasi + graha
};

ShodhyaPindas ComputeShodhyaPindas(const CTKDoc& doc);

// The three longevity estimates, in years, with the terms they sum.
struct LongevityEstimates {
  double amsayu = 0;
  double ashtakavargayu = 0;
  double nakshatrayu = 0;
  // Amsayu: each term of Lagna, Sun .. Saturn after its increase and reductions.
  std::array<double, 8> amsayuTerms{};
  // Ashtakavargayu: the years of Lagna, Sun .. Saturn from their shodhya
  // pindas (SP × 7 / 27, less the 100 or 27 years beyond the full span), and
  // for Sun .. Saturn the fraction taken off them and what remains.
  std::array<double, 8> pindaYears{};
  std::array<double, 8> reductionFraction{};
  std::array<double, 8> reducedYears{};
};

LongevityEstimates ComputeLongevity(const CTKDoc& doc);

}  // namespace tarkon
