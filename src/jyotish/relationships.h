// Planetary relationships of the seven planets Sun .. Saturn: the natural
// (permanent) friendship of the body table, the temporary friendship from
// the planets' mutual houses in the rasi chart, and the combined (compound)
// relationship of the two; and the varga points each planet earns from its
// combined relationship towards the lord of the sign it occupies in a chart.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// Relationship codes shared by the three tables and the placements' lord relation.
inline constexpr int kRelNeutral = 0, kRelEnemy = 1, kRelFriend = 2, kRelGreatEnemy = 3, kRelGreatFriend = 4,
                     kRelSelf = 5;

// Natural relation of planet k towards planet i (both 1..7): 5 on the
// diagonal, otherwise 2 friend, 1 enemy, 0 neutral from the body table.
int NaturalRelation(int k, int i);

// Temporary relation of a planet in sign `signOfK` towards a planet in sign
// `signOfI` (two different planets): friend (2) when the other stands in the
// 2nd, 3rd, 4th, 10th, 11th or 12th house from it, enemy (1) in the 1st, 5th,
// 6th, 7th, 8th or 9th.
int TemporaryRelation(int signOfK, int signOfI);

// Combined relation of a natural and a temporary code: friend + friend 4,
// neutral + friend 2, enemy + friend 0, friend + enemy 0, neutral + enemy 1,
// enemy + enemy 3; 5 when either is the planet itself.
int CombineRelations(int natural, int temporary);

// Writes bodies[k].temporaryRelations[i] and combinedRelations[i] for the
// planets k, i = Sun .. Saturn from their natal rasi signs; element 0 stays 0.
void ComputePlanetRelationships(CTKDoc& doc);

// Varga points earned by a combined relation code: 30 own sign, 22.5 great
// friend, 15 friend, 7.5 neutral, 3.75 enemy, 1.875 great enemy; 0 for any
// other code.
double VargaPointsOf(int code);

// True when sign 0..11 is the mooltrikona sign of planet 1..7 (the Sun in
// Leo, the Moon in Taurus, Mars in Aries, Mercury in Virgo, Jupiter in
// Sagittarius, Venus in Libra, Saturn in Aquarius).
bool IsMooltrikona(int planet, int sign);

// For chart `placement` (0..24) and each planet Sun .. Saturn: the combined
// relation towards the lord of its sign there (5 in its own sign) into
// lordRelation and relations[0] (which holds the house class for the other
// bodies), and the points it earns into vargaPoints; in the rasi chart
// (placement 1) a planet in its mooltrikona sign earns 45. Reads the combined
// relationships, so ComputePlanetRelationships runs first.
void ComputeVargaPoints(CTKDoc& doc, int placement);

// The same for every placement 0..24 at once.
void ComputeVargaPointsOfAllCharts(CTKDoc& doc);

}  // namespace tarkon
