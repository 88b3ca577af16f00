#include "jyotish/ashtakavarga.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "astro/trigonometry.h"
#include "jyotish/ashtakavarga_bindus.h"
#include "jyotish/ashtakavarga_tables.h"
#include "jyotish/body_sign_lanes.h"
#include "jyotish/sign_lanes.h"
#include "jyotish/stored_sign.h"

namespace tarkon {
namespace {

constexpr int kRasiPlacement = 1;
constexpr int kDrekkanaPlacement = 3;
constexpr int kNavamsaPlacement = 9;

int SignIn(const CTKDoc& doc, int body, int placement) {
  return WrappedSign(doc.bodies[body].placements[placement].sign);
}

// Angular distance 0..180 between two longitudes.
double Separation(double a, double b) {
  double d = std::fabs(std::fmod(a - b, 360.0));
  return d > 180.0 ? 360.0 - d : d;
}

bool OwnSign(int body, int sign) { return sign == kBodyInfo[body].ownSign || sign == kBodyInfo[body].secondOwnSign; }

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

// --- The reductions, all twelve signs at once -------------------------------

// The pairs of one lord are the mirror images MirroredSigns reads.
constexpr bool PairsAreMirrored() {
  for (const auto& pair : kEkadhipatyaPairs) {
    const int low = pair[0] < pair[1] ? pair[0] : pair[1];
    const int high = pair[0] < pair[1] ? pair[1] : pair[0];
    if (!(high < 8 ? low + high == 7 : low >= 8 && low + high == 19)) return false;
  }
  return true;
}
static_assert(PairsAreMirrored());

// Cancer and Leo (lanes 3 and 4) and the spare lanes have no partner sign.
const LaneMask kUnpaired = {0, 0, 0, -1, -1, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1};

// Trikona: each sign with the two others of its triplicity. One empty sign
// leaves the three as they are; two or three empty signs clear them; with
// none empty the least is taken from all three (three equal counts so
// become zero). What decides it is the same for the three signs.
struct Triplicity {
  LaneMask noneEmpty, oneEmpty;
  SignLanes least;
};

Triplicity TriplicityOf(SignLanes a, SignLanes b, SignLanes c) {
  const LaneMask minusEmpty = (a == 0) + (b == 0) + (c == 0);  // −1 per empty sign
  return {minusEmpty == 0, minusEmpty == -1, LaneMin(a, LaneMin(b, c))};
}

SignLanes TrikonaOf(SignLanes counts, const Triplicity& t) {
  const SignLanes reduced = t.noneEmpty ? counts - t.least : SignLanes{};
  return t.oneEmpty ? counts : reduced;
}

// Each sign of one vector: the others of its triplicity lie four and eight
// lanes on.
SignLanes TrikonaLanes(SignLanes counts) {
  return TrikonaOf(counts, TriplicityOf(counts, FourSignsOn(counts), EightSignsOn(counts)));
}

// Ekadhipatya, seen from each sign of a pair with one lord: nothing changes
// when either count is zero or this sign is occupied. If only the partner is
// occupied, this sign keeps the partner's count when smaller, else loses all.
// If neither is, equal counts both go, unequal ones both become the smaller.
// `partner` and `partnerOccupied` hold, lane by lane, the partner sign's
// count and occupation; `unpaired` marks the lanes of signs without one.
SignLanes EkadhipatyaOf(SignLanes counts, SignLanes partner, LaneMask occupied, LaneMask partnerOccupied,
                        LaneMask unpaired) {
  const LaneMask keep = unpaired | (counts == 0) | (partner == 0) | occupied;
  const SignLanes towardOccupied = partner < counts ? partner : SignLanes{};
  const SignLanes bothFree = counts == partner ? SignLanes{} : LaneMin(counts, partner);
  return keep ? counts : (partnerOccupied ? towardOccupied : bothFree);
}

SignLanes EkadhipatyaLanes(SignLanes counts, LaneMask occupied) {
  return EkadhipatyaOf(counts, MirroredSigns(counts), occupied, MirroredSigns(occupied), kUnpaired);
}

}  // namespace

void ReduceTrikona(SignCounts& counts) { StoreSigns(TrikonaLanes(LoadSigns(counts)), counts); }

void ReduceEkadhipatya(SignCounts& counts, const std::array<bool, 12>& occupied) {
  StoreSigns(EkadhipatyaLanes(LoadSigns(counts), LoadSignMask(occupied)), counts);
}

SignCounts SarvashtakavargaModTwelve(const SignCounts& sav) {
  SignCounts out;
  StoreSigns(ModTwelveLanes(LoadSigns(sav)), out);
  return out;
}

// What a contributor in each sign gives the eight bodies Sun .. Rahu, in
// the layout of body_sign_lanes.h: 1 in the lane of sign s and body b when
// house (s − the contributor's sign) + 1 gives body b a bindu (9 KiB), so
// a placement's bindus are six vector additions per contributor.
using LaneBytes = std::array<uint8_t, 16>;
constexpr auto kBodyContributions = [] {
  std::array<std::array<std::array<LaneBytes, kBodyLaneVectors>, 12>, kContributorCount> rows{};
  for (int c = 0; c < kContributorCount; ++c)
    for (int from = 0; from < 12; ++from)
      for (int k = 0; k < kBodyLaneVectors; ++k)
        for (int lane = 0; lane < 16; ++lane) {
          const int sign = 2 * k + lane / 8;
          const int house = (sign - from + 12) % 12 + 1;
          rows[c][from][k][lane] = HasHouse(kBinduHouses[lane % 8][c], house) ? 1 : 0;
        }
  return rows;
}();
static_assert(kAshtakavargaBodyCount == 8, "one lane per body in each half");

SignLanes LoadLanes(const LaneBytes& bytes) {
  SignLanes v;
  std::memcpy(&v, bytes.data(), sizeof v);
  return v;
}

// Cancer (the high half of vector 1) and Leo (the low half of vector 2)
// have no partner sign.
const BodySignLanes<LaneMask> kUnpairedBodies = {LaneMask{},
                                                 LaneMask{0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1},
                                                 LaneMask{-1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0},
                                                 LaneMask{},
                                                 LaneMask{},
                                                 LaneMask{}};

void StoreBindusSse2(CTKDoc& doc, int placement, const ContributorSigns& signs, LaneMask occupied) {
  // A contributor in sign S gives its points to the signs S + house − 1;
  // a body has eight contributors, so no lane exceeds 8.
  BodySignLanes<SignLanes> bindus{};
  for (int c = 0; c < kContributorCount; ++c) {
    const auto& rows = kBodyContributions[c][signs[c]];
    for (int k = 0; k < kBodyLaneVectors; ++k) bindus[k] += LoadLanes(rows[k]);
  }

  // Trikona: vectors k, k + 2 and k + 4 hold the signs of one triplicity.
  BodySignLanes<SignLanes> trikona;
  for (int k = 0; k < 2; ++k) {
    const Triplicity t = TriplicityOf(bindus[k], bindus[k + 2], bindus[k + 4]);
    for (int j = k; j < kBodyLaneVectors; j += 2) trikona[j] = TrikonaOf(bindus[j], t);
  }
  const BodySignLanes<LaneMask> occupiedBodies = SpreadOverBodies(occupied);
  const BodySignLanes<LaneMask> partnerOccupied = PartnerSigns(occupiedBodies);
  const BodySignLanes<SignLanes> partner = PartnerSigns(trikona);
  BodySignLanes<SignLanes> reduced;
  for (int k = 0; k < kBodyLaneVectors; ++k)
    reduced[k] = EkadhipatyaOf(trikona[k], partner[k], occupiedBodies[k], partnerOccupied[k], kUnpairedBodies[k]);

  const std::array<SignLanes, 8> bindusOf = BodyRows(bindus);
  const std::array<SignLanes, 8> reducedOf = BodyRows(reduced);
  // Seven planets' counts stay below 64, so the sarvashtakavarga adds up in
  // byte lanes.
  SignLanes sav{};
  for (int b = kSu; b <= kRa; ++b) {
    if (b <= kSa) sav += bindusOf[b - 1];
    VargaPlacement& v = doc.bodies[b].placements[placement];
    StoreSigns(bindusOf[b - 1], v.bindus);
    StoreSigns(reducedOf[b - 1], v.reducedBindus);
  }
  VargaPlacement& lagna = doc.bodies[kLa].placements[placement];
  StoreSigns(sav, lagna.bindus);
  StoreSigns(EkadhipatyaLanes(TrikonaLanes(ModTwelveLanes(sav)), occupied), lagna.reducedBindus);
}

void ComputeAshtakavargaPlacement(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;
  const ContributorSigns signs = ContributorSignsIn(doc, placement);
  if (trig_detail::HasAvx2()) {
    StoreBindusAvx2(doc, placement, signs, OccupiedSigns(signs));
  } else {
    StoreBindusSse2(doc, placement, signs, OccupiedSigns(signs));
  }
}

void ComputeAshtakavarga(CTKDoc& doc) {
  if (trig_detail::HasAvx2()) {
    StoreAllBindusAvx2(doc);
    return;
  }
  for (int placement = 0; placement < kPlacementCount; ++placement) {
    const ContributorSigns signs = ContributorSignsIn(doc, placement);
    StoreBindusSse2(doc, placement, signs, OccupiedSigns(signs));
  }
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
