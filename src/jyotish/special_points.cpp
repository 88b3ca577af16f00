#include "jyotish/special_points.h"

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "astro/floor.h"
#include "astro/trigonometry.h"
#include "jyotish/sahamas.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

double Mod360(double x) { return 360.0 * Frac(x / 360.0); }

int Trunc(double x) { return static_cast<int>(x); }

// The house of `sign` counted from `fromSign`, 0..11 for any two signs: one
// remainder and a turn for a negative one.
uint8_t HouseFrom(int sign, int fromSign) {
  const int r = (sign - fromSign) % 12;
  return static_cast<uint8_t>(r < 0 ? r + 12 : r);
}

// The signs every point's houses are counted from; the same for all 51
// points of a chart, so they are read from the record once.
struct ReferenceSigns {
  int lagna, moon, sun, navamsaLagna;
  bool allSigns;  // every one a sign 0..11
};

bool IsSign(int sign) { return sign >= 0 && sign < 12; }

ReferenceSigns ReferenceSignsOf(const CTKDoc& doc) {
  ReferenceSigns from{doc.bodies[kLa].sign, doc.bodies[kMo].sign, doc.bodies[kSu].sign, doc.bodies[kLa].navamsaSign,
                      false};
  from.allSigns = IsSign(from.lagna) && IsSign(from.moon) && IsSign(from.sun) && IsSign(from.navamsaLagna);
  return from;
}

void ComputeFieldsOfAnyLongitude(SpecialPoint& point, const ReferenceSigns& from) {
  const double L = point.longitude;
  const int sign = Trunc(L / 30.0);
  point.sign = static_cast<uint8_t>(sign);
  point.house = HouseFrom(sign, from.lagna);
  point.houseFromMoon = HouseFrom(sign, from.moon);
  point.houseFromSun = HouseFrom(sign, from.sun);
  point.minutes = static_cast<uint8_t>(Trunc(Frac(L) * 60.0));
  point.seconds = Frac(Frac(L) * 60.0) * 60.0;
  point.degrees = static_cast<uint8_t>(Trunc(Frac(L / 30.0) * 30.0));
  const int navamsaSign = Trunc(Frac(L / 40.0) * 360.0 / 30.0);
  point.navamsaSign = static_cast<uint8_t>(navamsaSign);
  point.navamsaHouse = HouseFrom(navamsaSign, from.navamsaLagna);
  point.nakshatra = static_cast<uint8_t>(Trunc(L * 0.075));
  point.pada = static_cast<uint8_t>(Trunc(Frac(L * 0.075) * 4.0));
}

// HouseFrom for a sign 0..12 (a quotient may round up to a whole circle)
// counted from a sign 0..11, by table: which of the two signs is further on
// is as good as random, so a branch on it would be mispredicted half the time.
constexpr int kMostBehind = 11;
constexpr auto kHouseOfDifference = [] {
  std::array<uint8_t, 24> house{};
  for (int d = -kMostBehind; d <= 12; ++d) house[d + kMostBehind] = static_cast<uint8_t>((d % 12 + 12) % 12);
  return house;
}();

uint8_t HouseBetweenSigns(int sign, int fromSign) { return kHouseOfDifference[sign - fromSign + kMostBehind]; }

// Two points' quantities side by side, one per lane of an SSE2 register: a
// lane's division, product, difference and truncation are those of the
// scalar instruction, so each lane holds exactly what one point alone gives.
using Pair = double __attribute__((vector_size(16)));
using PairInts = int32_t __attribute__((vector_size(8)));

PairInts TruncPair(Pair x) { return __builtin_convertvector(x, PairInts); }

// Frac of numbers of [0, 2^31): what is left after the whole part, which
// truncation finds; the difference is exact.
Pair FracPair(Pair x) { return x - __builtin_convertvector(TruncPair(x), Pair); }

bool IsCircleLongitude(double longitude) { return longitude >= 0.0 && longitude < 360.0; }

// The fields of two points with longitudes of [0, 360) and reference signs
// 0..11, the case of every computed point: every quantity is then below
// 2^31 and not negative, so floor is truncation, and every sign lies in
// 0..12. The arithmetic is that of the general case, step for step. The two
// may be one point.
void ComputeFieldsOfTwoLongitudes(SpecialPoint& first, SpecialPoint& second, const ReferenceSigns& from) {
  const Pair L = {first.longitude, second.longitude};
  const Pair inSigns = L / 30.0;
  const PairInts sign = TruncPair(inSigns);
  const Pair minutes = FracPair(L) * 60.0;
  const PairInts wholeMinutes = TruncPair(minutes);
  const Pair seconds = FracPair(minutes) * 60.0;
  const PairInts degrees = TruncPair(FracPair(inSigns) * 30.0);
  const PairInts navamsaSign = TruncPair(FracPair(L / 40.0) * 360.0 / 30.0);
  const Pair inNakshatras = L * 0.075;
  const PairInts nakshatra = TruncPair(inNakshatras);
  const PairInts pada = TruncPair(FracPair(inNakshatras) * 4.0);
  SpecialPoint* points[2] = {&first, &second};
  for (int k = 0; k < 2; ++k) {
    SpecialPoint& point = *points[k];
    point.sign = static_cast<uint8_t>(sign[k]);
    point.house = HouseBetweenSigns(sign[k], from.lagna);
    point.houseFromMoon = HouseBetweenSigns(sign[k], from.moon);
    point.houseFromSun = HouseBetweenSigns(sign[k], from.sun);
    point.minutes = static_cast<uint8_t>(wholeMinutes[k]);
    point.seconds = seconds[k];
    point.degrees = static_cast<uint8_t>(degrees[k]);
    point.navamsaSign = static_cast<uint8_t>(navamsaSign[k]);
    point.navamsaHouse = HouseBetweenSigns(navamsaSign[k], from.navamsaLagna);
    point.nakshatra = static_cast<uint8_t>(nakshatra[k]);
    point.pada = static_cast<uint8_t>(pada[k]);
  }
}

// The same for four points at once, with AVX2: each lane's division,
// product, difference and truncation is again the scalar instruction's.
// Only the house counts are read sign by sign, by table.
__attribute__((target("avx2"))) inline __m256d FracFour(__m256d x) {
  return _mm256_sub_pd(x, _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(x)));
}

__attribute__((target("avx2"))) void ComputeFieldsOfFourLongitudes(SpecialPoint* points, const ReferenceSigns& from) {
  const __m256d L = _mm256_setr_pd(points[0].longitude, points[1].longitude, points[2].longitude, points[3].longitude);
  const __m256d inSigns = _mm256_div_pd(L, _mm256_set1_pd(30.0));
  const __m256d minutes = _mm256_mul_pd(FracFour(L), _mm256_set1_pd(60.0));
  const __m256d inNakshatras = _mm256_mul_pd(L, _mm256_set1_pd(0.075));
  const __m256d navamsas = _mm256_div_pd(
      _mm256_mul_pd(FracFour(_mm256_div_pd(L, _mm256_set1_pd(40.0))), _mm256_set1_pd(360.0)), _mm256_set1_pd(30.0));
  alignas(32) double seconds[4];
  _mm256_store_pd(seconds, _mm256_mul_pd(FracFour(minutes), _mm256_set1_pd(60.0)));
  alignas(16) int32_t sign[4], wholeMinutes[4], degrees[4], navamsaSign[4], nakshatra[4], pada[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(sign), _mm256_cvttpd_epi32(inSigns));
  _mm_store_si128(reinterpret_cast<__m128i*>(wholeMinutes), _mm256_cvttpd_epi32(minutes));
  _mm_store_si128(reinterpret_cast<__m128i*>(degrees),
                  _mm256_cvttpd_epi32(_mm256_mul_pd(FracFour(inSigns), _mm256_set1_pd(30.0))));
  _mm_store_si128(reinterpret_cast<__m128i*>(navamsaSign), _mm256_cvttpd_epi32(navamsas));
  _mm_store_si128(reinterpret_cast<__m128i*>(nakshatra), _mm256_cvttpd_epi32(inNakshatras));
  _mm_store_si128(reinterpret_cast<__m128i*>(pada),
                  _mm256_cvttpd_epi32(_mm256_mul_pd(FracFour(inNakshatras), _mm256_set1_pd(4.0))));
  for (int k = 0; k < 4; ++k) {
    SpecialPoint& point = points[k];
    point.sign = static_cast<uint8_t>(sign[k]);
    point.house = HouseBetweenSigns(sign[k], from.lagna);
    point.houseFromMoon = HouseBetweenSigns(sign[k], from.moon);
    point.houseFromSun = HouseBetweenSigns(sign[k], from.sun);
    point.minutes = static_cast<uint8_t>(wholeMinutes[k]);
    point.seconds = seconds[k];
    point.degrees = static_cast<uint8_t>(degrees[k]);
    point.navamsaSign = static_cast<uint8_t>(navamsaSign[k]);
    point.navamsaHouse = HouseBetweenSigns(navamsaSign[k], from.navamsaLagna);
    point.nakshatra = static_cast<uint8_t>(nakshatra[k]);
    point.pada = static_cast<uint8_t>(pada[k]);
  }
}

void ComputeFields(SpecialPoint& point, const ReferenceSigns& from) {
  if (from.allSigns && IsCircleLongitude(point.longitude)) {
    ComputeFieldsOfTwoLongitudes(point, point, from);
  } else {
    ComputeFieldsOfAnyLongitude(point, from);
  }
}

// The five upagrahas counted from the Sun: Dhuma, Vyatipata, Parivesha,
// Indrachapa and Upaketu.
void ComputeSunUpagrahas(CTKDoc& doc) {
  const double sun = doc.bodies[kSu].placements[1].longitude;
  SpecialPoint* p = &doc.specialPoints[kFirstSunUpagrahaRecord];
  p[0].longitude = Mod360(sun + 133.333333333);     // Dhuma
  p[1].longitude = Mod360(360.0 - p[0].longitude);  // Vyatipata
  p[2].longitude = Mod360(p[1].longitude + 180.0);  // Parivesha
  p[3].longitude = Mod360(360.0 - p[2].longitude);  // Indrachapa
  p[4].longitude = Mod360(sun - 30.0);              // Upaketu
}

}  // namespace

void ComputeSpecialPointFields(SpecialPoint& point, const CTKDoc& doc) { ComputeFields(point, ReferenceSignsOf(doc)); }

namespace special_points_detail {

void ComputeFieldsOfAllPoints(CTKDoc& doc, bool avx2) {
  const ReferenceSigns from = ReferenceSignsOf(doc);
  auto& points = doc.specialPoints;
  std::size_t r = 0;
  if (avx2 && from.allSigns) {
    for (; r + 3 < points.size(); r += 4) {
      if (!(IsCircleLongitude(points[r].longitude) && IsCircleLongitude(points[r + 1].longitude) &&
            IsCircleLongitude(points[r + 2].longitude) && IsCircleLongitude(points[r + 3].longitude)))
        break;
      ComputeFieldsOfFourLongitudes(&points[r], from);
    }
  }
  for (; r + 1 < points.size(); r += 2) {
    if (from.allSigns && IsCircleLongitude(points[r].longitude) && IsCircleLongitude(points[r + 1].longitude)) {
      ComputeFieldsOfTwoLongitudes(points[r], points[r + 1], from);
    } else {
      ComputeFields(points[r], from);
      ComputeFields(points[r + 1], from);
    }
  }
  for (; r < points.size(); ++r) ComputeFields(points[r], from);
}

}  // namespace special_points_detail

void ComputeSpecialPoints(CTKDoc& doc) {
  for (int r = 0; r < 6; ++r) {
    doc.specialPoints[kFirstSpecialLagnaRecord + r].longitude = doc.bodies[kBL + r].placements[1].longitude;
  }
  ComputeSunUpagrahas(doc);
  // Records 11..14 were written by the special lagnas of the natal moment.
  ComputeSahamaLongitudes(doc);
  special_points_detail::ComputeFieldsOfAllPoints(doc, trig_detail::HasAvx2());
}

}  // namespace tarkon
