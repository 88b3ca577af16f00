/*
 * Ranks the eight bodies from Su to Ra by their degrees within a sign and stores the result both
 * ways, rank to body and body to rank.
 */
#include "chart/chara_karakas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tarkon {

void ComputeCharaKarakas(CTKDoc& doc) {
  constexpr int kRanked = 8;  // Su, Mo, Ma, Me, Ju, Ve, Sa, Ra
  constexpr int kNoKaraka = 8;

  std::array<double, kBodyCount> degrees{};
  std::array<int, kRanked> bodies{};
  for (int r = 0; r < kRanked; ++r) {
    const int b = kSu + r;
    bodies[r] = b;
    const double d = std::fmod(doc.bodies[b].placements[1].longitude, 30.0);
    // A Ra longitude of 95 gives d = 5 and so 25.
    degrees[b] = b == kRa ? 30.0 - d : d;
  }
  std::stable_sort(bodies.begin(), bodies.end(), [&](int a, int b) { return degrees[a] > degrees[b]; });

  for (int r = 0; r < kRanked; ++r) {
    doc.charaKarakas[r] = bodies[r];
    doc.bodies[bodies[r]].karakaRank = r;
  }
  doc.bodies[kLa].karakaRank = kNoKaraka;
  doc.bodies[kKe].karakaRank = kNoKaraka;
}

}  // namespace tarkon
