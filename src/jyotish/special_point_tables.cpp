/*
 * Holds two constant tables: the names of the computed points, and the formulas of the sahamas
 * written as rows of operands. Small constexpr builders turn each operand into a tagged term, so a
 * formula is plain data that the code computing the sahamas has to interpret. The tables number
 * points differently: Punya has id 28 among the names but record 15 among the formulas, and it is
 * the record that formulas refer to. Some formulas read the result of an earlier row, so row order
 * matters. Names are not unique (Mrityu has ids 25 and 58), so identify a point by its number.
 */
#include "jyotish/special_point_tables.h"

namespace tarkon {

// clang-format off
const std::array<SpecialPointInfo, kSpecialPointCount> kSpecialPointInfo = {{
    {13, "Bhava L", "Бхава Л", "BL"},
    {14, "Hora L", "Хора Л", "HL"},
    {15, "Ghati L", "Гхати Л", "GL"},
    {16, "Sri L", "Шри Л", "SL"},
    {17, "Mandi", "Манди", "Md"},
    {18, "Gulika", "Гулика", "Gk"},
    {19, "Dhuma", "Дхума", "Dh"},
    {20, "Vyatipata", "Вьятипата", "Vp"},
    {21, "Parivesha", "Паривеша", "Pv"},
    {22, "Indrachapa", "Индрачапа", "Ic"},
    {23, "Upaketu", "Упакету", "Uk"},
    {24, "Kala", "Кала", "Kl"},
    {25, "Mrityu", "Мритью", "Mr"},
    {26, "Arthaprahara", "Артхапрахара", "Ap"},
    {27, "Ym.Ghantaka", "Ямагхантака", "Yg"},
    {28, "Punya", "Пунья", "Pu"},
    {29, "Gaurava", "Гаурава", "Gr"},
    {30, "Rajya", "Раджья", "Rj"},
    {31, "Vidya", "Видья", "Vd"},
    {32, "Sastra", "Шастра", "Ss"},
    {33, "Sraddha", "Шраддха", "Sd"},
    {34, "Putra", "Путра", "Pt"},
    {35, "Jalapatha", "Джалапатха", "Jp"},
    {36, "Karma", "Карма", "Kr"},
    {37, "Vanik", "Ваник", "Va"},
    {38, "Jadya", "Джадья", "Jd"},
    {39, "Kali", "Кали", "Ki"},
    {40, "Paradara", "Парадара", "Pd"},
    {41, "Vivaha", "Виваха", "Vi"},
    {42, "Vyapara", "Вьяпара", "Vr"},
    {43, "Satru", "Сатру", "St"},
    {44, "Bandhana", "Бандхана", "Bh"},
    {45, "Apamrityu", "Апамритью", "Am"},
    {46, "Labha", "Лабха", "Lh"},
    {47, "Yasas", "Йасас", "Ys"},
    {48, "Mitra", "Митра", "Mi"},
    {49, "Mahatmya", "Махатмья", "Mh"},
    {50, "Asha", "Аша", "As"},
    {51, "Samartha", "Самартха", "Sm"},
    {52, "Bharatri", "Братри", "Bt"},
    {53, "Pitri", "Питри", "Pi"},
    {54, "Matri", "Матри", "Mt"},
    {55, "Jeeva", "Джива", "Jv"},
    {56, "Roga", "Рога", "Rg"},
    {57, "Bandhu", "Бандху", "Bh"},
    {58, "Mrityu", "Мритью", "Mu"},
    {59, "Paradesa", "Парадеша", "Ps"},
    {60, "Artha", "Артха", "Ah"},
    {61, "Karyasiddhi", "Карьясиддхи", "Ks"},
    {62, "Santapa", "Сантапа", "Sp"},
    {63, "Preeti", "Прити", "Pr"},
}};
// clang-format on

namespace {

// The offset is added to the body's longitude without wrapping: with the lagna at 200, Of(kLa,
// 210) stands for 410, so whoever evaluates the term must reduce the result.
constexpr SahamaTerm Of(int body, double offset = 0) {
  return {SahamaTermKind::kBody, static_cast<int8_t>(body), offset};
}
// The longitude travels in the offset field; the index is unused and stays 0.
constexpr SahamaTerm Fixed(double longitude) { return {SahamaTermKind::kConstant, 0, longitude}; }
// Houses count from 1 here, unlike the indices of doc.houses, which start at 0: Lord(11) means the
// eleventh house.
constexpr SahamaTerm Lord(int house) { return {SahamaTermKind::kHouseLord, static_cast<int8_t>(house), 0}; }
// Takes a record number, not a row of kSahamaTable; the row is the record minus 15. The record
// named must belong to an earlier row, or its longitude is not there yet when it is read.
constexpr SahamaTerm Record(int record) { return {SahamaTermKind::kRecord, static_cast<int8_t>(record), 0}; }
// Chosen by the actual birth, even in a row flagged kDay: that flag only keeps A and B from
// changing places.
constexpr SahamaTerm kLuminary = {SahamaTermKind::kLuminary, 0, 0};
// For a day birth with the Sun in Cancer this is the Moon, the lord of Cancer.
constexpr SahamaTerm kLuminaryLord = {SahamaTermKind::kLuminaryLord, 0, 0};
// Fills the unused B and R of a kValueOf row. It is an ordinary constant 0, so only the row's flag
// tells that there is no formula.
constexpr SahamaTerm kNone = Fixed(0);

// With the Moon at 100, the Sun at 40 and the lagna at 200, Punya by day is 100 − 40 + 200 = 260,
// plus 30 because 200 is not on the arc from 40 to 100: 290. By night it is 40 − 100 + 200 = 140,
// with nothing added, since 200 lies on the arc from 100 round to 40.
constexpr SahamaFlag G = SahamaFlag::kBirth;
constexpr SahamaFlag kDay = SahamaFlag::kAlwaysDay;

// These must equal the first column of the rows they name. Kali replaces Samartha when Mars itself
// rules house 1 (Aries or Scorpio), where A − B would be 0.
constexpr int kPunya = 15, kRajya = 17, kSastra = 19, kKali = 26;

}  // namespace

// record, A, B, R, flag, the record taken when A and B are one body.
// clang-format off
const std::array<SahamaRow, kSahamaCount> kSahamaTable = {{
    {15, Of(kMo), Of(kSu), Of(kLa), G, -1},                      // Punya
    {16, Of(kJu), Of(kMo), Of(kSu), G, -1},                      // Gaurava
    {17, Of(kSa), Of(kSu), Of(kLa), G, -1},                      // Rajya
    {18, Of(kSu), Of(kMo), Of(kLa), G, -1},                      // Vidya
    {19, Of(kJu), Of(kSa), Of(kMe), G, -1},                      // Sastra
    {20, Of(kVe), Of(kMa), Of(kLa), G, -1},                      // Sraddha
    {21, Of(kJu), Of(kMo), Of(kLa), G, -1},                      // Putra
    {22, Fixed(105), Of(kSa), Of(kLa), G, -1},                     // Jalapatha
    {23, Of(kMa), Of(kMe), Of(kLa), G, -1},                      // Karma
    {24, Of(kMo), Of(kMe), Of(kLa), G, -1},                      // Vanik
    {25, Of(kMa), Of(kSa), Of(kMe), G, -1},                      // Jadya
    {26, Of(kJu), Of(kMa), Of(kLa), G, -1},                      // Kali
    {27, Of(kVe), Of(kSu), Of(kLa), G, -1},                      // Paradara
    {28, Of(kVe), Of(kSa), Of(kLa), G, -1},                      // Vivaha
    {29, Of(kMa), Of(kSa), Of(kLa), kDay, -1},                   // Vyapara
    {30, Of(kMa), Of(kSa), Of(kLa), G, -1},                      // Satru
    {31, Record(kPunya), Of(kSa), Of(kLa), G, -1},                 // Bandhana
    {32, Of(kLa, 210), Of(kMa), Of(kLa), G, -1},                 // Apamrityu
    {33, Of(kLa, 300), Lord(11), Of(kLa), kDay, -1},               // Labha
    {34, Of(kJu), Record(kPunya), Of(kLa), G, -1},                 // Yasas
    {35, Of(kJu), Record(kPunya), Of(kVe), G, -1},                 // Mitra
    {36, Record(kPunya), Of(kMa), Of(kLa), G, -1},                 // Mahatmya
    {37, Of(kSa), Of(kMa), Of(kLa), G, -1},                      // Asha
    {38, Of(kMa), Lord(1), Of(kLa), G, kKali},                     // Samartha
    {39, Of(kJu), Of(kSa), Of(kLa), kDay, -1},                   // Bharatri
    {40, Record(kRajya), kNone, kNone, SahamaFlag::kValueOf, -1},      // Pitri
    {41, Of(kMo), Of(kVe), Of(kLa), G, -1},                      // Matri
    {42, Of(kSa), Of(kJu), Of(kLa), G, -1},                      // Jeeva
    {43, Of(kLa), Of(kMo), Of(kLa), kDay, -1},                   // Roga
    {44, Of(kMe), Of(kMo), Of(kLa), G, -1},                      // Bandhu
    {45, Of(kLa, 210), Of(kMo), Of(kLa), kDay, -1},              // Mrityu
    {46, Of(kLa, 240), Lord(9), Of(kLa), kDay, -1},                // Paradesa
    {47, Of(kLa, 30), Lord(2), Of(kLa), kDay, -1},                 // Artha
    {48, Of(kSa), kLuminary, kLuminaryLord, kDay, -1},               // Karyasiddhi
    {49, Of(kSa), Of(kMo), Of(kLa, 150), G, -1},                 // Santapa
    {50, Record(kSastra), Record(kPunya), Of(kLa), G, -1},           // Preeti
}};
// clang-format on

}  // namespace tarkon
