#include "chart/chara_karakas.h"

#include <array>

#include "chart/sign_degrees.h"

namespace tarkon {

void ComputeCharaKarakas(CTKDoc& doc) {
  constexpr int kRanked = 8;  // Su, Mo, Ma, Me, Ju, Ve, Sa, Ra
  constexpr int kNoKaraka = 8;

  std::array<double, kBodyCount> degrees{};
  std::array<int, kRanked> bodies{};
  for (int r = 0; r < kRanked; ++r) {
    const int b = kSu + r;
    bodies[r] = b;
    const double d = DegreesInSign(doc.bodies[b].placements[1].longitude);
    degrees[b] = b == kRa ? 30.0 - d : d;
  }
  // Insertion, largest first: a body moves up only past smaller degrees, so
  // equal degrees keep body order (eight bodies: no sort buffer needed).
  for (int r = 1; r < kRanked; ++r) {
    const int body = bodies[r];
    int at = r;
    for (; at > 0 && degrees[body] > degrees[bodies[at - 1]]; --at) bodies[at] = bodies[at - 1];
    bodies[at] = body;
  }

  for (int r = 0; r < kRanked; ++r) {
    doc.charaKarakas[r] = bodies[r];
    doc.bodies[bodies[r]].karakaRank = r;
  }
  doc.bodies[kLa].karakaRank = kNoKaraka;
  doc.bodies[kKe].karakaRank = kNoKaraka;
}

}  // namespace tarkon
