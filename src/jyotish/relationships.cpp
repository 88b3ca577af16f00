#include "jyotish/relationships.h"

#include <array>

#include "chart/chart_names.h"

namespace tarkon {
namespace {

constexpr int kRasiPlacement = 1;
constexpr double kMooltrikonaPoints = 45.0;

// Mooltrikona sign of the planets Sun .. Saturn (index 1..7).
constexpr std::array<int, 8> kMooltrikonaSign = {-1, 4, 1, 0, 5, 8, 6, 10};

}  // namespace

int NaturalRelation(int k, int i) {
  if (k == i) return kRelSelf;
  if (k < kSu || k > kSa || i < kSu || i > kSa) return kRelNeutral;
  return kBodyInfo[k].relations[i - 1];
}

int TemporaryRelation(int signOfK, int signOfI) {
  const int house = (signOfI - signOfK + 24) % 12 + 1;
  switch (house) {
    case 2:
    case 3:
    case 4:
    case 10:
    case 11:
    case 12: return kRelFriend;
    default: return kRelEnemy;
  }
}

int CombineRelations(int natural, int temporary) {
  if (natural == kRelSelf || temporary == kRelSelf) return kRelSelf;
  if (temporary == kRelFriend) {
    if (natural == kRelFriend) return kRelGreatFriend;
    if (natural == kRelEnemy) return kRelNeutral;
    return kRelFriend;
  }
  if (natural == kRelFriend) return kRelNeutral;
  if (natural == kRelEnemy) return kRelGreatEnemy;
  return kRelEnemy;
}

void ComputePlanetRelationships(CTKDoc& doc) {
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    planet.temporaryRelations[0] = 0;
    planet.combinedRelations[0] = 0;
    for (int i = kSu; i <= kSa; ++i) {
      const int temporary = i == k ? kRelSelf : TemporaryRelation(planet.sign, doc.bodies[i].sign);
      planet.temporaryRelations[i] = temporary;
      planet.combinedRelations[i] = CombineRelations(NaturalRelation(k, i), temporary);
    }
  }
}

double VargaPointsOf(int code) {
  switch (code) {
    case kRelSelf: return 30.0;
    case kRelGreatFriend: return 22.5;
    case kRelFriend: return 15.0;
    case kRelNeutral: return 7.5;
    case kRelEnemy: return 3.75;
    case kRelGreatEnemy: return 1.875;
    default: return 0.0;
  }
}

bool IsMooltrikona(int planet, int sign) { return planet >= kSu && planet <= kSa && kMooltrikonaSign[planet] == sign; }

void ComputeVargaPoints(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    VargaPlacement& v = planet.placements[placement];
    // Scorpio and Aquarius are ruled here by Mars and Saturn, the lords of
    // the sign table; the nodes own no planet's strength.
    const int sign = WrapIndex(v.sign, 12);
    const int lord = kSignInfo[sign].lord;
    const int code = lord == k ? kRelSelf : planet.combinedRelations[lord];
    v.lordRelation = static_cast<uint8_t>(code);
    v.relations[0] = static_cast<uint8_t>(code);
    v.vargaPoints = VargaPointsOf(code);
    if (placement == kRasiPlacement && IsMooltrikona(k, sign)) v.vargaPoints = kMooltrikonaPoints;
  }
}

}  // namespace tarkon
