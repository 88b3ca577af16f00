// The nakshatra attributes of marriage matching and the per-sign
// compatibility tables; the nature class is also read by the transit report,
// the varna of a sign by the astro-socionics report.
#pragma once

#include <array>

namespace tarkon {

struct NakshatraAttributes {
  int nature;        // 0 fixed, 1 soft, 2 quick, 3 sharp, 4 movable, 5 fierce, 6 mixed
  int gana;          // 0 Ракшас, 1 Манушья, 2 Дева
  int yoni;          // animal 0..13
  int yoniSex;       // 1 male, 2 female
  int rajju;         // group 0..4
  int nadi;          // 0 Капха, 1 Питта, 2 Вата
  int vedhaPartner;  // index 0..26 of the afflicting nakshatra; 30 none
};

// By nakshatra index 0..26 (Ashvini first).
extern const std::array<NakshatraAttributes, 27> kNakshatraAttributes;

// Varna of each sign, Aries first (0 Шудра .. 3 Брахман; the names are
// entries 56..59 of the name list).
extern const std::array<int, 12> kVarnaBySign;

}  // namespace tarkon
