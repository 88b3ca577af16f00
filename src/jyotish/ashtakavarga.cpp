#include "jyotish/ashtakavarga.h"

#include <algorithm>
#include <cmath>

#include "jyotish/ashtakavarga_tables.h"

namespace tarkon {
namespace {

constexpr int kRasiPlacement = 1;
constexpr int kDrekkanaPlacement = 3;
constexpr int kNavamsaPlacement = 9;

// Stored signs are wrapped, so a record read from outside never indexes past a table.
int SignIn(const CTKDoc& doc, int body, int placement) { return doc.bodies[body].placements[placement].sign % 12; }

// Angular distance 0..180 between two longitudes.
double Separation(double a, double b) {
  double d = std::fabs(std::fmod(a - b, 360.0));
  return d > 180.0 ? 360.0 - d : d;
}

bool OwnSign(int body, int sign) {
  return sign == kBodyInfo[body].ownSign || sign == kBodyInfo[body].secondOwnSign;
}

bool IsBenefic(int body) { return kBodyInfo[body].nature == 2; }

// The lord of the sign a planet stands in regards it as a natural enemy.
bool InEnemySign(int planet, int sign) {
  const int lord = kSignInfo[sign].lord;
  return kBodyInfo[lord].relations[planet - 1] == kRelationEnemy;
}

// The share of a planet's years lost in houses 7..12: the closer to the
// twelfth, the more; benefics lose half of what malefics lose.
double HouseLoss(int planet, int house) {
  if (house < 6) return 0.0;
  return (IsBenefic(planet) ? 0.5 : 1.0) / (12 - house);
}

bool WithinLongevityOrb(const CTKDoc& doc, int planet) {
  const double sun = doc.bodies[kSu].placements[kRasiPlacement].longitude;
  const double lon = doc.bodies[planet].placements[kRasiPlacement].longitude;
  return Separation(lon, sun) < kLongevityCombustionOrbs[planet];
}

double AmsayuTerm(const CTKDoc& doc, int body) {
  double k = doc.bodies[body].placements[kNavamsaPlacement].longitude / 30.0;
  if (body == kLa) return k;

  const CPlanet& p = doc.bodies[body];
  const int sign = SignIn(doc, body, kRasiPlacement);
  const int navamsaSign = SignIn(doc, body, kNavamsaPlacement);
  const bool retrograde = p.retrograde != 0;
  if (sign == kBodyInfo[body].exaltationSign || retrograde) {
    k *= 3.0;
  } else if (OwnSign(body, sign) || OwnSign(body, SignIn(doc, body, kDrekkanaPlacement)) ||
             OwnSign(body, navamsaSign) || sign == navamsaSign) {
    k *= 2.0;
  }
  k *= 1.0 - HouseLoss(body, p.placements[kRasiPlacement].house % 12);
  if (body != kMa && !retrograde && InEnemySign(body, sign)) k *= 2.0 / 3.0;
  if (body >= kMo && body <= kJu && WithinLongevityOrb(doc, body)) k *= 0.5;
  return k;
}

// The largest fraction by which a planet's ashtakavarga years are reduced.
double YearsReduction(const CTKDoc& doc, int planet) {
  const VargaPlacement& at = doc.bodies[planet].placements[kRasiPlacement];
  const int sign = at.sign % 12;
  const int house = at.house % 12;
  double w = 0.0;

  int planetsInHouse = 0;
  for (int q = kSu; q <= kSa; ++q) {
    if (doc.bodies[q].placements[kRasiPlacement].house % 12 == house) ++planetsInHouse;
  }
  if (planetsInHouse > 1) w = std::max(w, 0.5);
  if (sign == (kBodyInfo[planet].exaltationSign + 6) % 12) w = std::max(w, 0.5);
  if (planet >= kMo && WithinLongevityOrb(doc, planet)) w = std::max(w, 0.5);
  if (InEnemySign(planet, sign)) w = std::max(w, 1.0 / 3.0);
  w = std::max(w, HouseLoss(planet, house));

  // A planet overtaken within a degree by another of Mars .. Saturn.
  if (planet >= kMa) {
    for (int other = kMa; other <= kSa; ++other) {
      if (other == planet) continue;
      const double behind =
          std::fmod(at.longitude - doc.bodies[other].placements[kRasiPlacement].longitude + 360.0, 360.0);
      if (behind < 1.0) w = std::max(w, 1.0 / 3.0);
    }
  }

  // The luminaries at an eclipse: the Moon near the ecliptic and within a
  // degree of the Sun (solar) or of the point opposite it (lunar).
  const double moonLatitude = doc.bodies[kMo].latitude;
  const double moon = doc.bodies[kMo].placements[kRasiPlacement].longitude;
  const double sun = doc.bodies[kSu].placements[kRasiPlacement].longitude;
  if (planet == kSu && moonLatitude < 1.0 && Separation(moon, sun) < 1.0) w = std::max(w, 1.0 / 3.0);
  if (planet == kMo && moonLatitude < 1.0 && Separation(moon, sun + 180.0) < 1.0) w = std::max(w, 1.0 / 3.0);
  return w;
}

}  // namespace

void ReduceTrikona(SignCounts& counts) {
  for (int first = 0; first < 4; ++first) {
    uint8_t& a = counts[first];
    uint8_t& b = counts[first + 4];
    uint8_t& c = counts[first + 8];
    const int zeros = (a == 0) + (b == 0) + (c == 0);
    if (zeros == 1) continue;
    if (zeros >= 2 || (a == b && b == c)) {
      a = b = c = 0;
      continue;
    }
    const uint8_t least = std::min({a, b, c});
    a = static_cast<uint8_t>(a - least);
    b = static_cast<uint8_t>(b - least);
    c = static_cast<uint8_t>(c - least);
  }
}

void ReduceEkadhipatya(SignCounts& counts, const std::array<bool, 12>& occupied) {
  for (const auto& pair : kEkadhipatyaPairs) {
    uint8_t& p = counts[pair[0]];
    uint8_t& q = counts[pair[1]];
    const bool firstOccupied = occupied[pair[0]];
    const bool secondOccupied = occupied[pair[1]];
    if (p == 0 || q == 0 || (firstOccupied && secondOccupied)) continue;
    if (secondOccupied) {
      p = q < p ? q : 0;
    } else if (firstOccupied) {
      q = p < q ? p : 0;
    } else if (p == q) {
      p = q = 0;
    } else {
      p = q = std::min(p, q);
    }
  }
}

SignCounts SarvashtakavargaModTwelve(const SignCounts& sav) {
  SignCounts out{};
  for (int s = 0; s < 12; ++s) {
    const int r = sav[s] % 12;
    out[s] = static_cast<uint8_t>(r == 0 ? 12 : r);
  }
  return out;
}

// A row of houses as twelve 4-bit counters in one word, counter k for house
// k + 1. A body has eight contributors, so no counter exceeds 8 and the rows
// of all contributors add up in one word without a carry between counters.
constexpr uint64_t kTwelveCounters = 0xFFFFFFFFFFFFull;
constexpr auto kCounterRows = [] {
  std::array<std::array<uint64_t, kContributorCount>, kAshtakavargaBodyCount> rows{};
  for (int b = 0; b < kAshtakavargaBodyCount; ++b)
    for (int c = 0; c < kContributorCount; ++c)
      for (int house = 1; house <= 12; ++house)
        if (HasHouse(kBinduHouses[b][c], house)) rows[b][c] |= uint64_t{1} << (4 * (house - 1));
  return rows;
}();

// The row turned round the zodiac by the contributor's sign: counter s then
// counts sign s.
uint64_t FromSign(uint64_t row, int sign) {
  if (sign == 0) return row;
  return ((row << (4 * sign)) | (row >> (48 - 4 * sign))) & kTwelveCounters;
}

void ComputeAshtakavargaPlacement(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;

  std::array<int, kContributorCount> contributorSign{};
  for (int c = kLa; c <= kSa; ++c) contributorSign[c] = SignIn(doc, c, placement);

  std::array<bool, 12> occupied{};
  for (int p = kSu; p <= kSa; ++p) occupied[contributorSign[p]] = true;

  SignCounts sav{};
  for (int b = kSu; b <= kRa; ++b) {
    // A contributor in sign S gives its points to the signs S + house − 1.
    uint64_t counters = 0;
    for (int c = 0; c < kContributorCount; ++c) counters += FromSign(kCounterRows[b - 1][c], contributorSign[c]);
    SignCounts bindus{};
    for (int sign = 0; sign < 12; ++sign) bindus[sign] = static_cast<uint8_t>((counters >> (4 * sign)) & 0xF);
    if (b <= kSa) {
      for (int s = 0; s < 12; ++s) sav[s] = static_cast<uint8_t>(sav[s] + bindus[s]);
    }
    VargaPlacement& v = doc.bodies[b].placements[placement];
    v.bindus = bindus;
    v.reducedBindus = bindus;
  }
  VargaPlacement& lagna = doc.bodies[kLa].placements[placement];
  lagna.bindus = sav;
  lagna.reducedBindus = SarvashtakavargaModTwelve(sav);

  for (int r = kLa; r <= kRa; ++r) {
    SignCounts& reduced = doc.bodies[r].placements[placement].reducedBindus;
    ReduceTrikona(reduced);
    ReduceEkadhipatya(reduced, occupied);
  }
}

void ComputeAshtakavarga(CTKDoc& doc) {
  for (int placement = 0; placement < kPlacementCount; ++placement) ComputeAshtakavargaPlacement(doc, placement);
}

ShodhyaPindas ComputeShodhyaPindas(const CTKDoc& doc) {
  ShodhyaPindas out;
  for (int r = kLa; r <= kSa; ++r) {
    const SignCounts& reduced = doc.bodies[r].placements[kRasiPlacement].reducedBindus;
    int rasi = 0;
    for (int s = 0; s < 12; ++s) rasi += reduced[s] * kRasiMultipliers[s];
    int graha = 0;
    for (int p = kSu; p <= kSa; ++p) graha += reduced[SignIn(doc, p, kRasiPlacement)] * kGrahaMultipliers[p];
    out.rasi[r] = rasi;
    out.graha[r] = graha;
    out.shodhya[r] = rasi + graha;
  }
  return out;
}

LongevityEstimates ComputeLongevity(const CTKDoc& doc) {
  LongevityEstimates out;
  for (int j = kLa; j <= kSa; ++j) {
    out.amsayuTerms[j] = AmsayuTerm(doc, j);
    out.amsayu += out.amsayuTerms[j];
  }

  const ShodhyaPindas pindas = ComputeShodhyaPindas(doc);
  double lagnaYears = pindas.shodhya[kLa] * 7.0 / 27.0;
  if (lagnaYears > 100.0) lagnaYears -= 100.0;
  out.pindaYears[kLa] = lagnaYears;
  out.reducedYears[kLa] = lagnaYears;
  out.nakshatrayu = lagnaYears * 324.0 / 365.0;

  double planetYears = 0.0;
  for (int p = kSu; p <= kSa; ++p) {
    double years = pindas.shodhya[p] * 7.0 / 27.0;
    if (years > 27.0) years -= 27.0;
    out.pindaYears[p] = years;
    out.reductionFraction[p] = YearsReduction(doc, p);
    out.reducedYears[p] = years * (1.0 - out.reductionFraction[p]);
    planetYears += out.reducedYears[p];
  }
  out.ashtakavargayu = planetYears * 324.0 / 365.0;
  return out;
}

}  // namespace tarkon
