#include "jyotish/shadbala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "jyotish/relationships.h"
#include "support/reference_charts.h"

namespace tarkon {
namespace {

using nlohmann::json;

// --- Relationships -------------------------------------------------------------

// The house of the other planet counted from a planet decides the temporary
// relation: the same sign (house 1) makes it an enemy.
TEST(TemporaryRelation, ByHouseFromThePlanet) {
  constexpr int kExpected[12] = {kRelEnemy, kRelFriend, kRelFriend, kRelFriend, kRelEnemy,  kRelEnemy,
                                 kRelEnemy, kRelEnemy,  kRelEnemy,  kRelFriend, kRelFriend, kRelFriend};
  for (int signOfK = 0; signOfK < 12; ++signOfK) {
    for (int house = 1; house <= 12; ++house) {
      const int signOfI = (signOfK + house - 1) % 12;
      EXPECT_EQ(TemporaryRelation(signOfK, signOfI), kExpected[house - 1])
          << "from sign " << signOfK << ", house " << house;
    }
  }
  // Signs a record holds out of range: two circles on still counts the house;
  // further behind than two circles the count goes below house 1, an enemy.
  EXPECT_EQ(TemporaryRelation(0, 13), kRelFriend);
  EXPECT_EQ(TemporaryRelation(40, 1), kRelEnemy);
  EXPECT_EQ(TemporaryRelation(1000, 0), kRelEnemy);
}

TEST(CombineRelations, CombinationTable) {
  struct Case {
    int natural, temporary, combined;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kRelFriend, kRelFriend, kRelGreatFriend}, {kRelNeutral, kRelFriend, kRelFriend},
      {kRelEnemy, kRelFriend, kRelNeutral},      {kRelFriend, kRelEnemy, kRelNeutral},
      {kRelNeutral, kRelEnemy, kRelEnemy},       {kRelEnemy, kRelEnemy, kRelGreatEnemy},
      {kRelSelf, kRelSelf, kRelSelf},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(CombineRelations(c.natural, c.temporary), c.combined) << c.natural << " + " << c.temporary;
  }
}

// Planets placed by hand in the rasi chart: the tables hold k's relation
// towards i, with 5 on the diagonal and element 0 unused.
TEST(ComputePlanetRelationships, TablesFromRasiSigns) {
  CTKDoc doc;
  // Su Aries, Mo Aries (same sign), Ma Taurus (2nd from Su), Me Leo (5th),
  // Ju Capricorn (10th), Ve Libra (7th), Sa Pisces (12th).
  const int signs[8] = {0, 0, 0, 1, 4, 9, 6, 11};
  for (int k = kSu; k <= kSa; ++k) doc.bodies[k].sign = signs[k];
  ComputePlanetRelationships(doc);

  const CPlanet& sun = doc.bodies[kSu];
  // Towards:                 -  Su Mo Ma Me Ju Ve Sa
  const std::array<int, 8> temporary = {0, 5, 1, 2, 1, 2, 1, 2};
  // Natural Su: Mo F, Ma F, Me N, Ju F, Ve E, Sa E.
  const std::array<int, 8> combined = {0, 5, 0, 4, 1, 4, 3, 0};
  EXPECT_EQ(sun.temporaryRelations, temporary);
  EXPECT_EQ(sun.combinedRelations, combined);
  // The Moon shares the Sun's sign: each is the other's temporary enemy.
  EXPECT_EQ(doc.bodies[kMo].temporaryRelations[kSu], kRelEnemy);
  // Saturn sees the Sun in its 2nd house: a temporary friend, a natural enemy.
  EXPECT_EQ(doc.bodies[kSa].temporaryRelations[kSu], kRelFriend);
  EXPECT_EQ(doc.bodies[kSa].combinedRelations[kSu], kRelNeutral);
  for (int k = kSu; k <= kSa; ++k) {
    EXPECT_EQ(doc.bodies[k].temporaryRelations[k], kRelSelf);
    EXPECT_EQ(doc.bodies[k].combinedRelations[k], kRelSelf);
  }
}

// --- Varga points ----------------------------------------------------------------

// A chart with every planet in the same sign in every placement.
CTKDoc AllInSign(int sign) {
  CTKDoc doc;
  for (int k = kSu; k <= kSa; ++k) {
    doc.bodies[k].sign = sign;
    doc.bodies[k].sidereal = sign * 30.0 + 5.0;
    for (auto& p : doc.bodies[k].placements) p.sign = static_cast<uint8_t>(sign);
  }
  return doc;
}

TEST(ComputeVargaPoints, MooltrikonaInTheRasiChartOnly) {
  CTKDoc doc = AllInSign(4);  // Leo, the Sun's own and mooltrikona sign
  ComputeShadbala(doc);
  const CPlanet& sun = doc.bodies[kSu];
  EXPECT_EQ(sun.placements[1].vargaPoints, 45.0);
  EXPECT_EQ(sun.placements[1].lordRelation, kRelSelf);
  for (int s : {0, 2, 9, 24}) {
    EXPECT_EQ(sun.placements[s].vargaPoints, 30.0) << "placement " << s;
    EXPECT_EQ(sun.placements[s].lordRelation, kRelSelf) << "placement " << s;
    EXPECT_EQ(sun.placements[s].relations[0], kRelSelf) << "placement " << s;
  }
  // All in one sign: every other planet is the Sun's temporary enemy, so the
  // Moon (natural friend of the Sun) relates to it as neutral.
  EXPECT_EQ(doc.bodies[kMo].placements[1].lordRelation, kRelNeutral);
  EXPECT_EQ(doc.bodies[kMo].placements[1].vargaPoints, 7.5);
  // Saturn, a natural enemy of the Sun: great enemy, 1.875.
  EXPECT_EQ(doc.bodies[kSa].placements[5].lordRelation, kRelGreatEnemy);
  EXPECT_EQ(doc.bodies[kSa].placements[5].vargaPoints, 1.875);
}

// Points by code and the mooltrikona sign of each planet in D-1.
TEST(ComputeVargaPoints, PointsOfEveryCode) {
  struct Case {
    int code;
    double points;
  };
  constexpr Case kCases[] = {{kRelSelf, 30},     {kRelGreatFriend, 22.5}, {kRelFriend, 15},
                             {kRelNeutral, 7.5}, {kRelEnemy, 3.75},       {kRelGreatEnemy, 1.875}};
  for (const Case& c : kCases) EXPECT_EQ(VargaPointsOf(c.code), c.points) << c.code;

  constexpr int kMooltrikona[8] = {0, 4, 1, 0, 5, 8, 6, 10};
  for (int k = kSu; k <= kSa; ++k) {
    CTKDoc doc = AllInSign(kMooltrikona[k]);
    ComputeShadbala(doc);
    EXPECT_EQ(doc.bodies[k].placements[1].vargaPoints, 45.0) << BodyAbbreviation(k);
    EXPECT_NE(doc.bodies[k].placements[2].vargaPoints, 45.0) << BodyAbbreviation(k);
  }
}

// The transit refresh recomputes placement 0 alone.
TEST(ComputeVargaPoints, OnePlacementOnly) {
  CTKDoc doc = AllInSign(4);
  ComputeShadbala(doc);
  doc.bodies[kSu].placements[0].sign = 3;  // Cancer, the Moon's sign
  doc.bodies[kSu].placements[2].sign = 3;
  ComputeVargaPoints(doc, 0);
  EXPECT_EQ(doc.bodies[kSu].placements[0].lordRelation, doc.bodies[kSu].combinedRelations[kMo]);
  EXPECT_EQ(doc.bodies[kSu].placements[0].vargaPoints, VargaPointsOf(doc.bodies[kSu].combinedRelations[kMo]));
  EXPECT_EQ(doc.bodies[kSu].placements[2].lordRelation, kRelSelf);
  EXPECT_EQ(doc.bodies[kSu].placements[2].vargaPoints, 30.0);
}

// --- Strength components ------------------------------------------------------

TEST(UchchaBala, DistanceFromDebilitation) {
  struct Case {
    int planet;
    double longitude, uchcha;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kSu, 10, 60},  {kSu, 190, 0},  {kMo, 33, 60}, {kMo, 213, 0},  {kMa, 298, 60},
      {kJu, 95, 60},  {kVe, 357, 60}, {kVe, 177, 0}, {kSa, 200, 60}, {kSa, 20, 0},
      {kSa, 350, 10},  // across 0° Aries
      {kMe, 165, 60},  // the strength table's exaltation point
      {kMe, 160, 175.0 / 3},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_NEAR(UchchaBala(c.planet, c.longitude), c.uchcha, 1e-12)
        << BodyAbbreviation(c.planet) << " at " << c.longitude;
  }
}

TEST(SthanaParts, OjaYugmaKendradiDrekkana) {
  // Odd signs are the even indices; Moon and Venus want the even signs.
  EXPECT_EQ(OjaYugmaBala(kSu, 0, 2), 30);
  EXPECT_EQ(OjaYugmaBala(kSu, 0, 1), 15);
  EXPECT_EQ(OjaYugmaBala(kSu, 1, 3), 0);
  EXPECT_EQ(OjaYugmaBala(kMo, 1, 3), 30);
  EXPECT_EQ(OjaYugmaBala(kVe, 0, 11), 15);

  constexpr double kKendradi[12] = {60, 30, 15, 60, 30, 15, 60, 30, 15, 60, 30, 15};
  for (int h = 0; h < 12; ++h) EXPECT_EQ(KendradiBala(h), kKendradi[h]) << "house " << h + 1;

  struct Case {
    int planet;
    double longitude, drekkana;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kSu, 30.0, 15}, {kSu, 39.99, 15}, {kSu, 40.0, 0},  {kMa, 305, 15}, {kJu, 135, 0},
      {kMe, 10.0, 15}, {kMe, 19.9, 15},  {kSa, 20.0, 0},  {kSa, 5, 0},    {kMo, 50, 15},
      {kVe, 359, 15},  {kVe, 345, 0},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_EQ(DrekkanaBala(c.planet, c.longitude), c.drekkana) << BodyAbbreviation(c.planet) << " at " << c.longitude;
  }
}

// Just below and at every boundary of a third, the third is the one the
// exact remainder in the sign gives, however the quotient by 30 rounds.
TEST(SthanaParts, DrekkanaAtTheEdgesOfEveryThird) {
  for (int edge = 0; edge <= 36; ++edge) {
    for (double longitude : {std::nextafter(10.0 * edge, 0.0), 10.0 * edge, std::nextafter(10.0 * edge, 400.0)}) {
      if (longitude >= 360.0) continue;
      const int third = static_cast<int>(std::fmod(longitude, 30.0) / 10.0);
      EXPECT_EQ(DrekkanaBala(kSu, longitude), third == 0 ? 15 : 0) << longitude;
      EXPECT_EQ(DrekkanaBala(kMe, longitude), third == 1 ? 15 : 0) << longitude;
    }
  }
  EXPECT_EQ(DrekkanaBala(kSu, -5.0), 0);  // −5° is the last third of Pisces
  EXPECT_EQ(DrekkanaBala(kMo, -5.0), 15);
  EXPECT_EQ(DrekkanaBala(kSu, 365.0), 15);
}

TEST(DigBala, DistanceFromTheWeakestAngle) {
  CTKDoc doc;
  doc.houses[0].cusp = 100;  // ascendant
  doc.houses[6].cusp = 280;  // descendant
  doc.houses[9].cusp = 10;   // MC
  doc.houses[3].cusp = 190;  // IC
  struct Case {
    int planet;
    double longitude, dig;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {kSu, 190, 0}, {kSu, 10, 60}, {kMa, 100, 30}, {kMe, 280, 0},  {kJu, 100, 60},
      {kMo, 10, 0},  {kVe, 355, 5}, {kSa, 100, 0},  {kSa, 280, 60},
  };
  // clang-format on
  for (const Case& c : kCases) {
    EXPECT_NEAR(DigBala(c.planet, c.longitude, doc), c.dig, 1e-12) << BodyAbbreviation(c.planet);
  }
}

// Components without a computation are 0 whatever the record held before,
// and the sums and the total follow from the parts.
TEST(ComputeShadbala, HeldComponentsAreZeroAndTotalsAddUp) {
  CTKDoc doc = AllInSign(4);
  for (int k = kSu; k <= kSa; ++k) {
    StrengthComponents& s = doc.bodies[k].strength;
    s.nathonnatha = s.paksha = s.tribhaga = s.abda = s.masa = s.vara = s.hora = s.ayana = s.yuddha = 7;
    s.kala = s.cheshta = s.drik = 7;
  }
  ComputeShadbala(doc);
  for (int k = kSu; k <= kSa; ++k) {
    const StrengthComponents& s = doc.bodies[k].strength;
    for (double v : {s.nathonnatha, s.paksha, s.tribhaga, s.abda, s.masa, s.vara, s.hora, s.ayana, s.yuddha, s.kala,
                     s.cheshta, s.drik}) {
      EXPECT_EQ(v, 0.0) << BodyAbbreviation(k);
    }
    EXPECT_EQ(s.naisargika, kNaisargikaBala[k]);
    EXPECT_DOUBLE_EQ(s.sthana, s.uchcha + s.saptavargaja + s.ojaYugma + s.kendradi + s.drekkana);
    EXPECT_DOUBLE_EQ(s.total, s.sthana + s.dig + s.naisargika);
  }
  // The Sun in Leo everywhere: 45 in D-1 and 30 in the six other vargas.
  EXPECT_EQ(doc.bodies[kSu].strength.saptavargaja, 45.0 + 6 * 30.0);
}

TEST(ComputeShadbala, MatchesReferenceCharts) {
  const json charts = LoadReferenceCharts();
  ASSERT_EQ(charts.size(), 3u);
  constexpr const char* kFields[] = {"uchcha",     "saptavargaja", "ojaYugma", "kendradi", "drekkana", "sthana",
                                     "dig",        "nathonnatha",  "paksha",   "tribhaga", "abda",     "masa",
                                     "vara",       "hora",         "ayana",    "yuddha",   "kala",     "cheshta",
                                     "naisargika", "drik",         "total"};
  for (const json& ref : charts) {
    SCOPED_TRACE(ref["_options"].get<std::string>());
    auto doc = std::make_unique<CTKDoc>(ComputedReferenceChart(ref));
    ComputeShadbala(*doc);

    for (int k = kSu; k <= kSa; ++k) {
      const json& rb = ref["bodies"][k];
      const CPlanet& p = doc->bodies[k];
      const std::string body = BodyAbbreviation(k);
      for (int i = 1; i <= 7; ++i) {
        EXPECT_EQ(p.temporaryRelations[i], rb["temporaryRelations"][i]) << body << " towards " << i;
        EXPECT_EQ(p.combinedRelations[i], rb["combinedRelations"][i]) << body << " towards " << i;
      }
      const StrengthComponents& s = p.strength;
      const double values[] = {s.uchcha,      s.saptavargaja, s.ojaYugma, s.kendradi, s.drekkana,   s.sthana, s.dig,
                               s.nathonnatha, s.paksha,       s.tribhaga, s.abda,     s.masa,       s.vara,   s.hora,
                               s.ayana,       s.yuddha,       s.kala,     s.cheshta,  s.naisargika, s.drik,   s.total};
      for (size_t f = 0; f < std::size(kFields); ++f) {
        EXPECT_NEAR(values[f], rb["strength"][kFields[f]].get<double>(), 1e-9) << body << " " << kFields[f];
      }
      for (int pl = 0; pl < kPlacementCount; ++pl) {
        const json& rp = rb["placements"][pl];
        const VargaPlacement& v = p.placements[pl];
        const std::string where = body + " placement " + std::to_string(pl);
        EXPECT_EQ(v.vargaPoints, rp["vargaPoints"].get<double>()) << where;
        EXPECT_EQ(v.lordRelation, rp["lordRelation"]) << where;
        EXPECT_EQ(v.relations[0], rp["relations"][0]) << where;
      }
    }
  }
}

}  // namespace
}  // namespace tarkon
