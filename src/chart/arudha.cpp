#include "chart/arudha.h"

#include <array>
#include <cmath>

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

struct ChartView {
  const CTKDoc& doc;
  int placement;

  const VargaPlacement& Of(int body) const { return doc.bodies[body].placements[placement]; }
  int Sign(int body) const { return Of(body).sign; }
  int Grahas(int body) const { return doc.houses[Of(body).house % 12].stats[placement].grahas; }
  // Degrees gone in the sign by this chart's own longitude of the body.
  double DegreesInSign(int body) const { return std::fmod(Of(body).longitude, 30.0); }
};

// Conjunctions and sign aspects (codes above 1) that `body` receives from
// Jupiter, from Mercury and from the lord of the sign it stands in.
int StrongRelations(const ChartView& chart, const LordTable& lords, int body) {
  const auto& rel = chart.Of(body).relations;
  const int sources[3] = {kJu, kMe, lords[chart.Sign(body) % 12]};
  int count = 0;
  for (int j : sources)
    if (j >= 0 && j < static_cast<int>(rel.size()) && rel[j] > 1) ++count;
  return count;
}

// The stronger of the two co-lords, by the first rule that tells them
// apart; `current` when none does.
int StrongerCoLord(const ChartView& chart, const LordTable& lords, const DualLordship& s, int current) {
  const int a = s.first, b = s.second;
  const int signA = chart.Sign(a), signB = chart.Sign(b);

  // A co-lord standing in the sign itself yields to the other one.
  if (signA == s.sign && signB != s.sign) return b;
  if (signB == s.sign && signA != s.sign) return a;

  // The one in the house with more grahas.
  const int grahasA = chart.Grahas(a), grahasB = chart.Grahas(b);
  if (grahasA != grahasB) return grahasA > grahasB ? a : b;

  // The one better joined or aspected by Jupiter, Mercury and its dispositor.
  const int strongA = StrongRelations(chart, lords, a), strongB = StrongRelations(chart, lords, b);
  if (strongA != strongB) return strongA > strongB ? a : b;

  // Exaltation.
  const bool exaltedA = signA == s.firstExalted, exaltedB = signB == s.secondExalted;
  if (exaltedA && !exaltedB) return a;
  if (!exaltedA && exaltedB) return b;

  // Quality of the sign: dual above fixed above movable.
  if (signA % 3 != signB % 3) return signA % 3 > signB % 3 ? a : b;

  // Degrees gone in the sign; the node moves backwards, so its degrees are
  // counted from the end of the sign.
  const double degreesA = chart.DegreesInSign(a), degreesB = 30.0 - chart.DegreesInSign(b);
  if (degreesA != degreesB) return degreesA > degreesB ? a : b;
  return current;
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

}  // namespace

void ComputeArudhaPadas(CTKDoc& doc, int placement, ArudhaCoLords& coLords) {
  if (placement < 0 || placement >= kPlacementCount) return;
  const ChartView chart{doc, placement};

  LordTable lords{};
  for (int s = 0; s < 12; ++s) lords[s] = kSignInfo[s].lord;
  lords[kScorpio] = coLords.scorpio;
  lords[kAquarius] = coLords.aquarius;

  coLords.scorpio = lords[kScorpio] = StrongerCoLord(chart, lords, kScorpioLords, coLords.scorpio);
  coLords.aquarius = lords[kAquarius] = StrongerCoLord(chart, lords, kAquariusLords, coLords.aquarius);

  // The sign of each sign's lord in this chart, gathered before any arudha
  // byte is written into the record (a written byte could alias the signs
  // and force them to be read again); house h is the (h+1)-th sign from the
  // lagna's.
  std::array<int, 12> lordSign{};
  for (int s = 0; s < 12; ++s) lordSign[s] = chart.Sign(lords[s]);
  const int lagnaSign = chart.Sign(kLa);
  std::array<uint8_t, kHouseCount> arudhas{};
  int s = lagnaSign % 12;
  for (int h = 0; h < kHouseCount; ++h) {
    arudhas[h] = kArudhaTable.sign[s][lordSign[s] % 12];
    s = s == 11 ? 0 : s + 1;
  }
  for (int h = 0; h < kHouseCount; ++h) doc.houses[h].stats[placement].arudha = arudhas[h];
}

}  // namespace tarkon
