#include <immintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "jyotish/ashtakavarga_bindus.h"
#include "jyotish/ashtakavarga_tables.h"

namespace tarkon {
namespace {

// Each body's twelve counts sit in one 16-byte row (lanes 12..15 zero), and
// two rows share a 256-bit register: body 2j + 1 (Sun first) in the low
// half, 2j + 2 in the high. Every move below stays within a half, so a rule
// reading a sign's triplicity or its partner of one lord is one in-lane
// shuffle for both bodies.
using Row = std::array<uint8_t, 16>;

// What a contributor in each sign gives each body: 1 in lane s when house
// (s − the contributor's sign) + 1 counted from it gives the body a bindu
// (12 KiB), so a placement's bindus are four additions per contributor.
alignas(32) constexpr auto kBodyRows = [] {
  std::array<std::array<std::array<Row, kAshtakavargaBodyCount>, 12>, kContributorCount> rows{};
  for (int c = 0; c < kContributorCount; ++c)
    for (int from = 0; from < 12; ++from)
      for (int body = 0; body < kAshtakavargaBodyCount; ++body)
        for (int sign = 0; sign < 12; ++sign)
          rows[c][from][body][sign] = HasHouse(kBinduHouses[body][c], (sign - from + 12) % 12 + 1) ? 1 : 0;
  return rows;
}();

// The bindus and the reduced bindus lie back to back in a placement, so one
// body's 24 bytes go out as one 16-byte and one 8-byte store.
static_assert(offsetof(VargaPlacement, reducedBindus) == offsetof(VargaPlacement, bindus) + 12);

__attribute__((target("avx2"))) inline void StoreRow(VargaPlacement& v, __m128i bindus, __m128i reduced) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(v.bindus.data()), _mm_or_si128(bindus, _mm_bslli_si128(reduced, 12)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(v.reducedBindus.data() + 4), _mm_bsrli_si128(reduced, 4));
}

// The trikona and ekadhipatya reductions of two rows of counts below 128:
// the partner sign's lane, the lanes kept as they are (Cancer, Leo, the
// spare lanes and the occupied signs) and the lanes whose partner is occupied.
struct Reduction {
  __m256i partnerOf, kept, partnerOccupied;
};

__attribute__((target("avx2"))) inline __m256i Reduced(__m256i counts, const Reduction& r) {
  const __m256i zero = _mm256_setzero_si256();
  // Trikona: lanes s + 4 and s + 8 of the row are the other two signs of
  // its triplicity (the first three 32-bit words turned round). None empty
  // takes the least from each and one empty (the least 0) keeps the three,
  // so both are the count less the least; two or three empty, which is the
  // middle count 0, clear them.
  const __m256i four = _mm256_shuffle_epi32(counts, _MM_SHUFFLE(3, 0, 2, 1));
  const __m256i eight = _mm256_shuffle_epi32(counts, _MM_SHUFFLE(3, 1, 0, 2));
  const __m256i lowerOfTwo = _mm256_min_epu8(four, eight);
  const __m256i least = _mm256_min_epu8(counts, lowerOfTwo);
  const __m256i middle = _mm256_max_epu8(lowerOfTwo, _mm256_min_epu8(counts, _mm256_max_epu8(four, eight)));
  const __m256i trikona = _mm256_andnot_si256(_mm256_cmpeq_epi8(middle, zero), _mm256_sub_epi8(counts, least));

  // Ekadhipatya: nothing changes when either count is zero (their lesser is)
  // or this sign is occupied; toward an occupied partner this sign keeps the
  // partner's smaller count or loses all; with neither occupied, equal counts
  // both go and unequal ones both become the smaller. Counts stay below 128,
  // so signed byte comparisons order them.
  const __m256i partner = _mm256_shuffle_epi8(trikona, r.partnerOf);
  const __m256i lesser = _mm256_min_epu8(trikona, partner);
  const __m256i keep = _mm256_or_si256(r.kept, _mm256_cmpeq_epi8(lesser, zero));
  const __m256i towardOccupied = _mm256_and_si256(_mm256_cmpgt_epi8(trikona, partner), partner);
  const __m256i bothFree = _mm256_andnot_si256(_mm256_cmpeq_epi8(trikona, partner), lesser);
  const __m256i changed = _mm256_blendv_epi8(bothFree, towardOccupied, r.partnerOccupied);
  return _mm256_blendv_epi8(changed, trikona, keep);
}

__attribute__((target("avx2"))) inline Reduction ReductionFor(LaneMask occupied) {
  // Lane s reads the other sign of its lord (Aries and Scorpio, Taurus and
  // Libra, Gemini and Virgo, Sagittarius and Pisces, Capricorn and
  // Aquarius); Cancer, Leo and the spare lanes read 0 and are kept as they are.
  Reduction r;
  r.partnerOf = _mm256_setr_epi8(7, 6, 5, -128, -128, 2, 1, 0, 11, 10, 9, 8, -128, -128, -128, -128,  //
                                 7, 6, 5, -128, -128, 2, 1, 0, 11, 10, 9, 8, -128, -128, -128, -128);
  const __m256i unpaired = _mm256_setr_epi8(0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1,  //
                                            0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1);
  __m128i occupiedSigns;
  std::memcpy(&occupiedSigns, &occupied, sizeof occupiedSigns);
  const __m256i occupiedRow = _mm256_broadcastsi128_si256(occupiedSigns);
  r.kept = _mm256_or_si256(unpaired, occupiedRow);
  r.partnerOccupied = _mm256_shuffle_epi8(occupiedRow, r.partnerOf);
  return r;
}

__attribute__((target("avx2"))) inline void StoreBindusOfPlacement(CTKDoc& doc, int placement,
                                                                   const ContributorSigns& signs, const Reduction& r) {
  constexpr int kPairs = kAshtakavargaBodyCount / 2;
  __m256i bindus[kPairs];
  for (__m256i& pair : bindus) pair = _mm256_setzero_si256();
  for (int c = 0; c < kContributorCount; ++c) {
    const auto& rows = kBodyRows[c][signs[c]];
    for (int j = 0; j < kPairs; ++j)
      bindus[j] = _mm256_add_epi8(
          bindus[j], _mm256_load_si256(reinterpret_cast<const __m256i*>(rows[2 * static_cast<std::size_t>(j)].data())));
  }

  // The sarvashtakavarga first, so that its reduction overlaps the bodies':
  // the rows of Sun .. Saturn, Rahu's (the high half of the last pair) left
  // out; seven planets' counts stay below 64.
  const __m256i lowHalf = _mm256_setr_epi64x(-1, -1, 0, 0);
  const __m256i sum = _mm256_add_epi8(_mm256_add_epi8(bindus[0], bindus[1]),
                                      _mm256_add_epi8(bindus[2], _mm256_and_si256(bindus[3], lowHalf)));
  const __m128i sav = _mm_add_epi8(_mm256_castsi256_si128(sum), _mm256_extracti128_si256(sum, 1));
  SignLanes savLanes;
  std::memcpy(&savLanes, &sav, sizeof savLanes);
  const SignLanes savModTwelve = ModTwelveLanes(savLanes);
  __m128i lagnaCounts;
  std::memcpy(&lagnaCounts, &savModTwelve, sizeof lagnaCounts);

  const __m256i lagnaReduced = Reduced(_mm256_zextsi128_si256(lagnaCounts), r);
  StoreRow(doc.bodies[kLa].placements[placement], sav, _mm256_castsi256_si128(lagnaReduced));
  for (int j = 0; j < kPairs; ++j) {
    const __m256i reduced = Reduced(bindus[j], r);
    StoreRow(doc.bodies[kSu + 2 * j].placements[placement], _mm256_castsi256_si128(bindus[j]),
             _mm256_castsi256_si128(reduced));
    StoreRow(doc.bodies[kSu + 2 * j + 1].placements[placement], _mm256_extracti128_si256(bindus[j], 1),
             _mm256_extracti128_si256(reduced, 1));
  }
}

}  // namespace

__attribute__((target("avx2"))) void StoreBindusAvx2(CTKDoc& doc, int placement, const ContributorSigns& signs,
                                                     LaneMask occupied) {
  StoreBindusOfPlacement(doc, placement, signs, ReductionFor(occupied));
}

__attribute__((target("avx2"))) void StoreAllBindusAvx2(CTKDoc& doc) {
  for (int placement = 0; placement < kPlacementCount; ++placement) {
    const ContributorSigns signs = ContributorSignsIn(doc, placement);
    StoreBindusOfPlacement(doc, placement, signs, ReductionFor(OccupiedSigns(signs)));
  }
}

}  // namespace tarkon
