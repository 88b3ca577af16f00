#include "chart/house_stats.h"

#include <array>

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

bool IsNaturalMalefic(int body) { return body == kSu || body == kMa || body == kSa || body == kRa || body == kKe; }
bool IsNaturalBenefic(int body) { return body == kMo || body == kMe || body == kJu || body == kVe; }

}  // namespace

void ComputeHouseStats(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;

  for (CHome& home : doc.houses) {
    HouseVargaStats& s = home.stats[placement];
    s.occupants = s.planets = s.grahas = s.malefics = s.benefics = 0;
  }

  const auto longitude = [&](int body) { return doc.bodies[body].placements[placement].longitude; };

  // One pass over the bodies in body order files each into its house.
  std::array<std::array<int, kLastCountedBody + 1>, kHouseCount> occupants{};
  std::array<int, kHouseCount> count{};
  for (int j = kLa; j <= kLastCountedBody; ++j) {
    const int h = doc.bodies[j].placements[placement].house % kHouseCount;
    HouseVargaStats& s = doc.houses[h].stats[placement];
    occupants[h][count[h]++] = j;
    if (j >= kSu && j <= kSa) ++s.planets;
    if (j >= kSu && j <= kKe) ++s.grahas;
    if (IsNaturalMalefic(j)) ++s.malefics;
    if (IsNaturalBenefic(j)) ++s.benefics;
  }

  for (int h = 0; h < kHouseCount; ++h) {
    auto& in = occupants[h];
    const int n = count[h];
    doc.houses[h].stats[placement].occupants = static_cast<uint8_t>(n);
    // The occupants came in body order; a stable insertion by longitude
    // ranks them, equal longitudes staying in body order.
    for (int k = 1; k < n; ++k) {
      const int body = in[k];
      int m = k;
      while (m > 0 && longitude(body) < longitude(in[m - 1]) - kSameLongitude) {
        in[m] = in[m - 1];
        --m;
      }
      in[m] = body;
    }
    for (int rank = 0; rank < n; ++rank)
      doc.bodies[in[rank]].placements[placement].order = static_cast<uint8_t>(rank);
  }
}

}  // namespace tarkon
