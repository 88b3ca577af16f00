#include "jyotish/ashtakavarga_bindus.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// The AVX2 form writes the same bytes as the SSE2 form, and nothing beside
// the bindus: over every placement of many contributor sign sets (all in one
// sign, crowded, scattered), from records whose other bytes hold a pattern.
TEST(StoreBindus, Avx2FormWritesWhatTheSse2FormWrites) {
  if (!trig_detail::HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
  CTKDoc sse2;
  for (int b = kLa; b <= kKe; ++b)
    for (int p = 0; p < kPlacementCount; ++p) {
      VargaPlacement& v = sse2.bodies[b].placements[p];
      v.longitude = 100.0 + b + p;
      v.relations.fill(0xA5);
      v.bindus.fill(0x5A);
      v.reducedBindus.fill(0xC3);
    }
  CTKDoc avx2 = sse2;

  uint32_t state = 12345;
  for (int round = 0; round < 4000; ++round) {
    const int placement = round % kPlacementCount;
    ContributorSigns signs{};
    for (int c = 0; c < 8; ++c) {
      state = state * 1664525u + 1013904223u;
      // The first rounds put every contributor in one sign, then in two.
      signs[c] = round < 12    ? round
                 : round < 156 ? (c % 2 == 0 ? round % 12 : round / 12 % 12)
                               : static_cast<int>(state >> 8) % 12;
    }
    LaneMask occupied{};
    for (int p = kSu; p <= kSa; ++p) occupied[signs[p]] = -1;

    StoreBindusSse2(sse2, placement, signs, occupied);
    StoreBindusAvx2(avx2, placement, signs, occupied);
    for (int body = kLa; body <= kKe; ++body) {
      for (int p : {placement, (placement + 1) % kPlacementCount}) {
        const VargaPlacement& x = sse2.bodies[body].placements[p];
        const VargaPlacement& y = avx2.bodies[body].placements[p];
        ASSERT_EQ(x.bindus, y.bindus) << "round " << round << " body " << body;
        ASSERT_EQ(x.reducedBindus, y.reducedBindus) << "round " << round << " body " << body;
        ASSERT_EQ(x.relations, y.relations) << "round " << round << " body " << body;
        ASSERT_EQ(x.longitude, y.longitude) << "round " << round << " body " << body;
      }
    }
  }
}

}  // namespace
}  // namespace tarkon
