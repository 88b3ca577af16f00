// The tables of marriage matching beyond the nakshatra attributes: the names
// of ganas, nadis and yonis, the yoni scores, the vasya (control) signs, the
// nadi pattern of the padas and the common stars of two Moons in one sign.
#pragma once

#include <array>

namespace tarkon {

inline constexpr int kYoniCount = 14;

// Gana names 0..2: "Ракшас", "Манушья", "Дева".
extern const std::array<const char*, 3> kGanaNames;

// Nadi names 0..2: "Капха", "Питта", "Вата".
extern const std::array<const char*, 3> kNadiNames;

// Yoni (animal) names 0..13, "Лошадь" first.
extern const std::array<const char*, kYoniCount> kYoniNames;

// Yoni agreement 0..4, row = the woman's yoni, column = the man's. The table
// is not symmetric in two places: woman 0 / man 10 scores 3 but woman 10 /
// man 0 scores 1; woman 8 / man 13 scores 1 but woman 13 / man 8 scores 2.
extern const std::array<std::array<int, kYoniCount>, kYoniCount> kYoniScores;

// The signs under the control of each sign, Aries first; kNoVasyaSign where a
// sign controls only one.
inline constexpr int kNoVasyaSign = -1;
extern const std::array<std::array<int, 2>, 12> kVasyaSigns;

// Nadi of a pada by (pada counted from 0° Aries) mod 6.
extern const std::array<int, 6> kPadaNadiPattern;

// Common stars of two Moons in the same nakshatra, by nakshatra number 1..27
// (Ashvini = 1): the good ones and the bad ones; any other is ordinary.
extern const std::array<int, 8> kGoodCommonStars;
extern const std::array<int, 8> kBadCommonStars;

}  // namespace tarkon
