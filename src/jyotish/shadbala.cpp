#include "jyotish/shadbala.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_names.h"
#include "chart/sign_degrees.h"
#include "jyotish/relationships.h"

namespace tarkon {
namespace {

constexpr int kNavamsaPlacement = 9;

// Cusps of the four angles in the house records.
constexpr int kAscendantHouse = 0, kIcHouse = 3, kDescendantHouse = 6, kMcHouse = 9;

// House holding the angle where each planet Sun .. Saturn is weakest.
constexpr std::array<int, 8> kDigWeakestAngle = {
    0, kIcHouse, kMcHouse, kIcHouse, kDescendantHouse, kDescendantHouse, kMcHouse, kAscendantHouse};

// Third of the sign (0, 1, 2) in which each planet earns drekkana bala.
constexpr std::array<int, 8> kDrekkanaThird = {-1, 0, 2, 0, 1, 0, 2, 1};

bool PrefersEvenSigns(int planet) { return planet == kMo || planet == kVe; }

bool IsPlanet(int body) { return body >= kSu && body <= kSa; }

}  // namespace

double ArcDistance(double a, double b) {
  double d = std::fabs(a - b);
  if (!(d < 360.0)) d = std::fmod(d, 360.0);  // below a circle the remainder is d itself
  // 360 − d is below d exactly when d > 180 (the difference is exact there),
  // and a NaN stays: the same as the choice, without a branch on a random side.
  return std::min(d, 360.0 - d);
}

double UchchaBala(int planet, double longitude) {
  if (!IsPlanet(planet)) return 0;
  // The Sun at 10 degrees lies 180 from its point at 190 and earns the full 60.
  return ArcDistance(longitude, kDebilitationPoint[planet]) / 3.0;
}

double OjaYugmaBala(int planet, int rasiSign, int navamsaSign) {
  // Even sign indices (Aries, Gemini, ...) are the odd-numbered signs.
  const bool wantOdd = !PrefersEvenSigns(planet);
  // Twelve is even, so a sign's parity survives wrapping it; 15 per match,
  // counted rather than branched on.
  int matches = 0;
  for (int sign : {rasiSign, navamsaSign}) {
    const bool odd = (sign & 1) == 0;
    matches += odd == wantOdd ? 1 : 0;
  }
  return 15.0 * matches;
}

double KendradiBala(int house) {
  // Angles, succedent and cadent houses in turn.
  constexpr std::array<double, 3> kByKind = {60.0, 30.0, 15.0};
  return kByKind[WrapIndex(house, 12) % 3];
}

double DrekkanaBala(int planet, double longitude) {
  if (!IsPlanet(planet)) return 0;
  double inSign = DegreesInSign(longitude);
  if (inSign < 0) inSign += 30.0;
  const int third = static_cast<int>(inSign / 10.0);
  return 15.0 * (third == kDrekkanaThird[planet] ? 1 : 0);
}

double DigBala(int planet, double longitude, const CTKDoc& doc) {
  if (!IsPlanet(planet)) return 0;
  return ArcDistance(longitude, doc.houses[kDigWeakestAngle[planet]].cusp) / 3.0;
}

void ComputeShadbala(CTKDoc& doc) {
  ComputePlanetRelationships(doc);
  ComputeVargaPointsOfAllCharts(doc);

  for (int k = kSu; k <= kSa; ++k) {
    CPlanet& planet = doc.bodies[k];
    // Built in registers and stored whole: clearing the record's copy first
    // would be a string store, slow to start for a few dozen bytes.
    StrengthComponents st{};

    st.uchcha = UchchaBala(k, planet.sidereal);
    for (int s : kSaptavargaPlacements) st.saptavargaja += planet.placements[s].vargaPoints;
    st.ojaYugma = OjaYugmaBala(k, planet.sign, planet.placements[kNavamsaPlacement].sign);
    st.kendradi = KendradiBala(planet.house);
    st.drekkana = DrekkanaBala(k, planet.sidereal);
    st.sthana = st.uchcha + st.saptavargaja + st.ojaYugma + st.kendradi + st.drekkana;

    st.dig = DigBala(k, planet.sidereal, doc);

    // The nine parts of temporal strength are not computed and stay 0.
    st.kala = st.nathonnatha + st.paksha + st.tribhaga + st.abda + st.masa + st.vara + st.hora + st.ayana + st.yuddha;
    st.naisargika = kNaisargikaBala[k];
    st.total = st.sthana + st.dig + st.kala + st.cheshta + st.naisargika + st.drik;
    planet.strength = st;
  }
}

}  // namespace tarkon
