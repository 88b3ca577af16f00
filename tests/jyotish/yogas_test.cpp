#include "jyotish/yogas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/reference_charts.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

using nlohmann::json;

// Signs (0 Aries .. 11 Pisces) used in the hand-built skies.
enum Sign : int { Ari, Tau, Gem, Can, Leo, Vir, Lib, Sco, Sag, Cap, Aqu, Pis };

// A natal rasi chart by the signs of the lagna and the nine grahas.
struct Sky {
  int lagna;
  std::array<int, 10> signs;  // by body index; element 0 is ignored (the lagna)
};

// Builds the fields the yoga rules read, straight from their definitions:
// whole-sign houses, the house lords from the sign table, and the house
// counts of the rasi chart (planets Su..Sa, benefics Mo Me Ju Ve, malefics
// Su Ma Sa Ra Ke). Every navamsa sign is Aries unless a case sets it.
CTKDoc BuildChart(const Sky& sky) {
  CTKDoc doc;
  for (int b = kLa; b <= kKe; ++b) {
    const int sign = b == kLa ? sky.lagna : sky.signs[b];
    CPlanet& p = doc.bodies[b];
    p.sign = sign;
    p.house = (sign - sky.lagna + 24) % 12;
    p.placements[1].sign = static_cast<uint8_t>(p.sign);
    p.placements[1].house = static_cast<uint8_t>(p.house);
    p.navamsaSign = Ari;
    p.placements[9].sign = Ari;
  }
  for (int h = 0; h < kHouseCount; ++h) doc.houses[h].lord = kSignInfo[(sky.lagna + h) % 12].lord;
  for (int b = kLa; b <= kKe; ++b) {
    HouseVargaStats& s = doc.houses[doc.bodies[b].house].stats[1];
    ++s.occupants;
    if (b >= kSu && b <= kSa) ++s.planets;
    if (b >= kSu) ++s.grahas;
    if (b == kSu || b == kMa || b == kSa || b == kRa || b == kKe) ++s.malefics;
    if (b == kMo || b == kMe || b == kJu || b == kVe) ++s.benefics;
  }
  return doc;
}

std::vector<std::string> FoundLatinNames(const CTKDoc& doc) {
  std::vector<std::string> names;
  for (const YogaRecord& r : doc.yogaResults.records) names.push_back(r.latinName);
  return names;
}

bool Found(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// A chart without a single yoga (lagna Aries): every lord, the Moon's and the
// Sun's neighbours, the kendras and the benefic houses are chosen so that no
// rule holds; Rahu and Ketu in the 4th and 10th do not fill those kendras.
constexpr Sky kNoYogaSky = {Ari, {0, Tau, Ari, Sag, Sag, Sag, Leo, Sag, Can, Cap}};

struct Case {
  const char* what;
  Sky sky;
  std::initializer_list<const char*> held;
  std::initializer_list<const char*> absent;
};

// Each row is a fact of the rules; only the yogas named are checked.
// clang-format off
const Case kCases[] = {
    {"Mercury in Virgo in house 1 is own and exalted at once",
     {Vir, {0, Ari, Tau, Gem, Vir, Can, Cap, Aqu, Sco, Tau}}, {"Bhadra"}, {}},
    {"Mercury in its own Gemini in the 10th",
     {Vir, {0, Ari, Tau, Gem, Gem, Can, Cap, Aqu, Sco, Tau}}, {"Bhadra"}, {}},
    {"Mercury in Virgo in the 6th is no kendra",
     {Ari, {0, Leo, Tau, Gem, Vir, Can, Cap, Aqu, Sco, Tau}}, {}, {"Bhadra"}},
    {"Mercury in a kendra but neither own nor exalted",
     {Ari, {0, Can, Tau, Gem, Can, Leo, Leo, Aqu, Sco, Tau}}, {}, {"Bhadra"}},
    // Lagna Aries: Lo01 is Mars.
    {"only the lord of the lagna in a kendra",
     {Ari, {0, Tau, Tau, Ari, Tau, Tau, Gem, Gem, Sco, Tau}},
     {"Sareera Soukhya 1"}, {"Sareera Soukhya 2", "Sareera Soukhya 3"}},
    {"only Jupiter in a kendra",
     {Ari, {0, Tau, Tau, Tau, Tau, Can, Gem, Gem, Sco, Tau}},
     {"Sareera Soukhya 2"}, {"Sareera Soukhya 1", "Sareera Soukhya 3"}},
    {"only Venus in a kendra",
     {Ari, {0, Tau, Tau, Tau, Tau, Tau, Cap, Gem, Sco, Tau}},
     {"Sareera Soukhya 3"}, {"Sareera Soukhya 1", "Sareera Soukhya 2"}},
    {"Mars, Jupiter and Venus in kendras",
     {Ari, {0, Tau, Tau, Lib, Tau, Cap, Can, Gem, Sco, Tau}},
     {"Sareera Soukhya 1", "Sareera Soukhya 2", "Sareera Soukhya 3"}, {}},
    // Lagna Aries; the Moon in Taurus with the planets in houses 6, 9, 12
    // leaves both sides of the Moon, its kendras and the lagna's kendras
    // empty. The nodes in houses 1 and 7 do not count as planets.
    {"the Moon alone",
     {Ari, {0, Vir, Tau, Sag, Pis, Vir, Sag, Pis, Ari, Lib}}, {"Kemadruma"}, {"Dhurdhura", "Chatussagara"}},
    {"the Moon itself fills a kendra of the lagna",
     {Ari, {0, Gem, Ari, Leo, Vir, Sco, Sag, Aqu, Can, Cap}}, {}, {"Kemadruma"}},
    {"a planet in the 10th from the Moon",
     {Ari, {0, Vir, Tau, Aqu, Pis, Vir, Sag, Pis, Ari, Lib}}, {}, {"Kemadruma"}},
    // Lagna Aries: Lo09 Jupiter, Lo10 Saturn; Jupiter's navamsa is set to
    // Libra below, so its dispositor is Venus.
    {"Vishnu: Lo09, Lo10 and the dispositor of Lo09 in house 2",
     {Ari, {0, Gem, Can, Leo, Gem, Tau, Tau, Tau, Vir, Pis}}, {"Vishnu"}, {}},
    {"Vishnu: the dispositor of Lo09 in house 10, as the formula text reads",
     {Ari, {0, Gem, Can, Leo, Gem, Tau, Cap, Tau, Vir, Pis}}, {}, {"Vishnu"}},
};
// clang-format on

TEST(ComputeYogas, RulesOnHandBuiltCharts) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    CTKDoc doc = BuildChart(c.sky);
    doc.bodies[kJu].placements[9].sign = Lib;
    doc.bodies[kJu].navamsaSign = Lib;
    ComputeYogas(doc);
    const std::vector<std::string> names = FoundLatinNames(doc);
    for (const char* y : c.held) EXPECT_TRUE(Found(names, y)) << y;
    for (const char* y : c.absent) EXPECT_FALSE(Found(names, y)) << y;
    EXPECT_EQ(doc.yogaResults.count, static_cast<int>(names.size()));
  }
}

TEST(ComputeYogas, VishnuFlagsTheDispositorAndBothLords) {
  CTKDoc doc = BuildChart({Ari, {0, Gem, Can, Leo, Gem, Tau, Tau, Tau, Vir, Pis}});
  doc.bodies[kJu].placements[9].sign = Lib;  // dispositor Venus
  ComputeYogas(doc);
  const auto& records = doc.yogaResults.records;
  const auto it = std::find_if(records.begin(), records.end(), [](const YogaRecord& r) { return r.number == 51; });
  ASSERT_NE(it, records.end());
  EXPECT_EQ(it->involved, (std::array<int32_t, 10>{1, 0, 0, 0, 0, 1, 1, 1, 0, 0}));
  EXPECT_EQ(it->formula, "(Lo09:h02,Lo10:h02,Lod9Lo09:h10)");
}

// Ekaputra: the lord of the 5th (the Sun for an Aries lagna) in a kendra or in
// house 5 or 9, and nowhere else.
TEST(ComputeYogas, EkaputraByHouseOfTheFifthLord) {
  for (int house = 1; house <= 12; ++house) {
    SCOPED_TRACE("Sun in house " + std::to_string(house));
    CTKDoc doc = BuildChart({Ari, {0, house - 1, Tau, Gem, Vir, Can, Cap, Aqu, Sco, Tau}});
    ComputeYogas(doc);
    const bool expected = house == 1 || house == 4 || house == 5 || house == 7 || house == 9 || house == 10;
    EXPECT_EQ(Found(FoundLatinNames(doc), "Ekaputra"), expected);
  }
}

// Nishturabhashi 2 and 3: Saturn with the Moon, and a full planetary aspect
// (relation code 1 or 4) on the Moon from Jupiter, respectively from Mars.
// A sign aspect alone (3) or a conjunction (2) is no aspect.
TEST(ComputeYogas, NishturabhashiByTheAspectOnTheMoon) {
  struct AspectCase {
    int jupiterCode, marsCode;
    bool second, third;
  };
  // clang-format off
  const AspectCase cases[] = {
      {1, 0, true, false}, {4, 0, true, false}, {0, 1, false, true}, {0, 4, false, true},
      {3, 3, false, false}, {2, 2, false, false}, {4, 1, true, true},
  };
  // clang-format on
  for (const AspectCase& c : cases) {
    SCOPED_TRACE("codes Ju " + std::to_string(c.jupiterCode) + ", Ma " + std::to_string(c.marsCode));
    CTKDoc doc = BuildChart({Ari, {0, Tau, Leo, Gem, Tau, Cap, Can, Leo, Vir, Pis}});
    doc.bodies[kMo].relations[kJu] = c.jupiterCode;
    doc.bodies[kMo].relations[kMa] = c.marsCode;
    ComputeYogas(doc);
    const std::vector<std::string> names = FoundLatinNames(doc);
    EXPECT_TRUE(Found(names, "Nishturabhashi"));
    EXPECT_EQ(Found(names, "Nishturabhashi 2"), c.second);
    EXPECT_EQ(Found(names, "Nishturabhashi 3"), c.third);
  }
}

// Budha-Aditya wants Mercury with the Sun and not burnt by it.
TEST(ComputeYogas, BudhaAdityaNeedsMercuryNotCombust) {
  for (int combust : {0, 1}) {
    CTKDoc doc = BuildChart({Ari, {0, Tau, Leo, Gem, Tau, Cap, Can, Leo, Vir, Pis}});
    doc.bodies[kMe].combust = combust;
    ComputeYogas(doc);
    EXPECT_EQ(Found(FoundLatinNames(doc), "Budha-Aditya"), combust == 0) << "combust " << combust;
  }
}

TEST(ComputeYogas, ChartWithoutYogaAndResetOfEarlierResults) {
  CTKDoc doc = BuildChart(kNoYogaSky);
  doc.yogaResults.count = 7;
  doc.yogaResults.records.resize(3);
  ComputeYogas(doc);
  EXPECT_EQ(doc.yogaResults.count, 0);
  EXPECT_TRUE(doc.yogaResults.records.empty()) << FoundLatinNames(doc).front();
}

// The whole chart computed from its entered fields gives the reference yogas.
TEST(ComputeYogas, MatchesReferenceCharts) {
  const json charts = LoadReferenceCharts();
  ASSERT_EQ(charts.size(), 3u);
  for (const json& ref : charts) {
    SCOPED_TRACE(ref["_options"].get<std::string>());
    CTKDoc doc = ComputedReferenceChart(ref);
    ComputeYogas(doc);
    const json& expected = ref["yogaResults"];
    EXPECT_EQ(doc.yogaResults.count, expected["count"].get<int>());
    ASSERT_EQ(doc.yogaResults.records.size(), expected["records"].size())
        << ::testing::PrintToString(FoundLatinNames(doc));
    for (size_t i = 0; i < expected["records"].size(); ++i) {
      const json& e = expected["records"][i];
      const YogaRecord& r = doc.yogaResults.records[i];
      SCOPED_TRACE(e["latinName"].get<std::string>());
      EXPECT_EQ(r.number, e["number"].get<int>());
      EXPECT_EQ(r.latinName, e["latinName"].get<std::string>());
      EXPECT_EQ(Cp1251ToUtf8(r.russianName), e["russianName"].get<std::string>());
      EXPECT_EQ(r.formula, e["formula"].get<std::string>());
      EXPECT_EQ(r.file, e["file"].get<std::string>());
      for (int b = 0; b < 10; ++b) EXPECT_EQ(r.involved[b], e["involved"][b].get<int>()) << "body " << b;
      EXPECT_EQ(r.rarity, e["rarity"].get<float>());
    }
  }
}

}  // namespace
}  // namespace tarkon
