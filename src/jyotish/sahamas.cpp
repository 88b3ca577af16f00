#include "jyotish/sahamas.h"

#include <immintrin.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "astro/frame.h"
#include "astro/trigonometry.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

// Two differences of longitudes reduced at once, 360·frac(x / 360) in each
// lane exactly as Reduce360 computes it, for quotients below 2^31 in size: the
// floor is the truncation, less one where that went up. The sign of a
// difference is as good as random, so a branch on it would be mispredicted
// half the time; here nothing branches.
using Pair = double __attribute__((vector_size(16)));
using PairMask = int64_t __attribute__((vector_size(16)));
using PairWhole = int32_t __attribute__((vector_size(8)));

Pair Mod360Pair(Pair x) {
  const Pair q = x / 360.0;
  const Pair whole = __builtin_convertvector(__builtin_convertvector(q, PairWhole), Pair);
  const Pair one = {1.0, 1.0};
  const Pair floor = whole - (Pair)((PairMask)(whole > q) & (PairMask)one);
  const Pair f = q - floor + 0.0;  // + 0.0: no negative zero
  return 360.0 * (Pair)((PairMask)(f < 1.0) & (PairMask)f);
}

bool FitsMod360Pair(Pair x) {
  const Pair q = x / 360.0;
  return std::fabs(q[0]) < 2147483648.0 && std::fabs(q[1]) < 2147483648.0;
}

// Mod360Pair in four lanes with AVX2 from the quotients x / 360, the same
// instructions lane by lane.
__attribute__((target("avx2"))) inline __m256d Mod360Four(__m256d q) {
  const __m256d whole = _mm256_cvtepi32_pd(_mm256_cvttpd_epi32(q));
  const __m256d one = _mm256_set1_pd(1.0);
  const __m256d floor = _mm256_sub_pd(whole, _mm256_and_pd(_mm256_cmp_pd(whole, q, _CMP_GT_OQ), one));
  const __m256d f = _mm256_add_pd(_mm256_sub_pd(q, floor), _mm256_setzero_pd());  // + 0.0: no negative zero
  return _mm256_mul_pd(_mm256_set1_pd(360.0), _mm256_and_pd(_mm256_cmp_pd(f, one, _CMP_LT_OQ), f));
}

// a where `pick` holds, else b, without a branch.
double Pick(bool pick, double a, double b) {
  const uint64_t mask = -static_cast<uint64_t>(pick);
  return std::bit_cast<double>((std::bit_cast<uint64_t>(a) & mask) | (std::bit_cast<uint64_t>(b) & ~mask));
}

// A resolved operand: its longitude, and the body it stands for (-1 when it
// is not a body), so a sahama can tell when A and B are one planet.
struct Operand {
  double longitude;
  int body;
};

double NatalLongitude(const CTKDoc& doc, int body) { return doc.bodies[body].placements[1].longitude; }

int SignLord(double longitude) { return kSignInfo[static_cast<int>(longitude / 30.0) % 12].lord; }

// Sun for a day birth, Moon for a night birth.
int Luminary(const CTKDoc& doc) { return doc.natalDayBirth == 1 ? kSu : kMo; }

Operand Resolve(const CTKDoc& doc, const SahamaTerm& term) {
  switch (term.kind) {
    case SahamaTermKind::kBody:
      return {NatalLongitude(doc, term.index) + term.offset, term.offset == 0 ? term.index : -1};
    case SahamaTermKind::kConstant: return {term.offset, -1};
    case SahamaTermKind::kHouseLord: {
      const int lord = doc.houses[(term.index - 1) % kHouseCount].lord;
      return {NatalLongitude(doc, lord), lord};
    }
    case SahamaTermKind::kRecord: return {doc.specialPoints[term.index].longitude, -1};
    case SahamaTermKind::kLuminary: {
      const int body = Luminary(doc);
      return {NatalLongitude(doc, body), body};
    }
    case SahamaTermKind::kLuminaryLord: {
      const int lord = SignLord(NatalLongitude(doc, Luminary(doc)));
      return {NatalLongitude(doc, lord), lord};
    }
  }
  return {0, -1};
}

}  // namespace

namespace {

// The longitude when the three reduced quantities are known: R off the arc
// from Y forward to X puts the sahama one sign on, within the circle.
double SahamaFromReduced(double sahama, double arc, double toR) {
  const double added = sahama + 30.0;
  return Pick(arc < toR, Pick(added >= 360.0, added - 360.0, added), sahama);
}

double SahamaOfAnySize(double X, double Y, double R) {
  double L = Reduce360(R + X - Y);
  if (Reduce360(X - Y) < Reduce360(X - R)) {
    L += 30.0;
    if (L >= 360.0) L -= 360.0;
  }
  return L;
}

}  // namespace

namespace sahamas_detail {

// The three reductions in one register: one division for all three.
__attribute__((target("avx2"))) double SahamaLongitudeAvx2(int dayFlag, double A, double B, double R) {
  const double X = dayFlag == 1 ? A : B;
  const double Y = dayFlag == 1 ? B : A;
  const __m256d x = _mm256_setr_pd(R + X - Y, X - Y, X - R, 0.0);
  const __m256d q = _mm256_div_pd(x, _mm256_set1_pd(360.0));
  const __m256d size = _mm256_andnot_pd(_mm256_set1_pd(-0.0), q);
  if (_mm256_movemask_pd(_mm256_cmp_pd(size, _mm256_set1_pd(2147483648.0), _CMP_LT_OQ)) != 0xF)
    return SahamaOfAnySize(X, Y, R);
  alignas(32) double reduced[4];
  _mm256_store_pd(reduced, Mod360Four(q));
  return SahamaFromReduced(reduced[0], reduced[1], reduced[2]);
}

}  // namespace sahamas_detail

double SahamaLongitude(int dayFlag, double A, double B, double R) {
  // By night the sahama is counted the other way: from A to B.
  const double X = dayFlag == 1 ? A : B;
  const double Y = dayFlag == 1 ? B : A;
  const Pair sahamaAndArc = {R + X - Y, X - Y};
  const Pair toR = {X - R, X - R};
  if (!FitsMod360Pair(sahamaAndArc) || !FitsMod360Pair(toR)) return SahamaOfAnySize(X, Y, R);
  const Pair reduced = Mod360Pair(sahamaAndArc);
  return SahamaFromReduced(reduced[0], reduced[1], Mod360Pair(toR)[0]);
}

namespace {

template <double (*Sahama)(int, double, double, double)>
void ComputeSahamaLongitudesWith(CTKDoc& doc) {
  for (const SahamaRow& row : kSahamaTable) {
    double& longitude = doc.specialPoints[row.record].longitude;
    if (row.flag == SahamaFlag::kValueOf) {
      longitude = Resolve(doc, row.a).longitude;
      continue;
    }
    const Operand a = Resolve(doc, row.a);
    const Operand b = Resolve(doc, row.b);
    if (row.sameBodyRecord >= 0 && a.body >= 0 && a.body == b.body) {
      longitude = doc.specialPoints[row.sameBodyRecord].longitude;
      continue;
    }
    const int dayFlag = row.flag == SahamaFlag::kAlwaysDay ? 1 : doc.natalDayBirth;
    longitude = Sahama(dayFlag, a.longitude, b.longitude, Resolve(doc, row.r).longitude);
  }
}

}  // namespace

void ComputeSahamaLongitudes(CTKDoc& doc) {
  if (trig_detail::HasAvx2()) {
    ComputeSahamaLongitudesWith<sahamas_detail::SahamaLongitudeAvx2>(doc);
  } else {
    ComputeSahamaLongitudesWith<SahamaLongitude>(doc);
  }
}

}  // namespace tarkon
