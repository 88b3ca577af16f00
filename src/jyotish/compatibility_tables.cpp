// The constant tables of marriage matching.
#include "jyotish/compatibility_tables.h"

#include "jyotish/compatibility_kuta_tables.h"

namespace tarkon {

// Rows by nakshatra; the comment is the nakshatra's number (Ashvini = 1).
// Columns: nature, gana, yoni, yoni sex, rajju, nadi, vedha partner (the
// index of the afflicting nakshatra, 30 none).
// clang-format off
const std::array<NakshatraAttributes, 27> kNakshatraAttributes = {{
    {2, 2, 0, 1, 0, 2, 17},   // 1
    {5, 1, 1, 1, 1, 1, 16},   // 2
    {6, 0, 2, 2, 2, 0, 15},   // 3
    {0, 1, 3, 1, 3, 0, 14},   // 4
    {1, 2, 3, 2, 4, 1, 22},   // 5
    {3, 1, 4, 2, 3, 2, 21},   // 6
    {4, 2, 5, 2, 2, 2, 20},   // 7
    {2, 2, 2, 1, 1, 1, 19},   // 8
    {3, 0, 5, 1, 0, 0, 18},   // 9
    {5, 0, 6, 1, 0, 0, 26},   // 10
    {5, 1, 6, 2, 1, 1, 25},   // 11
    {0, 1, 7, 1, 2, 2, 24},   // 12
    {2, 2, 8, 2, 3, 2, 23},   // 13
    {1, 0, 9, 2, 4, 1, 30},   // 14
    {4, 2, 8, 1, 3, 0, 3},    // 15
    {6, 0, 9, 1, 2, 0, 2},    // 16
    {1, 2, 10, 2, 1, 1, 1},   // 17
    {3, 0, 10, 1, 0, 2, 0},   // 18
    {3, 0, 4, 1, 0, 2, 8},    // 19
    {5, 1, 11, 1, 1, 1, 7},   // 20
    {0, 1, 12, 1, 2, 0, 6},   // 21
    {4, 2, 11, 2, 3, 0, 5},   // 22
    {4, 0, 13, 2, 4, 1, 4},   // 23
    {4, 0, 0, 2, 3, 2, 12},   // 24
    {5, 1, 13, 1, 2, 2, 11},  // 25
    {0, 1, 7, 2, 1, 1, 10},   // 26
    {1, 2, 1, 2, 0, 0, 9},    // 27
}};
// clang-format on

const std::array<int, 12> kVarnaBySign = {1, 0, 1, 3, 2, 0, 2, 3, 2, 0, 1, 3};

const std::array<const char*, 3> kGanaNames = {"Ракшас", "Манушья", "Дева"};

const std::array<const char*, 3> kNadiNames = {"Капха", "Питта", "Вата"};

// clang-format off
const std::array<const char*, kYoniCount> kYoniNames = {
    "Лошадь", "Слон", "Овца", "Змея",   "Собака",   "Кот",     "Крыса",
    "Корова", "Буйвол", "Тигр", "Заяц", "Обезьяна", "Мангуст", "Лев",
};
// clang-format on

// clang-format off
const std::array<std::array<int, kYoniCount>, kYoniCount> kYoniScores = {{
    //  man: 0  1  2  3  4  5  6  7  8  9 10 11 12 13     woman:
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1},  // 0
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0},  // 1
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1},  // 2
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2},  // 3
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1},  // 4
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1},  // 5
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2},  // 6
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1},  // 7
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1},  // 8
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1},  // 9
    {1, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1},  // 10
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2},  // 11
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2},  // 12
    {1, 0, 1, 2, 1, 1, 2, 1, 2, 1, 1, 2, 2, 4},  // 13
}};
// clang-format on

// clang-format off
const std::array<std::array<int, 2>, 12> kVasyaSigns = {{
    {4, 7},              // Aries: Leo, Scorpio
    {3, 6},              // Taurus: Cancer, Libra
    {5, kNoVasyaSign},   // Gemini: Virgo
    {7, 8},              // Cancer: Scorpio, Sagittarius
    {6, kNoVasyaSign},   // Leo: Libra
    {11, 2},             // Virgo: Pisces, Gemini
    {9, 5},              // Libra: Capricorn, Virgo
    {3, kNoVasyaSign},   // Scorpio: Cancer
    {11, kNoVasyaSign},  // Sagittarius: Pisces
    {0, 10},             // Capricorn: Aries, Aquarius
    {0, kNoVasyaSign},   // Aquarius: Aries
    {9, kNoVasyaSign},   // Pisces: Capricorn
}};
// clang-format on

const std::array<int, 6> kPadaNadiPattern = {2, 1, 0, 0, 1, 2};

const std::array<int, 8> kGoodCommonStars = {4, 6, 10, 13, 16, 22, 26, 27};
const std::array<int, 8> kBadCommonStars = {2, 9, 15, 18, 19, 23, 24, 25};

}  // namespace tarkon
