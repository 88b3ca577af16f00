// The walk over a term list for two moments (series::AddTerms) in 256-bit
// registers, for processors with AVX2: U and V of both moments in one
// register, (U₁, U₂, V₁, V₂), and each coefficient pair spread to match,
// (c, c, s, s). Every lane runs the operations of the two-lane walk in its
// order (U = cos·cos + (−sin)·sin written as the product less the product,
// the same bits), and no multiply-add is fused.
#include <immintrin.h>

#include "astro/planet_series.h"

namespace tarkon::series {
namespace {

// The cosine part plus the sine part of each moment: (a₁ + b₁, a₂ + b₂) of
// (a₁, a₂, b₁, b₂).
__attribute__((target("avx2"))) DoublePair CosinePlusSine(__m256d v) {
  const __m128d s = _mm_add_pd(_mm256_castpd256_pd128(v), _mm256_extractf128_pd(v, 1));
  DoublePair out;
  _mm_storeu_pd(reinterpret_cast<double*>(&out), s);
  return out;
}

}  // namespace

__attribute__((target("avx2"))) void AddTermsAvx2(std::span<const Term> terms, const MultiplesOfTwo& own,
                                                  const PerturberTables<DoublePair>& perturbers, DoublePair T,
                                                  Accumulators<DoublePair>& acc) {
  const __m256d signOfU = _mm256_setr_pd(-0.0, -0.0, 0.0, 0.0);
  const __m256d TT = _mm256_broadcast_pd(reinterpret_cast<const __m128d*>(&T));
  __m256d uv = _mm256_setr_pd(1.0, 1.0, 0.0, 0.0);
  __m256d dl = _mm256_setzero_pd(), dr = _mm256_setzero_pd(), db = _mm256_setzero_pd();
  for (const Term& term : terms) {
    if (term.t == 0) {
      const MultiplesOfTwo& other = perturbers[term.p];
      const double* co = reinterpret_cast<const double*>(&own.c[term.i + kMaxMultiple]);
      const double* so = reinterpret_cast<const double*>(&own.s[term.i + kMaxMultiple]);
      const __m128d* cp = reinterpret_cast<const __m128d*>(&other.c[term.j + kMaxMultiple]);
      const __m128d* sp = reinterpret_cast<const __m128d*>(&other.s[term.j + kMaxMultiple]);
      const __m256d cs = _mm256_loadu2_m128d(so, co);  // (cos, cos, sin, sin) of the own multiple
      const __m256d sc = _mm256_loadu2_m128d(co, so);  // (sin, sin, cos, cos)
      const __m256d first = _mm256_mul_pd(cs, _mm256_broadcast_pd(cp));
      const __m256d second = _mm256_xor_pd(_mm256_mul_pd(sc, _mm256_broadcast_pd(sp)), signOfU);
      uv = _mm256_add_pd(first, second);
    } else {
      uv = _mm256_mul_pd(uv, TT);
    }
    const __m256d lr = _mm256_loadu_pd(&term.dlc);  // dlc, dls, drc, drs
    const __m256d b = _mm256_castpd128_pd256(_mm_loadu_pd(&term.dbc));
    dl = _mm256_add_pd(dl, _mm256_mul_pd(_mm256_permute4x64_pd(lr, 0x50), uv));
    dr = _mm256_add_pd(dr, _mm256_mul_pd(_mm256_permute4x64_pd(lr, 0xfa), uv));
    db = _mm256_add_pd(db, _mm256_mul_pd(_mm256_permute4x64_pd(b, 0x50), uv));
  }
  acc.dl += CosinePlusSine(dl);
  acc.dr += CosinePlusSine(dr);
  acc.db += CosinePlusSine(db);
}

}  // namespace tarkon::series
