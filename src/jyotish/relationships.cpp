#include "jyotish/relationships.h"

#include <array>

#include "chart/chart_names.h"
#include "jyotish/stored_sign.h"

namespace tarkon {
namespace {

constexpr int kRasiPlacement = 1;
constexpr double kMooltrikonaPoints = 45.0;

// Mooltrikona sign of the planets Sun .. Saturn (index 1..7).
constexpr std::array<int, 8> kMooltrikonaSign = {-1, 4, 1, 0, 5, 8, 6, 10};

// Houses 1..12 from a planet in which another is its temporary friend, as
// bits 1..12: the 2nd, 3rd, 4th, 10th, 11th and 12th.
constexpr unsigned kTemporaryFriendHouses = (1u << 2) | (1u << 3) | (1u << 4) | (1u << 10) | (1u << 11) | (1u << 12);

// The combination rule for any two codes; the table below holds it for the
// codes 0..5 the relations use.
constexpr int CombineRule(int natural, int temporary) {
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

constexpr int kCodeCount = kRelSelf + 1;

constexpr auto kCombined = [] {
  std::array<std::array<uint8_t, kCodeCount>, kCodeCount> t{};
  for (int n = 0; n < kCodeCount; ++n)
    for (int m = 0; m < kCodeCount; ++m) t[n][m] = static_cast<uint8_t>(CombineRule(n, m));
  return t;
}();

// Varga points by combined relation code 0..5.
constexpr std::array<double, kCodeCount> kPointsOfCode = {7.5, 3.75, 15.0, 1.875, 22.5, 30.0};

bool IsCode(int code) { return static_cast<unsigned>(code) < kCodeCount; }

}  // namespace

int NaturalRelation(int k, int i) {
  if (k == i) return kRelSelf;
  // Bodies count from 1 but a relations row starts at 0, hence the i - 1 below; this guard keeps
  // both subscripts in range.
  if (k < kSu || k > kSa || i < kSu || i > kSa) return kRelNeutral;
  return kBodyInfo[k].relations[i - 1];
}

int TemporaryRelation(int signOfK, int signOfI) {
  const int house = (signOfI - signOfK + 24) % 12 + 1;  // below 1 only for signs far out of range
  const bool friendHouse = house >= 1 && ((kTemporaryFriendHouses >> house) & 1u) != 0;
  return friendHouse ? kRelFriend : kRelEnemy;
}

int CombineRelations(int natural, int temporary) {
  return IsCode(natural) && IsCode(temporary) ? kCombined[natural][temporary] : CombineRule(natural, temporary);
}

void ComputePlanetRelationships(CTKDoc& doc) {
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    planet.temporaryRelations[0] = 0;
    planet.combinedRelations[0] = 0;
    for (int i = kSu; i <= kSa; ++i) {
      // The diagonal is set here because TemporaryRelation sees only signs and would call a planet
      // its own enemy.
      const int temporary = i == k ? kRelSelf : TemporaryRelation(planet.sign, doc.bodies[i].sign);
      planet.temporaryRelations[i] = temporary;
      planet.combinedRelations[i] = CombineRelations(NaturalRelation(k, i), temporary);
    }
  }
}

double VargaPointsOf(int code) { return IsCode(code) ? kPointsOfCode[code] : 0.0; }

bool IsMooltrikona(int planet, int sign) { return planet >= kSu && planet <= kSa && kMooltrikonaSign[planet] == sign; }

namespace {

// A planet's combined relation towards the lord of `sign` (5 in its own
// sign). Scorpio and Aquarius are ruled here by Mars and Saturn, the lords
// of the sign table; the nodes own no planet's strength.
int LordCode(const CPlanet& planet, int k, int sign) {
  const int lord = kSignInfo[sign].lord;
  return lord == k ? kRelSelf : planet.combinedRelations[lord];
}

void WriteVargaPoints(VargaPlacement& v, int k, int placement, int sign, uint8_t code, double points) {
  v.lordRelation = code;
  v.relations[0] = code;
  v.vargaPoints = placement == kRasiPlacement && IsMooltrikona(k, sign) ? kMooltrikonaPoints : points;
}

// What a planet earns in each sign 0..11, the same in every chart: worked
// out once per planet when all 25 placements are filled, then looked up.
struct SignStrengths {
  std::array<uint8_t, 12> code;
  std::array<double, 12> points;
};

SignStrengths SignStrengthsOf(const CPlanet& planet, int k) {
  SignStrengths out{};
  for (int sign = 0; sign < 12; ++sign) {
    const int code = LordCode(planet, k, sign);
    out.code[sign] = static_cast<uint8_t>(code);
    out.points[sign] = VargaPointsOf(code);
  }
  return out;
}

}  // namespace

void ComputeVargaPoints(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    VargaPlacement& v = planet.placements[placement];
    const int sign = WrappedSign(v.sign);
    const int code = LordCode(planet, k, sign);
    WriteVargaPoints(v, k, placement, sign, static_cast<uint8_t>(code), VargaPointsOf(code));
  }
}

void ComputeVargaPointsOfAllCharts(CTKDoc& doc) {
  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    const SignStrengths strengths = SignStrengthsOf(planet, k);
    for (int p = 0; p < kPlacementCount; ++p) {
      VargaPlacement& v = planet.placements[p];
      const int sign = WrappedSign(v.sign);
      WriteVargaPoints(v, k, p, sign, strengths.code[sign], strengths.points[sign]);
    }
  }
}

}  // namespace tarkon
