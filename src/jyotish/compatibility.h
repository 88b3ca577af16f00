// Marriage matching by the twelve kutas: the two partners are the natal chart
// and the transit chart of one document (the partner's birth data entered as
// the transit), compared by the positions of their Moons.
#pragma once

#include <array>
#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// The Moon of one partner and the quantities the kutas read from it.
struct PartnerMoon {
  double longitude = 0;     // sidereal degrees [0, 360)
  int sign = 0;             // the stored sign of the placement
  int nakshatra = 0;        // 0..26
  int padaCount = 0;        // pada counted from 0° Aries, 0..107
  int padaInNakshatra = 1;  // 1..4
  int navamsaSign = 0;      // padaCount mod 12
};

// The Moon's quantities from its longitude and stored sign; a longitude
// outside [0, 360) is brought into it and a sign outside 0..11 wrapped.
PartnerMoon PartnerMoonAt(double longitude, int sign);

// Who is who: a woman's chart (sex 2) is the woman and its transit the man;
// any other chart (sex 0 or 1) is the man and its transit the woman.
struct Couple {
  PartnerMoon man;
  PartnerMoon woman;
  bool manIsNatal = true;
};

Couple CoupleOfChart(const CTKDoc& doc);

// d = (man's nakshatra − woman's + 27) mod 27.
int NakshatraDistance(const Couple& couple);
// d + 1: the woman's star counted to the man's, 1 when both share a star.
int NakshatraCount(const Couple& couple);
// r = (man's sign − woman's + 12) mod 12.
int SignDistance(const Couple& couple);

// The result of one kuta: its points (0 for the kutas that only report) and
// the text the report prints after the kuta's header.
struct KutaResult {
  int points = 0;
  bool scored = false;  // whether the points count towards the total
  std::string text;
};

KutaResult DinaKuta(const Couple& couple);
KutaResult GanaKuta(const Couple& couple);
KutaResult MahendraKuta(const Couple& couple);
KutaResult StriDirghaKuta(const Couple& couple);
KutaResult YoniKuta(const Couple& couple);
KutaResult RasiKuta(const Couple& couple);
KutaResult GrahaMaitramKuta(const Couple& couple);
KutaResult VasyaKuta(const Couple& couple);
KutaResult RajjuKuta(const Couple& couple);
KutaResult VedhaKuta(const Couple& couple);
KutaResult VarnaKuta(const Couple& couple);
KutaResult NadiKuta(const Couple& couple);

inline constexpr int kKutaCount = 12;
inline constexpr int kKutaMaximum = 36;

// The twelve kutas in the report's order, Dina first.
std::array<KutaResult, kKutaCount> EvaluateKutas(const Couple& couple);

// The sum of the points of the scored kutas, 0..36.
int KutaTotal(const std::array<KutaResult, kKutaCount>& kutas);

// "Плохой союз." up to 18, "Возможный союз." 19..25, "Прекрасный союз." from 26.
const char* UnionVerdict(int total);

}  // namespace tarkon
