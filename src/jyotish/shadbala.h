// Six-fold strength (shadbala) of the seven planets Sun .. Saturn, in
// virupas (60 virupas = 1 rupa): positional (sthana) strength from
// exaltation, the seven vargas, odd and even signs, angular houses and the
// decanate; directional (dig) strength from the angle points; natural
// (naisargika) strength. Temporal, motional and aspectual strength are held
// at 0.
#pragma once

#include <array>

#include "chart/chart_record.h"

namespace tarkon {

// Debilitation points of the planets Sun .. Saturn (index 1..7), degrees of
// the sidereal zodiac; the exaltation point is opposite.
inline constexpr std::array<double, 8> kDebilitationPoint = {0, 190, 213, 118, 345, 275, 177, 20};

// Natural strength of the planets Sun .. Saturn (index 1..7), virupas.
inline constexpr std::array<double, 8> kNaisargikaBala = {0, 60, 51.43, 17.14, 25.7, 34.28, 42.85, 8.57};

// Placements whose varga points make up saptavargaja bala: D-1, D-2, D-3,
// D-7, D-9, D-12 and D-30.
inline constexpr std::array<int, 7> kSaptavargaPlacements = {1, 2, 3, 7, 9, 12, 17};

// Angular distance of two longitudes, 0..180 degrees.
double ArcDistance(double a, double b);

// Exaltation strength of a planet 1..7 (0 for any other body) at sidereal longitude `longitude`:
// its distance from the debilitation point divided by 3, 0..60.
double UchchaBala(int planet, double longitude);

// Odd-even strength: 15 each for the rasi and the navamsa sign when it is
// odd (Aries, Gemini, ...) for Sun, Mars, Mercury, Jupiter, Saturn and even
// for Moon and Venus; 0, 15 or 30.
double OjaYugmaBala(int planet, int rasiSign, int navamsaSign);

// Angular strength by house index 0..11: 60 in houses 1, 4, 7, 10; 30 in 2,
// 5, 8, 11; 15 in 3, 6, 9, 12.
double KendradiBala(int house);

// Decanate strength: 15 in the first third of the sign for Sun, Mars and
// Jupiter, in the second for Mercury and Saturn, in the last for Moon and
// Venus; otherwise 0.
double DrekkanaBala(int planet, double longitude);

// Directional strength: the distance from the planet's point of least
// strength (the IC for Sun and Mars, the descendant for Mercury and Jupiter,
// the MC for Moon and Venus, the ascendant for Saturn) divided by 3, 0..60.
double DigBala(int planet, double longitude, const CTKDoc& doc);

// The whole analysis on a chart with its placements and house cusps filled:
// the relationships, the varga points of all 25 placements and every
// strength component of bodies Sun .. Saturn.
void ComputeShadbala(CTKDoc& doc);

}  // namespace tarkon
