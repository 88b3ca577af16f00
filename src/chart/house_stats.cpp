#include "chart/house_stats.h"

#include <array>
#include <cstdint>

namespace tarkon {
namespace {

constexpr int kLastCountedBody = kKe;  // the ten bodies La..Ke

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

// The counts of a house packed one byte each into a word; ten bodies never
// carry a byte into the next.
constexpr int kOccupantsShift = 0, kPlanetsShift = 8, kGrahasShift = 16, kMaleficsShift = 24, kBeneficsShift = 32;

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

// A set of the ten bodies, bit j for body j; and their longitudes two to a
// vector, so that one comparison settles two pairs of bodies.
using Lanes = double __attribute__((vector_size(16)));
using LaneBits = int64_t __attribute__((vector_size(16)));
using BodyMask = unsigned;
constexpr int kLanePairs = (kLastCountedBody + 1) / 2;

// Bit counts of every set of the ten bodies.
constexpr std::array<uint8_t, 1 << (kLastCountedBody + 1)> kBodyCount = [] {
  std::array<uint8_t, 1 << (kLastCountedBody + 1)> t{};
  for (std::size_t m = 1; m < t.size(); ++m) t[m] = static_cast<uint8_t>(t[m >> 1] + (m & 1));
  return t;
}();

// The bodies j (as bits) for which the comparison is true in lane pair k:
// the sign bits of each pair of lanes, two bodies to a pair.
BodyMask MaskOf(const std::array<LaneBits, kLanePairs>& holds) {
  BodyMask bits = 0;
  for (int k = 0; k < kLanePairs; ++k)
    bits |= static_cast<BodyMask>(__builtin_ia32_movmskpd(reinterpret_cast<Lanes>(holds[k]))) << (2 * k);
  return bits;
}

// Each body's rank in its house by increasing longitude, equal longitudes
// (within kSameLongitude) in body order, as a stable sort of the house
// gives it: the bodies strictly below it, and the equal ones before it in
// body order. That count is the stable sort's rank whenever "equal" links
// no body to two others; a body equal to two others (three bodies within a
// hair of one another, which only rounding could tell apart) falls back to
// sorting, so the result stays the one an insertion by longitude gives.
// Returns false when the fallback is needed.
bool RankByCounting(const std::array<int, kCounted>& house, const std::array<double, kCounted>& longitude,
                    std::array<uint8_t, kCounted>& order) {
  std::array<BodyMask, kHouseCount> inHouse{};
  for (int j = kLa; j <= kLastCountedBody; ++j) inHouse[house[j]] |= BodyMask{1} << j;

  std::array<Lanes, kLanePairs> at, lowered;
  for (std::size_t k = 0; k < kLanePairs; ++k) {
    at[k] = Lanes{longitude[2 * k], longitude[2 * k + 1]};
    lowered[k] = at[k] - kSameLongitude;
  }
  BodyMask crowded = 0;
  for (int i = kLa; i <= kLastCountedBody; ++i) {
    const double own = longitude[i], ownLowered = own - kSameLongitude;
    std::array<LaneBits, kLanePairs> below, above;
    for (int k = 0; k < kLanePairs; ++k) {
      below[k] = at[k] < ownLowered;  // bodies j strictly below body i
      above[k] = own < lowered[k];    // bodies j strictly above body i
    }
    const BodyMask self = BodyMask{1} << i, same = inHouse[house[i]] & ~self;
    const BodyMask lower = MaskOf(below) & same, equal = same & ~lower & ~MaskOf(above);
    order[i] = static_cast<uint8_t>(kBodyCount[lower] + kBodyCount[equal & (self - 1)]);
    crowded |= equal & (equal - 1);  // equal to two others or more
  }
  return crowded == 0;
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

void ComputeHouseStats(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;

  // The houses and longitudes of this chart, gathered once: the bodies'
  // placements lie far apart in the record, and every byte written into it
  // could otherwise alias them and force them to be read again.
  std::array<int, kCounted> house{};
  std::array<double, kCounted> longitude{};
  for (int j = kLa; j <= kLastCountedBody; ++j) {
    const VargaPlacement& p = doc.bodies[j].placements[placement];
    house[j] = p.house < kHouseCount ? p.house : p.house % kHouseCount;
    longitude[j] = p.longitude;
  }

  // One pass over the bodies counts them into their houses: each body adds
  // its packed counts (one byte per count) to its house's word.
  std::array<uint64_t, kHouseCount> packed{};
  for (int j = kLa; j <= kLastCountedBody; ++j) packed[house[j]] += kPackedCounts[j];

  // Ranking by comparisons takes no branch that the longitudes decide; the
  // sort is kept for the bodies that stand together in threes.
  std::array<uint8_t, kCounted> order{};
  if (!RankByCounting(house, longitude, order)) RankBySorting(house, longitude, order);

  // The arudha is another computation's field and keeps its value.
  for (int h = 0; h < kHouseCount; ++h) {
    HouseVargaStats& out = doc.houses[h].stats[placement];
    const uint64_t c = packed[h];
    out.occupants = static_cast<uint8_t>(c >> kOccupantsShift);
    out.planets = static_cast<uint8_t>(c >> kPlanetsShift);
    out.grahas = static_cast<uint8_t>(c >> kGrahasShift);
    out.malefics = static_cast<uint8_t>(c >> kMaleficsShift);
    out.benefics = static_cast<uint8_t>(c >> kBeneficsShift);
  }
  for (int j = kLa; j <= kLastCountedBody; ++j) doc.bodies[j].placements[placement].order = order[j];
}

}  // namespace tarkon
