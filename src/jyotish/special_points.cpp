#include "jyotish/special_points.h"

#include <immintrin.h>

#include <array>
#include <cstddef>
#include <cstdint>

#include "astro/floor.h"
#include "astro/frame.h"
#include "astro/trigonometry.h"
#include "jyotish/sahamas.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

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
// The ten byte fields of a point lie side by side, so each point's go out
// in one 16-byte store, the padding after them written as zeros.
static_assert(offsetof(SpecialPoint, house) == offsetof(SpecialPoint, sign) + 1 &&
              offsetof(SpecialPoint, degrees) == offsetof(SpecialPoint, sign) + 2 &&
              offsetof(SpecialPoint, minutes) == offsetof(SpecialPoint, sign) + 3 &&
              offsetof(SpecialPoint, houseFromMoon) == offsetof(SpecialPoint, sign) + 4 &&
              offsetof(SpecialPoint, houseFromSun) == offsetof(SpecialPoint, sign) + 5 &&
              offsetof(SpecialPoint, navamsaSign) == offsetof(SpecialPoint, sign) + 6 &&
              offsetof(SpecialPoint, navamsaHouse) == offsetof(SpecialPoint, sign) + 7 &&
              offsetof(SpecialPoint, nakshatra) == offsetof(SpecialPoint, sign) + 8 &&
              offsetof(SpecialPoint, pada) == offsetof(SpecialPoint, sign) + 9 &&
              sizeof(SpecialPoint) >= offsetof(SpecialPoint, sign) + 16);

__attribute__((target("avx2"))) inline __m256d FracFour(__m256d x) {
  return _mm256_sub_pd(x, _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(x)));
}

// HouseBetweenSigns lane by lane: the difference −11..12 turned into 0..11.
__attribute__((target("avx2"))) inline __m128i HousesFrom(__m128i signs, int fromSign) {
  const __m128i twelve = _mm_set1_epi32(12);
  __m128i d = _mm_sub_epi32(signs, _mm_set1_epi32(fromSign));
  d = _mm_add_epi32(d, _mm_and_si128(_mm_srai_epi32(d, 31), twelve));
  return _mm_sub_epi32(d, _mm_and_si128(_mm_cmpgt_epi32(d, _mm_set1_epi32(11)), twelve));
}

// Four fields of four points (each below 256) as bytes, point by point:
// point k's four bytes in 32-bit word k.
__attribute__((target("avx2"))) inline __m128i PointMajorBytes(__m128i a, __m128i b, __m128i c, __m128i d) {
  const __m128i fieldMajor = _mm_packus_epi16(_mm_packus_epi32(a, b), _mm_packus_epi32(c, d));
  return _mm_shuffle_epi8(fieldMajor, _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15));
}

__attribute__((target("avx2"))) void ComputeFieldsOfFourLongitudes(SpecialPoint* points, const ReferenceSigns& from) {
  const __m256d L = _mm256_setr_pd(points[0].longitude, points[1].longitude, points[2].longitude, points[3].longitude);
  const __m256d inSigns = _mm256_div_pd(L, _mm256_set1_pd(30.0));
  const __m256d minutes = _mm256_mul_pd(FracFour(L), _mm256_set1_pd(60.0));
  const __m256d inNakshatras = _mm256_mul_pd(L, _mm256_set1_pd(0.075));
  const __m256d navamsas = _mm256_div_pd(
      _mm256_mul_pd(FracFour(_mm256_div_pd(L, _mm256_set1_pd(40.0))), _mm256_set1_pd(360.0)), _mm256_set1_pd(30.0));
  const __m256d seconds = _mm256_mul_pd(FracFour(minutes), _mm256_set1_pd(60.0));
  const __m128i sign = _mm256_cvttpd_epi32(inSigns);
  const __m128i wholeMinutes = _mm256_cvttpd_epi32(minutes);
  const __m128i degrees = _mm256_cvttpd_epi32(_mm256_mul_pd(FracFour(inSigns), _mm256_set1_pd(30.0)));
  const __m128i navamsaSign = _mm256_cvttpd_epi32(navamsas);
  const __m128i nakshatra = _mm256_cvttpd_epi32(inNakshatras);
  const __m128i pada = _mm256_cvttpd_epi32(_mm256_mul_pd(FracFour(inNakshatras), _mm256_set1_pd(4.0)));

  // Fields in their order in the record: sign, house, degrees, minutes;
  // houses from the Moon and the Sun, navamsa sign and house; nakshatra, pada.
  const __m128i first = PointMajorBytes(sign, HousesFrom(sign, from.lagna), degrees, wholeMinutes);
  const __m128i second = PointMajorBytes(HousesFrom(sign, from.moon), HousesFrom(sign, from.sun), navamsaSign,
                                         HousesFrom(navamsaSign, from.navamsaLagna));
  const __m128i zero = _mm_setzero_si128();
  const __m128i third = PointMajorBytes(nakshatra, pada, zero, zero);
  const __m128i firstTwoLow = _mm_unpacklo_epi32(first, second), firstTwoHigh = _mm_unpackhi_epi32(first, second);
  const __m128i thirdLow = _mm_unpacklo_epi32(third, zero), thirdHigh = _mm_unpackhi_epi32(third, zero);
  const __m128i rows[4] = {_mm_unpacklo_epi64(firstTwoLow, thirdLow), _mm_unpackhi_epi64(firstTwoLow, thirdLow),
                           _mm_unpacklo_epi64(firstTwoHigh, thirdHigh), _mm_unpackhi_epi64(firstTwoHigh, thirdHigh)};
  alignas(32) double secondsOf[4];
  _mm256_store_pd(secondsOf, seconds);
  for (int k = 0; k < 4; ++k) {
    points[k].seconds = secondsOf[k];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&points[k].sign), rows[k]);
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
  p[0].longitude = Reduce360(sun + 133.333333333);     // Dhuma
  p[1].longitude = Reduce360(360.0 - p[0].longitude);  // Vyatipata
  p[2].longitude = Reduce360(p[1].longitude + 180.0);  // Parivesha
  p[3].longitude = Reduce360(360.0 - p[2].longitude);  // Indrachapa
  p[4].longitude = Reduce360(sun - 30.0);              // Upaketu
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
