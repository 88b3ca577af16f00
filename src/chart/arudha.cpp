#include "chart/arudha.h"

#include <array>
#include <cstring>

#include "chart/sign_degrees.h"

namespace tarkon {
namespace {

constexpr int kSagittarius = 8, kCapricorn = 9, kLibra = 6, kGemini = 2;
constexpr int kScorpio = 7, kAquarius = 10;

// One sign with two lords: the sign, its two co-lords, and the signs in
// which each of them counts as exalted for the choice.
struct DualLordship {
  int sign;
  int first;   // Ma or Sa
  int second;  // Ke or Ra, whose degrees count from the end of the sign
  int firstExalted;
  int secondExalted;
};

constexpr DualLordship kScorpioLords = {kScorpio, kMa, kKe, kCapricorn, kSagittarius};
constexpr DualLordship kAquariusLords = {kAquarius, kSa, kRa, kLibra, kGemini};

using LordTable = std::array<int, 12>;

// Conjunctions and sign aspects (codes above 1) that a body in `sign`
// receives from Jupiter, from Mercury and from the lord of that sign.
int StrongRelations(const std::array<uint8_t, kChartBodyCount>& rel, int sign, const LordTable& lords) {
  const int sources[3] = {kJu, kMe, lords[sign]};
  int count = 0;
  for (int j : sources)
    if (j >= 0 && j < static_cast<int>(rel.size())) count += rel[j] > 1 ? 1 : 0;
  return count;
}

// The first five rules that tell two co-lords apart, as one number for each
// of them that is larger for the stronger one: standing outside the sign
// itself (a co-lord in the sign yields to the other), then more grahas in
// its house, then more conjunctions and sign aspects from Jupiter, Mercury
// and its dispositor, then exaltation, then the quality of its sign (dual
// above fixed above movable). Comparing the two numbers is taking the rules
// in turn, without a branch for each.
int StrengthKey(int sign, int grahas, int strong, int ownSign, int exaltedSign) {
  return (sign != ownSign ? 1 << 16 : 0) | grahas << 8 | strong << 3 | (sign == exaltedSign ? 1 << 2 : 0) | sign % 3;
}

// The stronger of the two co-lords, by the first rule that tells them
// apart; `current` when none does. Inlined into its one caller, where both
// choices are scheduled together.
[[gnu::always_inline]] inline int StrongerCoLord(const CTKDoc& doc, int placement, const ChartBodies& bodies,
                                                 const ChartHouseStats& houses, const LordTable& lords,
                                                 const DualLordship& s, int current) {
  const int a = s.first, b = s.second;
  const int signA = bodies.sign[a], signB = bodies.sign[b];
  const int keyA =
      StrengthKey(signA, GrahasInHouse(houses, bodies.house[a]),
                  StrongRelations(doc.bodies[a].placements[placement].relations, signA, lords), s.sign, s.firstExalted);
  const int keyB = StrengthKey(signB, GrahasInHouse(houses, bodies.house[b]),
                               StrongRelations(doc.bodies[b].placements[placement].relations, signB, lords), s.sign,
                               s.secondExalted);

  // Last, the degrees gone in the sign; the node moves backwards, so its
  // degrees are counted from the end of the sign.
  const double degreesA = DegreesInSign(bodies.longitude[a]), degreesB = 30.0 - DegreesInSign(bodies.longitude[b]);
  // Each rule overrides the later ones, as selections rather than jumps.
  int stronger = degreesA != degreesB ? b : current;
  stronger = degreesA > degreesB ? a : stronger;
  stronger = keyA < keyB ? b : stronger;
  return keyA > keyB ? a : stronger;
}

// The arudha of sign s whose lord stands in sign t: as far from the lord as
// the lord stands from the sign; falling in the sign itself or in its 7th it
// moves to the 10th from there.
constexpr int ArudhaSign(int s, int t) {
  const int u = (t - s + 24) % 12;
  int arudha = (t + u) % 12;
  if (u % 3 == 0) arudha = (arudha + 9) % 12;
  return arudha;
}

// Every arudha by sign and the sign of its lord: twelve per chart, 25
// charts, so they are looked up rather than counted.
struct ArudhaTable {
  uint8_t sign[12][12];
};

constexpr ArudhaTable MakeArudhaTable() {
  ArudhaTable table{};
  for (int s = 0; s < 12; ++s)
    for (int t = 0; t < 12; ++t) table.sign[s][t] = static_cast<uint8_t>(ArudhaSign(s, t));
  return table;
}

constexpr ArudhaTable kArudhaTable = MakeArudhaTable();

// The lord of every sign by the sign table, read once.
const LordTable& NaturalLords() {
  static const LordTable lords = [] {
    LordTable t{};
    for (int s = 0; s < 12; ++s) t[s] = kSignInfo[s].lord;
    return t;
  }();
  return lords;
}

}  // namespace

void ArudhasOfChart(const CTKDoc& doc, int placement, const ChartBodies& bodies, const ChartHouseStats& houses,
                    ArudhaCoLords& coLords, std::array<uint8_t, kHouseCount>& byHouse) {
  LordTable lords = NaturalLords();
  lords[kScorpio] = coLords.scorpio;
  lords[kAquarius] = coLords.aquarius;

  coLords.scorpio = lords[kScorpio] =
      StrongerCoLord(doc, placement, bodies, houses, lords, kScorpioLords, coLords.scorpio);
  coLords.aquarius = lords[kAquarius] =
      StrongerCoLord(doc, placement, bodies, houses, lords, kAquariusLords, coLords.aquarius);

  // The arudha of each sign from the sign of its lord in this chart; house
  // h is the (h+1)-th sign from the lagna's.
  const int lagnaSign = bodies.sign[kLa];
  for (int h = 0; h < kHouseCount; ++h) {
    const int s = lagnaSign + h < 12 ? lagnaSign + h : lagnaSign + h - 12;
    byHouse[h] = kArudhaTable.sign[s][bodies.sign[lords[s]]];
  }
}

void ComputeArudhaPadas(CTKDoc& doc, int placement, ArudhaCoLords& coLords) {
  if (placement < 0 || placement >= kPlacementCount) return;
  // The graha counts as the record holds them.
  ChartHouseStats houses;
  for (int h = 0; h < kHouseCount; ++h)
    std::memcpy(&houses.packed[h], &doc.houses[h].stats[placement], sizeof(HouseVargaStats));
  std::array<uint8_t, kHouseCount> arudhas{};
  ArudhasOfChart(doc, placement, GatherChartBodies(doc, placement), houses, coLords, arudhas);
  for (int h = 0; h < kHouseCount; ++h) doc.houses[h].stats[placement].arudha = arudhas[h];
}

}  // namespace tarkon
