#include "chart/arudha.h"

#include <gtest/gtest.h>

#include <array>

#include "support/chart_derivation_reference.h"
#include "support/chart_fixture.h"

namespace tarkon {
namespace {

constexpr int Ari = 0, Tau = 1, Gem = 2, Can = 3, Leo = 4, Vir = 5, Lib = 6, Sco = 7, Sag = 8, Cap = 9, Aqu = 10,
              Pis = 11;

constexpr int kChart = 3;  // any one chart

// One chart with the lagna in a given sign, every house holding one graha
// (so the graha counts tie) and no relation codes until a case sets them.
struct Fixture {
  std::unique_ptr<CTKDoc> doc = std::make_unique<CTKDoc>();
  int lagnaSign;

  explicit Fixture(int lagna = Ari) : lagnaSign(lagna) {
    Place(kLa, 30.0 * lagna);
    for (CHome& home : doc->houses) home.stats[kChart].grahas = 1;
  }
  void Place(int body, double longitude) { PlaceInChart(*doc, kChart, body, longitude); }
  void Grahas(int sign, int count) {
    doc->houses[(sign - lagnaSign + 12) % 12].stats[kChart].grahas = static_cast<uint8_t>(count);
  }
  void Relation(int towards, int from, int code) {
    doc->bodies[towards].placements[kChart].relations[from] = static_cast<uint8_t>(code);
  }
  int Arudha(int house) const { return doc->houses[house].stats[kChart].arudha; }
};

// Mars in Aries, Venus in Cancer, Mercury in Libra, the Moon in Capricorn,
// the Sun in Leo, Jupiter in Gemini, Saturn in Taurus, Rahu in Aquarius and
// Ketu in Leo. Scorpio goes to Ketu (fixed Leo over movable Aries), Aquarius
// to Saturn (Rahu stands in Aquarius itself).
void PlaceLords(Fixture& f) {
  f.Place(kMa, 30.0 * Ari + 10);
  f.Place(kVe, 30.0 * Can + 10);
  f.Place(kMe, 30.0 * Lib + 10);
  f.Place(kMo, 30.0 * Cap + 10);
  f.Place(kSu, 30.0 * Leo + 10);
  f.Place(kJu, 30.0 * Gem + 10);
  f.Place(kSa, 30.0 * Tau + 10);
  f.Place(kRa, 30.0 * Aqu + 10);
  f.Place(kKe, 30.0 * Leo + 10);
}

// The arudha of the house in each sign, with the lords above: as far from
// the lord as the lord is from the house, moved on to the 10th from there
// when that is the house itself or its 7th.
// clang-format off
constexpr int kArudhaOfSign[12] = {
    Cap,  // Aries, lord Mars in the house itself: the 10th from the house
    Vir,  // Taurus, Venus in the 3rd
    Aqu,  // Gemini, Mercury in the 5th
    Ari,  // Cancer, the Moon in the 7th: the house itself, so its 10th
    Tau,  // Leo, the Sun in the house itself
    Sco,  // Virgo, Mercury in the 2nd
    Cap,  // Libra, Venus in the 10th: the 7th from the house, so its 10th
    Aqu,  // Scorpio, Ketu in the 10th
    Vir,  // Sagittarius, Jupiter in the 7th
    Vir,  // Capricorn, Saturn in the 5th
    Tau,  // Aquarius, Saturn in the 4th: the 7th from the house, so its 10th
    Gem,  // Pisces, Jupiter in the 4th
};
// clang-format on

TEST(ComputeArudhaPadas, CountsFromTheHouseToItsLordAndAsFarAgain) {
  for (int lagna : {Ari, Leo, Pis}) {
    Fixture f(lagna);
    PlaceLords(f);
    ArudhaCoLords coLords;
    ComputeArudhaPadas(*f.doc, kChart, coLords);
    EXPECT_EQ(coLords.scorpio, kKe);
    EXPECT_EQ(coLords.aquarius, kSa);
    for (int h = 0; h < 12; ++h)
      EXPECT_EQ(f.Arudha(h), kArudhaOfSign[(lagna + h) % 12]) << "lagna " << lagna << " house " << h + 1;
  }
}

struct Gift {
  int towards, from, code;
};

struct CoLordCase {
  const char* what;
  int firstSign;
  double firstDegrees;
  int secondSign;
  double secondDegrees;
  int firstGrahas, secondGrahas;  // grahas in the house of each
  std::array<Gift, 2> gifts;      // relation codes received; `towards` 0 = none
  ArudhaCoLords start;
  int expected;
};

constexpr Gift kNone{0, 0, 0};
constexpr std::array<Gift, 2> kNoGifts{kNone, kNone};

// Sets up one case for the co-lords (first, second) of one sign; every other
// co-lord stands in Taurus (Ma, Sa) or Leo (Ke, Ra) at 10° and 20°, where
// nothing tells them apart.
ArudhaCoLords RunCoLordCase(const CoLordCase& c, int first, int second) {
  Fixture f;
  f.Place(kMa, 30.0 * Tau + 10);
  f.Place(kSa, 30.0 * Tau + 10);
  f.Place(kKe, 30.0 * Leo + 20);
  f.Place(kRa, 30.0 * Leo + 20);
  f.Place(first, 30.0 * c.firstSign + c.firstDegrees);
  f.Place(second, 30.0 * c.secondSign + c.secondDegrees);
  f.Grahas(c.firstSign, c.firstGrahas);
  f.Grahas(c.secondSign, c.secondGrahas);
  for (const Gift& g : c.gifts)
    if (g.towards != 0) f.Relation(g.towards, g.from, g.code);
  ArudhaCoLords coLords = c.start;
  ComputeArudhaPadas(*f.doc, kChart, coLords);
  return coLords;
}

constexpr ArudhaCoLords kStartMa{kMa, kSa};
constexpr ArudhaCoLords kStartKe{kKe, kSa};

// clang-format off
const CoLordCase kScorpioCases[] = {
    {"nothing decides: Mars stays", Tau, 10, Leo, 20, 1, 1, kNoGifts, kStartMa, kMa},
    {"nothing decides: Ketu stays", Tau, 10, Leo, 20, 1, 1, kNoGifts, kStartKe, kKe},
    {"Mars in Scorpio yields to Ketu", Sco, 10, Leo, 20, 1, 1, kNoGifts, kStartMa, kKe},
    {"Ketu in Scorpio yields to Mars", Tau, 10, Sco, 20, 1, 1, kNoGifts, kStartKe, kMa},
    {"both in Scorpio: the degrees decide", Sco, 10, Sco, 25, 1, 1, kNoGifts, kStartKe, kMa},
    {"more grahas with Ketu", Tau, 10, Leo, 20, 1, 2, kNoGifts, kStartMa, kKe},
    {"more grahas with Mars", Tau, 10, Leo, 20, 3, 1, kNoGifts, kStartKe, kMa},
    {"Jupiter's sign aspect on Mars", Tau, 10, Leo, 20, 1, 1, {{{kMa, kJu, 3}, kNone}}, kStartKe, kMa},
    {"Mercury joins Ketu", Tau, 10, Leo, 20, 1, 1, {{{kKe, kMe, 2}, kNone}}, kStartMa, kKe},
    {"Venus, lord of Taurus, aspects Mars", Tau, 10, Leo, 20, 1, 1, {{{kMa, kVe, 4}, kNone}}, kStartKe, kMa},
    {"the Sun, lord of Leo, aspects Ketu", Tau, 10, Leo, 20, 1, 1, {{{kKe, kSu, 3}, kNone}}, kStartMa, kKe},
    {"a full aspect alone does not count", Tau, 10, Leo, 20, 1, 1, {{{kMa, kJu, 1}, kNone}}, kStartKe, kKe},
    {"Saturn is not asked", Tau, 10, Leo, 20, 1, 1, {{{kMa, kSa, 3}, kNone}}, kStartKe, kKe},
    {"equal counts go on", Tau, 10, Leo, 20, 1, 1, {{{kMa, kJu, 3}, {kKe, kMe, 3}}}, kStartKe, kKe},
    {"Mars exalted in Capricorn", Cap, 10, Leo, 20, 1, 1, kNoGifts, kStartKe, kMa},
    {"Ketu in Sagittarius", Tau, 10, Sag, 20, 1, 1, kNoGifts, kStartMa, kKe},
    {"both exalted: dual Sagittarius over movable Capricorn", Cap, 10, Sag, 20, 1, 1, kNoGifts, kStartMa, kKe},
    {"Mars in a dual sign over Ketu in a fixed one", Gem, 10, Leo, 20, 1, 1, kNoGifts, kStartKe, kMa},
    {"Ketu in a fixed sign over Mars in a movable one", Ari, 10, Leo, 20, 1, 1, kNoGifts, kStartMa, kKe},
    {"Mars 10° on against Ketu 5° from the end", Tau, 10, Leo, 25, 1, 1, kNoGifts, kStartKe, kMa},
    {"Ketu 15° from the end against Mars 10° on", Tau, 10, Leo, 15, 1, 1, kNoGifts, kStartMa, kKe},
};
// clang-format on

TEST(ComputeArudhaPadas, ChoosesTheLordOfScorpioByTheFirstRuleThatDecides) {
  for (const CoLordCase& c : kScorpioCases) {
    const ArudhaCoLords result = RunCoLordCase(c, kMa, kKe);
    EXPECT_EQ(result.scorpio, c.expected) << c.what;
  }
}

constexpr ArudhaCoLords kStartSa{kMa, kSa};
constexpr ArudhaCoLords kStartRa{kMa, kRa};

// clang-format off
const CoLordCase kAquariusCases[] = {
    {"nothing decides: Saturn stays", Tau, 10, Leo, 20, 1, 1, kNoGifts, kStartSa, kSa},
    {"nothing decides: Rahu stays", Tau, 10, Leo, 20, 1, 1, kNoGifts, kStartRa, kRa},
    {"Saturn in Aquarius yields to Rahu", Aqu, 10, Leo, 20, 1, 1, kNoGifts, kStartSa, kRa},
    {"Rahu in Aquarius yields to Saturn", Tau, 10, Aqu, 20, 1, 1, kNoGifts, kStartRa, kSa},
    {"more grahas with Rahu", Tau, 10, Leo, 20, 1, 2, kNoGifts, kStartSa, kRa},
    {"Jupiter joins Saturn", Tau, 10, Leo, 20, 1, 1, {{{kSa, kJu, 2}, kNone}}, kStartRa, kSa},
    {"Saturn exalted in Libra", Lib, 10, Leo, 20, 1, 1, kNoGifts, kStartRa, kSa},
    {"Rahu in Gemini", Tau, 10, Gem, 20, 1, 1, kNoGifts, kStartSa, kRa},
    {"Saturn 10° on against Rahu 5° from the end", Tau, 10, Leo, 25, 1, 1, kNoGifts, kStartRa, kSa},
    {"Rahu 15° from the end against Saturn 10° on", Tau, 10, Leo, 15, 1, 1, kNoGifts, kStartSa, kRa},
    // Saturn in Scorpio is judged with the lord of Scorpio just chosen
    // (here the one carried over, nothing deciding between Mars and Ketu).
    {"Ketu rules Scorpio and aspects Saturn there", Sco, 10, Leo, 20, 1, 1, {{{kSa, kKe, 3}, kNone}},
     {kKe, kRa}, kSa},
    {"Mars rules Scorpio, so Ketu's aspect is not asked", Sco, 10, Leo, 20, 1, 1, {{{kSa, kKe, 3}, kNone}},
     {kMa, kRa}, kRa},
};
// clang-format on

TEST(ComputeArudhaPadas, ChoosesTheLordOfAquariusByTheSameRules) {
  for (const CoLordCase& c : kAquariusCases) {
    const ArudhaCoLords result = RunCoLordCase(c, kSa, kRa);
    EXPECT_EQ(result.aquarius, c.expected) << c.what;
  }
}

TEST(ComputeArudhaPadas, TheChosenCoLordGivesTheArudhaOfItsSign) {
  // Lagna in Aries, Scorpio the 8th house: Mars in Taurus 10°, Ketu in Leo
  // 20°, where no rule tells them apart, so the lord carried in rules.
  Fixture f;
  PlaceLords(f);
  f.Place(kMa, 30.0 * Tau + 10);
  f.Place(kKe, 30.0 * Leo + 20);
  ArudhaCoLords ma{kMa, kSa};
  ComputeArudhaPadas(*f.doc, kChart, ma);
  EXPECT_EQ(ma.scorpio, kMa);
  EXPECT_EQ(f.Arudha(7), Leo);  // Mars in the 7th from Scorpio: back in Scorpio, so its 10th
  ArudhaCoLords ke{kKe, kSa};
  ComputeArudhaPadas(*f.doc, kChart, ke);
  EXPECT_EQ(ke.scorpio, kKe);
  EXPECT_EQ(f.Arudha(7), Aqu);  // Ketu in the 10th: the arudha in Taurus, the 7th, so its 10th
}

// The reference charts, with the co-lords carried from the transit chart
// through D-150 in storage order, as the pipeline does.
TEST(ComputeArudhaPadas, MatchesTheReferenceChartsInAllPlacements) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = PositionsOnly(charts[c]);
    for (int b = kLa; b <= kKe; ++b)
      for (int p = 0; p < kPlacementCount; ++p)
        for (int j = 0; j < 10; ++j)
          doc->bodies[b].placements[p].relations[j] =
              charts[c]["bodies"][b]["placements"][p]["relations"][j].get<uint8_t>();
    for (int h = 0; h < kHouseCount; ++h)
      for (int p = 0; p < kPlacementCount; ++p)
        doc->houses[h].stats[p].grahas = charts[c]["houses"][h]["stats"][p]["grahas"].get<uint8_t>();

    ArudhaCoLords coLords;
    for (int p = 0; p < kPlacementCount; ++p) ComputeArudhaPadas(*doc, p, coLords);
    for (int p = 0; p < kPlacementCount; ++p)
      for (int h = 0; h < kHouseCount; ++h)
        EXPECT_EQ(doc->houses[h].stats[p].arudha, charts[c]["houses"][h]["stats"][p]["arudha"].get<int>())
            << "chart " << c << " placement " << p << " house " << h + 1;
  }
}

}  // namespace
}  // namespace tarkon
