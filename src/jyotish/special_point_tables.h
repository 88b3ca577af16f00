// Constant tables of the chart's 51 computed points: their names, and the
// formulas of the 36 sahamas (each one point minus a second plus a third).
// Row r of the name table describes special-point record r; rows 0..5 are
// also the bodies 13..18 (BL, HL, GL, SL, Md, Gk).
#pragma once

#include <array>
#include <cstdint>

#include "chart/chart_record.h"

namespace tarkon {

struct SpecialPointInfo {
  int32_t id;  // 13..63: row + 13; ids 13..18 are body indices
  const char* englishName;
  const char* russianName;
  const char* abbreviation;
};

extern const std::array<SpecialPointInfo, kSpecialPointCount> kSpecialPointInfo;

// Records of the table by group.
inline constexpr int kFirstSpecialLagnaRecord = 0;  // BL, HL, GL, SL, Md, Gk
inline constexpr int kFirstSunUpagrahaRecord = 6;   // Dhuma .. Upaketu
inline constexpr int kKalaRecord = 11;              // Kala, Mrityu, Arthaprahara, Yamaghantaka
inline constexpr int kFirstSahamaRecord = 15;       // Punya .. Preeti
inline constexpr int kSahamaCount = kSpecialPointCount - kFirstSahamaRecord;

// One operand of a sahama.
enum class SahamaTermKind : uint8_t {
  kBody,          // the natal longitude of body `index`, plus `offset` (not reduced)
  kConstant,      // the fixed longitude `offset`
  kHouseLord,     // the longitude of the lord of house `index` (1..12)
  kRecord,        // the longitude of special-point record `index`, computed earlier
  kLuminary,      // the Sun for a day birth, the Moon for a night birth
  kLuminaryLord,  // the lord of the sign of that luminary
};

struct SahamaTerm {
  SahamaTermKind kind;
  int8_t index;
  double offset;
};

// Which day flag a sahama is computed with.
enum class SahamaFlag : uint8_t {
  kBirth,      // the natal day flag: a night birth reverses A and B
  kAlwaysDay,  // as by day, whatever the birth
  kValueOf,    // no formula: the value of the record named by term A
};

struct SahamaRow {
  int8_t record;  // 15..50
  SahamaTerm a;   // the point from which B is taken ...
  SahamaTerm b;
  SahamaTerm r;  // ... and to which the difference is added
  SahamaFlag flag;
  // When A and B are the same body the formula would collapse to R; the
  // sahama then takes the value of this record instead (-1: no such rule).
  int8_t sameBodyRecord;
};

extern const std::array<SahamaRow, kSahamaCount> kSahamaTable;

}  // namespace tarkon
