// Constant tables of the ashtakavarga: which houses, counted from each
// contributor, give a body a bindu, and the constants of the shodhya pinda
// and longevity report.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>

#include "chart/chart_tables.h"

namespace tarkon {

// The bodies that have an ashtakavarga of their own (Sun .. Rahu) and the
// contributors whose signs give them bindus (Lagna, Sun .. Saturn).
inline constexpr int kAshtakavargaBodyCount = 8;
inline constexpr int kContributorCount = 8;

// Houses 1..12 counted from a contributor, as a 12-bit set: bit k − 1 set
// when house k receives a bindu.
using HouseSet = uint16_t;

constexpr HouseSet Houses(std::initializer_list<int> houses) {
  HouseSet set = 0;
  for (int h : houses) set = static_cast<HouseSet>(set | (1u << (h - 1)));
  return set;
}

constexpr bool HasHouse(HouseSet set, int house) { return ((set >> (house - 1)) & 1u) != 0; }

// Bindu contributions, by body Sun .. Rahu (row 0 = Sun), then by contributor
// Lagna, Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn.
// clang-format off
inline constexpr std::array<std::array<HouseSet, kContributorCount>, kAshtakavargaBodyCount> kBinduHouses = {{
    // Sun
    {Houses({3, 4, 6, 10, 11, 12}), Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({3, 6, 10, 11}),
     Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({3, 5, 6, 9, 10, 11, 12}), Houses({5, 6, 9, 11}),
     Houses({6, 7, 12}), Houses({1, 2, 4, 7, 8, 9, 10, 11})},
    // Moon
    {Houses({3, 6, 10, 11}), Houses({3, 6, 7, 8, 10, 11}), Houses({1, 3, 6, 7, 10, 11}),
     Houses({2, 3, 5, 6, 9, 10, 11}), Houses({1, 3, 4, 5, 7, 8, 10, 11}), Houses({1, 4, 7, 8, 10, 11, 12}),
     Houses({3, 4, 5, 7, 9, 10, 11}), Houses({3, 5, 6, 11})},
    // Mars
    {Houses({1, 3, 6, 10, 11}), Houses({3, 5, 6, 10, 11}), Houses({3, 6, 11}), Houses({1, 2, 4, 7, 8, 10, 11}),
     Houses({3, 5, 6, 11}), Houses({6, 10, 11, 12}), Houses({6, 8, 11, 12}), Houses({1, 4, 7, 8, 9, 10, 11})},
    // Mercury
    {Houses({1, 2, 4, 6, 8, 10, 11}), Houses({5, 6, 9, 11, 12}), Houses({2, 4, 6, 8, 10, 11}),
     Houses({1, 2, 4, 7, 8, 9, 10, 11}), Houses({1, 3, 5, 6, 9, 10, 11, 12}), Houses({6, 8, 11, 12}),
     Houses({1, 2, 3, 4, 5, 8, 9, 11}), Houses({1, 2, 4, 7, 8, 9, 10, 11})},
    // Jupiter
    {Houses({1, 2, 4, 5, 6, 7, 9, 10, 11}), Houses({1, 2, 3, 4, 7, 8, 9, 10, 11}), Houses({2, 5, 7, 9, 11}),
     Houses({1, 2, 4, 7, 8, 10, 11}), Houses({1, 2, 4, 5, 6, 9, 10, 11}), Houses({1, 2, 3, 4, 7, 8, 10, 11}),
     Houses({2, 5, 6, 9, 10, 11}), Houses({3, 5, 6, 12})},
    // Venus
    {Houses({1, 2, 3, 4, 5, 8, 9, 11}), Houses({8, 11, 12}), Houses({1, 2, 3, 4, 5, 8, 9, 11, 12}),
     Houses({3, 5, 6, 9, 11, 12}), Houses({3, 5, 6, 9, 11}), Houses({5, 8, 9, 10, 11}),
     Houses({1, 2, 3, 4, 5, 8, 9, 10, 11}), Houses({3, 4, 5, 8, 9, 10, 11})},
    // Saturn
    {Houses({1, 3, 4, 6, 10, 11}), Houses({1, 2, 4, 7, 8, 10, 11}), Houses({3, 6, 11}),
     Houses({3, 5, 6, 10, 11, 12}), Houses({6, 8, 9, 10, 11, 12}), Houses({5, 6, 11, 12}), Houses({6, 11, 12}),
     Houses({3, 5, 6, 11})},
    // Rahu
    {Houses({3, 4, 5, 9, 12}), Houses({1, 2, 3, 5, 7, 8, 10}), Houses({1, 3, 5, 7, 8, 9, 10}),
     Houses({2, 3, 5, 7, 12}), Houses({2, 4, 7, 8, 12}), Houses({1, 3, 4, 6, 8}), Houses({6, 7, 11, 12}),
     Houses({3, 5, 7, 10, 11, 12})},
}};
// clang-format on

// The number of bindus a body's ashtakavarga holds in every chart.
constexpr int BinduTotal(int row) {
  int total = 0;
  for (HouseSet set : kBinduHouses[row]) total += std::popcount(set);
  return total;
}

static_assert(BinduTotal(kSu - 1) == 48, "Sun");
static_assert(BinduTotal(kMo - 1) == 49, "Moon");
static_assert(BinduTotal(kMa - 1) == 39, "Mars");
static_assert(BinduTotal(kMe - 1) == 54, "Mercury");
static_assert(BinduTotal(kJu - 1) == 56, "Jupiter");
static_assert(BinduTotal(kVe - 1) == 52, "Venus");
static_assert(BinduTotal(kSa - 1) == 39, "Saturn");
static_assert(BinduTotal(kRa - 1) == 44, "Rahu");

// The sign pairs of one lord, in the order the ekadhipatya reduction visits
// them: (Aquarius, Capricorn), (Pisces, Sagittarius), (Aries, Scorpio),
// (Taurus, Libra), (Gemini, Virgo).
inline constexpr std::array<std::array<int, 2>, 5> kEkadhipatyaPairs = {{{10, 9}, {11, 8}, {0, 7}, {1, 6}, {2, 5}}};

// Rasi multipliers of the rasi pinda, Aries .. Pisces.
inline constexpr std::array<int, 12> kRasiMultipliers = {7, 10, 8, 4, 10, 5, 7, 8, 9, 5, 11, 12};

// Graha multipliers of the graha pinda, by body Lagna, Sun .. Saturn.
inline constexpr std::array<int, 8> kGrahaMultipliers = {0, 5, 5, 8, 5, 10, 7, 5};

// Combustion orbs of the longevity estimates, degrees, by body Lagna, Sun ..
// Saturn (0 for the Lagna and the Sun). They are the report's own, wider
// than the chart's combustion orbs; Saturn's is five degrees.
inline constexpr std::array<int, 8> kLongevityCombustionOrbs = {0, 0, 12, 17, 14, 11, 10, 5};

}  // namespace tarkon
