// The four-lane sine, cosine and arc tangent: two pairs of angles in one
// pass. The same kernels are compiled twice, for every x86-64 processor and
// for those with AVX2 (256-bit registers; no fused multiply-add, which would
// change the bits), and trigonometry.cpp picks one at run time. A lane's
// operations are those of the pair form in either case.
// Four-lane vectors pass only between always-inlined functions, never
// across a call, so the ABI note on them does not apply.
#pragma GCC diagnostic ignored "-Wpsabi"

#include "astro/trigonometry.h"
#include "astro/trigonometry_kernels.h"

namespace tarkon::trig_detail {
namespace {

[[gnu::always_inline]] inline DoubleQuad Join(DoublePair a, DoublePair b) {
  return __builtin_shufflevector(a, b, 0, 1, 2, 3);
}
[[gnu::always_inline]] inline DoublePair Low(DoubleQuad q) { return __builtin_shufflevector(q, q, 0, 1); }
[[gnu::always_inline]] inline DoublePair High(DoubleQuad q) { return __builtin_shufflevector(q, q, 2, 3); }

[[gnu::always_inline]] inline void SinCosFour(DoublePair a, DoublePair b, SineCosinePair& first,
                                              SineCosinePair& second) {
  const DoubleQuad x = Join(a, b);
  const MaskOf<DoubleQuad> large = AbsOf(x) >= kReducibleLimit;
  if (__builtin_expect((large[0] | large[1] | large[2] | large[3]) != 0, 0)) {
    // Such a pair takes the pair form's way beyond the reduction.
    first = SinCos(a);
    second = SinCos(b);
    return;
  }
  DoubleQuad s, c;
  SinCosReducible(x, s, c);
  first = {Low(s), Low(c)};
  second = {High(s), High(c)};
}

[[gnu::always_inline]] inline void Atan2Four(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb,
                                             DoublePair& first, DoublePair& second) {
  const DoubleQuad angle = Atan2Kernel(Join(ya, yb), Join(xa, xb));
  first = Low(angle);
  second = High(angle);
}

}  // namespace

void SinCosFourPortable(DoublePair a, DoublePair b, SineCosinePair& first, SineCosinePair& second) {
  SinCosFour(a, b, first, second);
}

__attribute__((target("avx2"))) void SinCosFourAvx2(DoublePair a, DoublePair b, SineCosinePair& first,
                                                    SineCosinePair& second) {
  SinCosFour(a, b, first, second);
}

void Atan2FourPortable(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb, DoublePair& first,
                       DoublePair& second) {
  Atan2Four(ya, xa, yb, xb, first, second);
}

__attribute__((target("avx2"))) void Atan2FourAvx2(DoublePair ya, DoublePair xa, DoublePair yb, DoublePair xb,
                                                   DoublePair& first, DoublePair& second) {
  Atan2Four(ya, xa, yb, xb, first, second);
}

}  // namespace tarkon::trig_detail
