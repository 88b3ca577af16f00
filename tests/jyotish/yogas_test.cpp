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

// A natal rasi chart by the signs of the lagna and the nine grahas, and the
// navamsa signs where a case needs them (Aries otherwise).
struct Sky {
  int lagna;
  std::array<int, 10> signs;  // by body index; element 0 is ignored (the lagna)
  std::array<int, 10> navamsas{};
};

// Builds the fields the yoga rules read, straight from their definitions:
// whole-sign houses, the house lords from the sign table, and the house
// counts of the rasi chart (planets Su..Sa, benefics Mo Me Ju Ve, malefics
// Su Ma Sa Ra Ke), and the navamsa signs of the sky.
CTKDoc BuildChart(const Sky& sky) {
  CTKDoc doc;
  for (int b = kLa; b <= kKe; ++b) {
    const int sign = b == kLa ? sky.lagna : sky.signs[b];
    CPlanet& p = doc.bodies[b];
    p.sign = sign;
    p.house = (sign - sky.lagna + 24) % 12;
    p.placements[1].sign = static_cast<uint8_t>(p.sign);
    p.placements[1].house = static_cast<uint8_t>(p.house);
    p.navamsaSign = sky.navamsas[b];
    p.placements[9].sign = static_cast<uint8_t>(sky.navamsas[b]);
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

// --- Rules that name a house ------------------------------------------------
//
// Each row is a sky in which the yoga holds and the bodies that, moved one
// sign on (+1) or back (-1), leave it standing in the house next to the one
// the rule names, so that the yoga no longer holds. Moving the lagna moves
// every body into the neighbouring house the other way. A rule that read a
// neighbouring house for its own fails one of the two.

struct Move {
  int body;  // kLa: the lagna
  int step;  // +1 or -1 sign
};

struct HouseRow {
  const char* yoga;
  Sky sky;
  std::initializer_list<Move> moves;
};

Sky Moved(Sky sky, const Move& m) {
  int& sign = m.body == kLa ? sky.lagna : sky.signs[m.body];
  sign = (sign + m.step + 12) % 12;
  return sky;
}

bool Holds(const Sky& sky, const char* yoga) {
  CTKDoc doc = BuildChart(sky);
  ComputeYogas(doc);
  return Found(FoundLatinNames(doc), yoga);
}

template <size_t N>
void ExpectOnlyInTheNamedHouse(const HouseRow (&rows)[N]) {
  for (const HouseRow& row : rows) {
    SCOPED_TRACE(row.yoga);
    EXPECT_TRUE(Holds(row.sky, row.yoga));
    for (const Move& m : row.moves)
      EXPECT_FALSE(Holds(Moved(row.sky, m), row.yoga))
          << (m.body == kLa ? std::string("the lagna") : BodyAbbreviation(m.body)) << " moved " << m.step;
  }
}

// Lagna Aries: house N is the (N-1)-th sign, and the lords of houses 1..12
// are Ma Ve Me Mo Su Me Ve Ma Ju Sa Sa Ju.
// The great-person yogas: Mars exalted in the 10th, Jupiter exalted in the
// 4th, Venus in its own Libra in the 7th, Saturn in its own Capricorn in the 10th.
constexpr Sky kGreatPersons = {Ari, {0, Ari, Tau, Cap, Gem, Can, Lib, Cap, Leo, Aqu}};
// The lord of the lagna (Mars) in the 4th, Jupiter in the 7th, Venus in the 10th.
constexpr Sky kSareera = {Ari, {0, Tau, Tau, Can, Tau, Lib, Cap, Tau, Gem, Sag}};

// clang-format off
const HouseRow kKendraRows[] = {
    {"Bhadra", {Gem, {0, Ari, Tau, Ari, Gem, Ari, Ari, Ari, Leo, Aqu}}, {{kLa, +1}, {kLa, -1}}},
    {"Malavya", kGreatPersons, {{kLa, +1}, {kLa, -1}}},
    {"Ruchaka", kGreatPersons, {{kLa, +1}, {kLa, -1}}},
    {"Hamsa", kGreatPersons, {{kLa, +1}, {kLa, -1}}},
    {"Sasa", kGreatPersons, {{kLa, +1}, {kLa, -1}}},
    // The Moon in Taurus, Jupiter in Leo: the 4th from the Moon.
    {"Gajakeshari", {Ari, {0, Ari, Tau, Ari, Ari, Leo, Ari, Ari, Ari, Lib}}, {{kJu, +1}, {kJu, -1}}},
    // Jupiter in the 1st, Venus in the 4th, Mercury in the 7th, the Moon in the 10th.
    {"Rajalakshana", {Ari, {0, Tau, Cap, Tau, Lib, Ari, Can, Tau, Gem, Sag}},
     {{kJu, +1}, {kVe, +1}, {kMe, +1}, {kMo, +1}}},
    {"Sareera Soukhya 1", kSareera, {{kMa, +1}, {kMa, -1}}},
    {"Sareera Soukhya 2", kSareera, {{kJu, +1}, {kJu, -1}}},
    {"Sareera Soukhya 3", kSareera, {{kVe, +1}, {kVe, -1}}},
    // Lagna Leo: Lo09 Mars, Lo11 Mercury, Lo10 Venus, Lo01 the Sun. Jupiter in
    // the 4th from Mars, Venus in the 4th from Mercury, Mercury in the 10th
    // from Venus.
    {"Brahma", {Leo, {0, Lib, Gem, Ari, Leo, Can, Sco, Tau, Gem, Sag}}, {{kJu, +1}, {kVe, +1}, {kMe, +1}}},
    // Lagna Taurus: Lo09 and Lo10 Saturn, Lo11 Jupiter, Lo01 Venus. Saturn in
    // Aries, Jupiter in the 4th from it, Venus in the 4th from Jupiter,
    // Mercury in the 10th from Saturn and the 4th from Venus.
    {"Brahma", {Tau, {0, Leo, Leo, Leo, Cap, Can, Lib, Ari, Gem, Sag}}, {{kJu, +1}, {kVe, +1}, {kMe, +1}}},
    // Lagna Taurus: Lo03 the Moon in the 1st, Mars exalted in Capricorn (the
    // 9th from the Moon) with Jupiter.
    {"Dwadasa Sahodara", {Tau, {0, Ari, Tau, Cap, Ari, Cap, Ari, Ari, Gem, Sag}}, {{kMo, +1}, {kMo, -1}}},
};
// clang-format on

TEST(YogaHouses, KendrasAndOwnSigns) { ExpectOnlyInTheNamedHouse(kKendraRows); }

// Lagna Cancer: the lords of houses 1..12 are Mo Su Me Ve Ma Ju Sa Sa Ju Ma Ve Me;
// lagna Leo (for the 8th, whose lord in Cancer also rules the 7th): Su Me Ve
// Ma Ju Sa Sa Ju Ma Ve Me Mo. Every planet outside houses 6, 8 and 12 but the
// lord the row places there.
// clang-format off
const HouseRow kDusthanaRows[] = {
    {"Dur", {Can, {0, Leo, Can, Sag, Vir, Pis, Tau, Cap, Lib, Ari}}, {{kMa, +1}, {kMa, -1}}},      // Lo10 in the 6th
    {"Daridra", {Can, {0, Leo, Can, Ari, Vir, Pis, Aqu, Cap, Lib, Ari}}, {{kVe, +1}, {kVe, -1}}},  // Lo11 in the 8th
    {"Harsha", {Can, {0, Leo, Can, Ari, Vir, Gem, Tau, Cap, Lib, Ari}}, {{kJu, +1}, {kJu, -1}}},   // Lo06 in the 12th
    {"Sarala", {Leo, {0, Leo, Leo, Ari, Leo, Cap, Leo, Aqu, Gem, Sag}}, {{kJu, +1}, {kJu, -1}}},   // Lo08 in the 6th
    {"Vimala", {Can, {0, Leo, Can, Ari, Aqu, Pis, Tau, Cap, Lib, Ari}}, {{kMe, +1}, {kMe, -1}}},   // Lo12 in the 8th
    {"Aputra", {Can, {0, Leo, Can, Gem, Vir, Pis, Tau, Cap, Lib, Ari}}, {{kMa, +1}, {kMa, -1}}},   // Lo05 in the 12th
    // Jupiter in Aries, the Moon in Virgo: the 6th from Jupiter.
    {"Sakata", {Ari, {0, Ari, Vir, Ari, Ari, Ari, Ari, Ari, Gem, Sag}}, {{kMo, +1}, {kMo, -1}}},
};
// clang-format on

TEST(YogaHouses, LordsInDusthanas) { ExpectOnlyInTheNamedHouse(kDusthanaRows); }

// The Moon alone (lagna Aries). The Moon and the Sun in Taurus, the other
// planets in the 5th, 8th and 11th from it: every house the rule names is
// empty (the 2nd, 12th, 4th, 7th and 10th from the Moon and the kendras of
// the lagna), and the nodes in the 1st and 7th do not count.
constexpr Sky kMoonAlone = {Ari, {0, Tau, Tau, Vir, Sag, Pis, Vir, Sag, Ari, Lib}};
// The Moon and Mars in Leo, the other planets in the 11th, 5th and 8th from it,
// so a planet one sign on from the 11th falls in the lagna's 4th.
constexpr Sky kMoonAloneInLeo = {Ari, {0, Gem, Leo, Leo, Sag, Pis, Gem, Sag, Ari, Lib}};

// clang-format off
const HouseRow kNeighbourRows[] = {
    // The Moon in Aries; the Sun beside Mars does not count.
    {"Sunapha", {Ari, {0, Tau, Ari, Tau, Leo, Sag, Leo, Sag, Can, Cap}}, {{kMa, +1}, {kMa, -1}}},
    {"Anapha", {Ari, {0, Pis, Ari, Pis, Leo, Sag, Leo, Sag, Can, Cap}}, {{kMa, +1}, {kMa, -1}}},
    // The Sun in the 2nd and Mars in the 12th from the Moon in Aries.
    {"Dhurdhura", {Ari, {0, Tau, Ari, Pis, Leo, Sag, Leo, Sag, Can, Cap}}, {{kSu, +1}, {kMa, -1}}},
    {"Kemadruma", kMoonAlone,
     {{kSu, +1}, {kSu, -1}, {kMa, -1}, {kMa, +1}, {kMe, -1}, {kMe, +1}, {kJu, -1}, {kJu, +1}}},
    {"Kemadruma", kMoonAloneInLeo, {{kSu, +1}, {kSu, -1}, {kMa, +1}, {kMa, -1}}},
    // The Moon in Aries, Jupiter in the 6th, then in the 8th from it.
    {"Adhi", {Ari, {0, Ari, Ari, Ari, Ari, Vir, Tau, Ari, Gem, Sag}}, {{kJu, -1}}},
    {"Adhi", {Ari, {0, Ari, Ari, Ari, Ari, Sco, Tau, Ari, Gem, Sag}}, {{kJu, +1}}},
    {"Adhi", {Ari, {0, Ari, Ari, Ari, Ari, Lib, Tau, Ari, Gem, Sag}}, {}},  // and in the 7th
    // The Moon in Taurus: Jupiter in the 10th from it (house 11), then in house 10.
    {"Amala", {Ari, {0, Ari, Tau, Ari, Ari, Aqu, Ari, Ari, Gem, Sag}}, {{kJu, +1}}},
    {"Amala", {Ari, {0, Ari, Tau, Ari, Ari, Cap, Ari, Ari, Gem, Sag}}, {{kJu, -1}}},
    // One planet alone in each kendra, the other three in house 2.
    {"Chatussagara", {Ari, {0, Ari, Can, Lib, Cap, Tau, Tau, Tau, Gem, Sag}},
     {{kSu, +1}, {kMo, +1}, {kMa, +1}, {kMe, +1}}},
    // The Sun in Aries; the Moon beside Mars does not count.
    {"Vesi", {Ari, {0, Ari, Tau, Tau, Leo, Sag, Leo, Sag, Can, Cap}}, {{kMa, +1}, {kMa, -1}}},
    {"Vasi", {Ari, {0, Ari, Pis, Pis, Leo, Sag, Leo, Sag, Can, Cap}}, {{kMa, +1}, {kMa, -1}}},
    // The Sun in Leo, Jupiter in the 2nd and Venus in the 12th from it.
    {"Obhayachari", {Ari, {0, Leo, Ari, Ari, Ari, Vir, Can, Ari, Gem, Sag}}, {{kJu, +1}, {kVe, -1}}},
};
// clang-format on

TEST(YogaHouses, TheMoonsAndTheSunsNeighbours) { ExpectOnlyInTheNamedHouse(kNeighbourRows); }

// Lagna Aries unless told, with the lords as above. Where a rule names the
// lord of the 10th or the 11th (both Saturn from Aries) the lagna is one whose
// lords of neighbouring houses differ: Leo (Su Me Ve Ma Ju Sa Sa Ju Ma Ve Me
// Mo), Scorpio (Ma Ju Sa Sa Ju Ma Ve Me Mo Su Me Ve) or Sagittarius (Ju Sa Sa
// Ju Ma Ve Me Mo Su Me Ve Ma).
// clang-format off
const HouseRow kPlacementRows[] = {
    // Jupiter in the 1st, the Moon in the 7th, the Sun in Taurus, the 8th from it.
    {"Kusuma", {Ari, {0, Tau, Lib, Gem, Gem, Ari, Gem, Gem, Can, Cap}}, {{kJu, +1}, {kMo, +1}, {kSu, +1}}},
    // Lagna Leo: Jupiter (Lo05) in the 9th, Mars (Lo09) in the 10th, Venus (Lo10) in the 5th.
    {"Siva", {Leo, {0, Leo, Leo, Tau, Leo, Ari, Sag, Leo, Gem, Sag}}, {{kJu, +1}, {kMa, +1}, {kVe, +1}}},
    // Lagna Scorpio: Jupiter (Lo05) in the 11th, Mercury (Lo11) and the Moon in the 5th.
    {"Indra", {Sco, {0, Ari, Pis, Ari, Pis, Vir, Ari, Ari, Gem, Sag}}, {{kJu, +1}, {kMe, +1}, {kMo, -1}}},
    // Lagna Leo: the Sun in the 10th, Saturn and Venus (Lo10) in the 3rd.
    {"Ravi", {Leo, {0, Tau, Ari, Ari, Ari, Ari, Lib, Lib, Gem, Sag}}, {{kSu, +1}, {kSa, +1}, {kVe, +1}}},
    // Lagna Scorpio: Mars (Lo01) in the 2nd, Jupiter (Lo02) in the 11th,
    // Mercury (Lo11) in the 1st.
    {"Bahudravyarjana", {Sco, {0, Ari, Ari, Sag, Sco, Vir, Ari, Ari, Gem, Sag}},
     {{kMa, +1}, {kJu, +1}, {kMe, +1}}},
    // Mars (Lo01) in the 2nd, Venus (Lo02) in the 1st.
    {"Ayatnadhanalabha", {Ari, {0, Leo, Leo, Tau, Leo, Leo, Ari, Leo, Gem, Sag}}, {{kMa, +1}, {kVe, -1}}},
    // Mercury in the 2nd from the Sun, the Moon in the 11th from Mercury,
    // Jupiter in the 5th from the Moon.
    {"Bhaskara", {Ari, {0, Ari, Pis, Leo, Tau, Can, Leo, Leo, Gem, Sag}}, {{kMe, +1}, {kMo, +1}, {kJu, +1}}},
    // Jupiter in the 5th from Venus, the Moon in the 5th from Jupiter, the Sun
    // in the 4th from the Moon.
    {"Marud", {Ari, {0, Pis, Sag, Ari, Ari, Leo, Ari, Ari, Gem, Sag}}, {{kJu, +1}, {kMo, +1}, {kSu, +1}}},
    // Jupiter in the 1st, the Moon in the 4th, Rahu in the 2nd from the Moon,
    // the Sun and Mars in the 3rd from Rahu.
    {"Budha", {Ari, {0, Lib, Can, Lib, Ari, Ari, Ari, Ari, Leo, Aqu}},
     {{kJu, +1}, {kMo, -1}, {kRa, +1}, {kSu, +1}, {kMa, +1}}},
    // Venus (Lo02) and Jupiter (neither own nor exalted) in the 8th.
    {"Mooka", {Ari, {0, Ari, Ari, Ari, Ari, Sco, Sco, Ari, Gem, Sag}}, {{kVe, +1}, {kJu, -1}}},
    {"Andha 1", {Ari, {0, Ari, Tau, Ari, Tau, Ari, Ari, Ari, Gem, Sag}}, {{kMe, +1}, {kMo, -1}}},
    // Mars (Lo01), Venus (Lo02) and the Sun in the 2nd.
    {"Andha 2", {Ari, {0, Tau, Ari, Tau, Ari, Ari, Tau, Ari, Gem, Sag}}, {{kMa, +1}, {kVe, +1}, {kSu, -1}}},
    // Lagna Taurus: Lo03 is the Moon. Mercury in the 3rd, Mars with Saturn.
    {"Ekabhagini", {Tau, {0, Tau, Ari, Vir, Can, Ari, Ari, Vir, Gem, Sag}}, {{kMe, +1}, {kMe, -1}}},
    // The Moon (Lo04), Saturn (Lo10) and Mars together in Leo.
    {"Vichitra Saudha Prakara", {Ari, {0, Ari, Leo, Leo, Ari, Ari, Ari, Leo, Gem, Sag}}, {{kMo, +1}}},
    // The Sun (Lo05) in the 8th, Mars (Lo08) in the 5th, the Moon (Lo04) in the 6th.
    {"Matrusapa Sutakshaya", {Ari, {0, Sco, Vir, Leo, Ari, Ari, Ari, Ari, Gem, Sag}},
     {{kSu, +1}, {kMa, +1}, {kMo, +1}}},
    // Lagna Taurus: Venus (Lo01) and Mercury (Lo05) in the 8th; the Moon
    // (Lo03), Mars and Rahu in the 5th.
    {"Bhratrusapa Sutakshaya", {Tau, {0, Ari, Vir, Vir, Sag, Ari, Sag, Ari, Vir, Pis}},
     {{kVe, +1}, {kMe, +1}, {kMo, +1}, {kMa, +1}, {kRa, +1}}},
    // Jupiter in the 5th, the Sun (Lo05) with Venus.
    {"Kalanirdesat Putra 1", {Ari, {0, Gem, Ari, Ari, Ari, Leo, Gem, Ari, Can, Cap}}, {{kJu, +1}, {kJu, -1}}},
    // Jupiter in the 9th, Venus in the 9th from it with Mars (Lo01).
    {"Kalanirdesat Putra 2", {Ari, {0, Ari, Ari, Leo, Ari, Sag, Leo, Ari, Gem, Sag}},
     {{kJu, +1}, {kJu, -1}, {kVe, +1}}},
    // Jupiter in Taurus: Saturn in the 5th from it, Mars in house 5, the
    // other malefics elsewhere.
    {"Kalanirdesat Putranasa 2", {Ari, {0, Ari, Ari, Leo, Ari, Tau, Ari, Vir, Gem, Sag}},
     {{kSa, +1}, {kMa, -1}}},
    // Lagna Sagittarius: Jupiter (Lo01) in the 10th with Mercury (Lo10),
    // exalted there in Virgo and, in the navamsa of Gemini, its own dispositor.
    {"Gauri", {Sag, {0, Ari, Ari, Ari, Vir, Vir, Ari, Ari, Gem, Sag}, {0, 0, 0, 0, Gem, 0, 0, 0, 0, 0}},
     {{kJu, +1}, {kJu, -1}}},
    // The navamsa dispositor of Lo02 Venus (Saturn), of Lo05 the Sun (the
    // Moon) exalted with Lo09 Jupiter, and in Leo of Lo11 Mercury (the Moon)
    // exalted with Lo09 Mars; every other navamsa is Aries, whose lord Mars is
    // not exalted.
    {"Bharathi 1", {Ari, {0, Ari, Ari, Ari, Ari, Lib, Ari, Lib, Gem, Sag}, {0, 0, 0, 0, 0, 0, Cap, 0, 0, 0}},
     {{kJu, +1}}},
    {"Bharathi 2", {Ari, {0, Ari, Tau, Ari, Ari, Tau, Ari, Ari, Gem, Sag}, {0, Can, 0, 0, 0, 0, 0, 0, 0, 0}},
     {{kJu, +1}}},
    {"Bharathi 3", {Leo, {0, Ari, Tau, Tau, Ari, Ari, Ari, Ari, Gem, Sag}, {0, 0, 0, 0, Can, 0, 0, 0, 0, 0}},
     {{kMa, +1}}},
    // Lagna Leo: Mars (Lo09) and Venus (Lo10) in the 2nd, Venus the navamsa
    // dispositor of Mars in Taurus; Venus's own navamsa lord, Jupiter, is not.
    {"Vishnu", {Leo, {0, Ari, Ari, Vir, Ari, Ari, Vir, Ari, Gem, Sag}, {0, 0, 0, Tau, 0, 0, Sag, 0, 0, 0}},
     {{kMa, +1}, {kVe, +1}}},
};
// clang-format on

TEST(YogaHouses, PlacementsByHouseAndLord) { ExpectOnlyInTheNamedHouse(kPlacementRows); }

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
    // Records left from an earlier computation are written over whole, and
    // those beyond the new count dropped.
    doc.yogaResults.records.assign(
        60,
        YogaRecord{99, "stale name of some length", "stale", "stale", "stale", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 9.f});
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
