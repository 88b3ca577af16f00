#include "chart/house_stats.h"

#include <emmintrin.h>

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace tarkon {
namespace {

constexpr int kLastCountedBody = kChartBodyCount - 1;  // the ten bodies La..Ke

// Longitudes closer than this (degrees) are one and the same point reached
// by two roads of arithmetic. Rahu and Ketu stand exactly opposite, so in
// the D-2, D-5, D-6, D-8, D-16, D-20, D-24, D-30, D-40 and D-45 of every
// chart they share sign and degree, and their computed longitudes differ
// only by rounding (up to about 1e-11°); the last bits must not decide which
// of them comes first in the house.
constexpr double kSameLongitude = 1e-9;

constexpr bool IsNaturalMalefic(int body) {
  return body == kSu || body == kMa || body == kSa || body == kRa || body == kKe;
}
constexpr bool IsNaturalBenefic(int body) { return body == kMo || body == kMe || body == kJu || body == kVe; }

// The counts of a house packed one byte each into a word, in the order and
// at the places the record keeps them (the arudha last); ten bodies never
// carry a byte into the next.
constexpr int kOccupantsShift = 0, kPlanetsShift = 8, kGrahasShift = 16, kMaleficsShift = 24, kBeneficsShift = 32,
              kArudhaShift = 40;
static_assert(std::endian::native == std::endian::little && sizeof(HouseVargaStats) == 6 &&
                  offsetof(HouseVargaStats, occupants) == kOccupantsShift / 8 &&
                  offsetof(HouseVargaStats, planets) == kPlanetsShift / 8 &&
                  offsetof(HouseVargaStats, grahas) == kGrahasShift / 8 &&
                  offsetof(HouseVargaStats, malefics) == kMaleficsShift / 8 &&
                  offsetof(HouseVargaStats, benefics) == kBeneficsShift / 8 &&
                  offsetof(HouseVargaStats, arudha) == kArudhaShift / 8,
              "the packed counts are the record's bytes of a house");

constexpr uint64_t PackedCounts(int body) {
  uint64_t c = uint64_t{1} << kOccupantsShift;
  if (body >= kSu && body <= kSa) c += uint64_t{1} << kPlanetsShift;
  if (body >= kSu && body <= kKe) c += uint64_t{1} << kGrahasShift;
  if (IsNaturalMalefic(body)) c += uint64_t{1} << kMaleficsShift;
  if (IsNaturalBenefic(body)) c += uint64_t{1} << kBeneficsShift;
  return c;
}

constexpr std::array<uint64_t, kLastCountedBody + 1> kPackedCounts = [] {
  std::array<uint64_t, kLastCountedBody + 1> t{};
  for (int j = kLa; j <= kLastCountedBody; ++j) t[j] = PackedCounts(j);
  return t;
}();

constexpr int kCounted = kLastCountedBody + 1;

using BodyMask = unsigned;

// The packed counts of every set of the ten bodies.
constexpr auto kPackedCountsOfSet = [] {
  std::array<uint64_t, 1 << kCounted> t{};
  for (std::size_t m = 1; m < t.size(); ++m) {
    const int lowest = __builtin_ctz(static_cast<unsigned>(m));
    t[m] = t[m & (m - 1)] + kPackedCounts[lowest];
  }
  return t;
}();

// For each body the set of the bodies in its house, itself included: the
// ten houses side by side in a vector, each compared with all of them at
// once.
std::array<BodyMask, kCounted> SameHouseSets(const std::array<uint8_t, kCounted>& house) {
  // The vector is put together in registers (eight houses, then the last
  // two): one wide read of bytes just stored one by one would wait for all
  // of them. Lanes past the ten hold a house no body has.
  uint16_t lastTwo;
  std::memcpy(&lastTwo, house.data() + 8, sizeof lastTwo);
  __m128i all = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(house.data()));
  all = _mm_insert_epi16(all, lastTwo, 4);
  all = _mm_or_si128(all, _mm_set_epi8(-1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  std::array<BodyMask, kCounted> same{};
  for (int i = kLa; i <= kLastCountedBody; ++i)
    same[i] = static_cast<BodyMask>(_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(static_cast<char>(house[i])))));
  return same;
}

// Each body's rank in its house by increasing longitude, equal longitudes
// (within kSameLongitude) in body order, as a stable sort of the house
// gives it: the bodies strictly below it, and the equal ones before it in
// body order. Only bodies sharing a house are compared, each such pair once
// (ten bodies in twelve houses make four or five pairs a chart): the lower
// of the two gains nothing, the higher one rank, and of an equal pair the
// later body in body order. That count is the stable sort's rank whenever
// "equal" links no body to two others; a body equal to two others (three
// bodies within a hair of one another, which only rounding could tell
// apart) falls back to sorting, so the result stays the one an insertion by
// longitude gives. Returns false when the fallback is needed.
bool RankByPairs(const std::array<BodyMask, kCounted>& sameHouse, const std::array<double, kCounted>& longitude,
                 std::array<uint8_t, kCounted>& order) {
  // The ranks and the counts of equal bodies are kept four bits a body in
  // one word each (neither exceeds nine), in registers rather than in memory
  // that each pair would add to in turn.
  uint64_t ranks = 0, equals = 0;
  for (int i = kLa; i < kLastCountedBody; ++i) {
    const double own = longitude[i];
    // The bodies after body i in body order that share its house.
    for (BodyMask later = sameHouse[i] & ~((BodyMask{2} << i) - 1); later != 0; later &= later - 1) {
      const int j = __builtin_ctz(later);
      const bool jBelow = longitude[j] < own - kSameLongitude;
      const bool iBelow = own < longitude[j] - kSameLongitude;
      const uint64_t equal = !jBelow && !iBelow ? 1 : 0;
      ranks += uint64_t{1} << (4 * (jBelow ? i : j));
      equals += equal << (4 * i) | equal << (4 * j);
    }
  }
  for (int j = kLa; j <= kLastCountedBody; ++j) order[j] = static_cast<uint8_t>(ranks >> (4 * j) & 0xf);
  // A body equal to two others has a count with more than its lowest bit.
  return (equals & 0xeeeeeeeeeeeeeeeeULL) == 0;
}

// The same ranks by a stable insertion by longitude within each house.
void RankBySorting(const std::array<int, kCounted>& house, const std::array<double, kCounted>& longitude,
                   std::array<uint8_t, kCounted>& order) {
  // The bodies grouped by house, in body order within a house (a counting
  // sort), then each house's occupants ranked by a stable insertion by
  // longitude, equal longitudes staying in body order.
  std::array<int, kHouseCount> count{};
  for (int j = kLa; j <= kLastCountedBody; ++j) ++count[house[j]];
  std::array<int, kHouseCount> start{};
  for (int h = 0, first = 0; h < kHouseCount; ++h) {
    start[h] = first;
    first += count[h];
  }
  std::array<int, kCounted> grouped;
  std::array<int, kHouseCount> next = start;
  for (int j = kLa; j <= kLastCountedBody; ++j) grouped[next[house[j]]++] = j;
  for (int h = 0; h < kHouseCount; ++h) {
    int* in = grouped.data() + start[h];
    const int n = next[h] - start[h];
    for (int k = 1; k < n; ++k) {
      const int body = in[k];
      int m = k;
      while (m > 0 && longitude[body] < longitude[in[m - 1]] - kSameLongitude) {
        in[m] = in[m - 1];
        --m;
      }
      in[m] = body;
    }
  }
  for (int k = 0; k < kCounted; ++k) {
    const int body = grouped[k];
    order[body] = static_cast<uint8_t>(k - start[house[body]]);
  }
}

}  // namespace

ChartHouseStats HouseStatsOfChart(const ChartBodies& bodies) {
  std::array<int, kCounted> house{};
  for (int j = kLa; j <= kLastCountedBody; ++j) house[j] = bodies.house[j];
  const std::array<BodyMask, kCounted> sameHouse = SameHouseSets(bodies.house);

  // Each body writes its house's counts, those of the set it shares the
  // house with: the bodies of one house all write the same word, so no
  // house waits for the count of the body before.
  ChartHouseStats out;
  for (int j = kLa; j <= kLastCountedBody; ++j) out.packed[house[j]] = kPackedCountsOfSet[sameHouse[j]];

  // Ranking by comparisons takes no branch that the longitudes decide; the
  // sort is kept for the bodies that stand together in threes.
  if (!RankByPairs(sameHouse, bodies.longitude, out.order)) RankBySorting(house, bodies.longitude, out.order);
  return out;
}

static_assert(std::is_trivially_copyable_v<HouseVargaStats> && sizeof(HouseVargaStats) == 6,
              "a house's counts and arudha are six bytes, written as the low bytes of one word");

void StoreChartHouseStats(CTKDoc& doc, int placement, const ChartHouseStats& stats,
                          const std::array<uint8_t, kHouseCount>& arudhas) {
  // Each house's six bytes go into the record as one word made in registers.
  for (int h = 0; h < kHouseCount; ++h) {
    const uint64_t word = stats.packed[h] | uint64_t{arudhas[h]} << kArudhaShift;
    std::memcpy(static_cast<void*>(&doc.houses[h].stats[placement]), &word, sizeof(HouseVargaStats));
  }
  for (int j = kLa; j <= kLastCountedBody; ++j) doc.bodies[j].placements[placement].order = stats.order[j];
}

void ComputeHouseStats(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  // The arudha is another computation's field and keeps its value.
  std::array<uint8_t, kHouseCount> arudhas{};
  for (int h = 0; h < kHouseCount; ++h) arudhas[h] = doc.houses[h].stats[placement].arudha;
  StoreChartHouseStats(doc, placement, HouseStatsOfChart(GatherChartBodies(doc, placement)), arudhas);
}

}  // namespace tarkon
