#include "jyotish/ashtakavarga.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "jyotish/ashtakavarga_tables.h"
#include "jyotish/sign_lanes.h"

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
// become zero).
SignLanes TrikonaLanes(SignLanes counts) {
  const SignLanes second = FourSignsOn(counts);
  const SignLanes third = EightSignsOn(counts);
  const LaneMask minusEmpty = (counts == 0) + (second == 0) + (third == 0);  // −1 per empty sign
  const SignLanes least = LaneMin(counts, LaneMin(second, third));
  const SignLanes reduced = minusEmpty == 0 ? counts - least : SignLanes{};
  return minusEmpty == -1 ? counts : reduced;
}

// Ekadhipatya, seen from each sign of a pair with one lord: nothing changes
// when either count is zero or this sign is occupied. If only the partner is
// occupied, this sign keeps the partner's count when smaller, else loses all.
// If neither is, equal counts both go, unequal ones both become the smaller.
SignLanes EkadhipatyaLanes(SignLanes counts, LaneMask occupied) {
  const SignLanes partner = MirroredSigns(counts);
  const LaneMask partnerOccupied = MirroredSigns(occupied);
  const LaneMask keep = kUnpaired | (counts == 0) | (partner == 0) | occupied;
  const SignLanes towardOccupied = partner < counts ? partner : SignLanes{};
  const SignLanes bothFree = counts == partner ? SignLanes{} : LaneMin(counts, partner);
  return keep ? counts : (partnerOccupied ? towardOccupied : bothFree);
}

// A count mod 12 with 0 counted as 12, by taking off 192, 96, 48, 24 and
// 12 where they fit: that reaches below 12 from any count up to 255.
SignLanes ModTwelveLanes(SignLanes counts) {
  for (uint8_t step : {192, 96, 48, 24, 12}) counts = counts >= step ? counts - step : counts;
  return counts == 0 ? SignLanes{} + 12 : counts;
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
// counts sign s. A turn by 0 shifts the 48-bit row out entirely on the right.
constexpr uint64_t FromSign(uint64_t row, int sign) {
  return ((row << (4 * sign)) | (row >> (48 - 4 * sign))) & kTwelveCounters;
}

// Every row already turned for each of the twelve signs (6 KiB), so a body's
// counters are eight loads and additions per placement.
constexpr auto kTurnedRows = [] {
  std::array<std::array<std::array<uint64_t, 12>, kContributorCount>, kAshtakavargaBodyCount> turned{};
  for (int b = 0; b < kAshtakavargaBodyCount; ++b)
    for (int c = 0; c < kContributorCount; ++c)
      for (int sign = 0; sign < 12; ++sign) turned[b][c][sign] = FromSign(kCounterRows[b][c], sign);
  return turned;
}();

// The twelve counters of a word as one count per sign lane: the low and the
// high counter of each byte apart, then interleaved, counter 2k and 2k + 1
// into lanes 2k and 2k + 1. The spare lanes read the zero top of the word.
SignLanes CountersToLanes(uint64_t counters) {
  using Halves = uint64_t __attribute__((vector_size(16)));
  const Halves word = {counters, 0};
  const SignLanes low = (SignLanes)word & 0x0F;
  const SignLanes high = (SignLanes)(word >> 4) & 0x0F;
  return __builtin_shufflevector(low, high, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
}

// A stored sign byte wrapped to 0..11, by table rather than by a division.
constexpr auto kWrappedSign = [] {
  std::array<uint8_t, 256> wrapped{};
  for (int s = 0; s < 256; ++s) wrapped[s] = static_cast<uint8_t>(s % 12);
  return wrapped;
}();

// The lane of each sign as a mask: −1 in lane s alone.
constexpr auto kSignLaneBytes = [] {
  std::array<std::array<int8_t, 16>, 12> lanes{};
  for (int s = 0; s < 12; ++s) lanes[s][s] = -1;
  return lanes;
}();

LaneMask SignLane(int sign) {
  LaneMask lane;
  std::memcpy(&lane, kSignLaneBytes[sign].data(), sizeof lane);
  return lane;
}

void ComputeAshtakavargaPlacement(CTKDoc& doc, int placement) {
  if (placement < 0 || placement >= kPlacementCount) return;

  std::array<int, kContributorCount> contributorSign{};
  for (int c = kLa; c <= kSa; ++c) contributorSign[c] = kWrappedSign[doc.bodies[c].placements[placement].sign];

  // The signs Sun .. Saturn stand in, gathered in registers.
  LaneMask occupied{};
  for (int p = kSu; p <= kSa; ++p) occupied |= SignLane(contributorSign[p]);

  // A body's counts stay below 9 and seven planets' below 64, so the
  // sarvashtakavarga adds up in byte lanes.
  SignLanes sav{};
  for (int b = kSu; b <= kRa; ++b) {
    // A contributor in sign S gives its points to the signs S + house − 1.
    uint64_t counters = 0;
    for (int c = 0; c < kContributorCount; ++c) counters += kTurnedRows[b - 1][c][contributorSign[c]];
    const SignLanes bindus = CountersToLanes(counters);
    if (b <= kSa) sav += bindus;
    VargaPlacement& v = doc.bodies[b].placements[placement];
    StoreSigns(bindus, v.bindus);
    StoreSigns(EkadhipatyaLanes(TrikonaLanes(bindus), occupied), v.reducedBindus);
  }
  VargaPlacement& lagna = doc.bodies[kLa].placements[placement];
  StoreSigns(sav, lagna.bindus);
  StoreSigns(EkadhipatyaLanes(TrikonaLanes(ModTwelveLanes(sav)), occupied), lagna.reducedBindus);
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
