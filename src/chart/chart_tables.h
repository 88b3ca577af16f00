// Shared read-only tables of the chart: bodies, signs, nakshatras, chart
// kinds, the name list and the karaka abbreviations, indexed as the chart
// record is (body 0 La .. 12 Pl; sign 0 Aries; nakshatra 0 Ashvini;
// placement 0 the transit, 1..24 D-1 .. D-150).
#pragma once

#include <array>
#include <cstdint>

#include "chart/rgb.h"

namespace tarkon {

inline constexpr int kBodyCount = 20;  // 0..18 chartable points, 19 the work record
inline constexpr int kWorkBody = 19;
inline constexpr int kPlacementCount = 25;  // transit + 24 divisional charts
inline constexpr int kHouseCount = 12;
inline constexpr uint8_t kNoSecondSign = 50;
inline constexpr uint8_t kNoBody = 255;

enum Body : int {
  kLa = 0,
  kSu,
  kMo,
  kMa,
  kMe,
  kJu,
  kVe,
  kSa,
  kRa,
  kKe,
  kUr,
  kNe,
  kPl,
  kBL,
  kHL,
  kGL,
  kSL,
  kMd,
  kGk,
};

// The last body the pipeline places: the special lagnas and Mandi/Gulika
// (bodies 13..18) are placed in every chart like the bodies.
inline constexpr int kLastPlacedBody = kGk;

// Natural relation codes in BodyInfo::relations.
inline constexpr uint8_t kRelationSelf = 5, kRelationFriend = 2, kRelationEnemy = 1, kRelationNeutral = 0;

struct BodyInfo {
  uint8_t ownSign;        // first own sign
  uint8_t secondOwnSign;  // 50 = none
  uint8_t exaltationSign;
  uint8_t exaltationDegree;
  uint8_t combustionOrb;             // degrees
  uint8_t nature;                    // 0 none, 1 malefic, 2 benefic
  std::array<uint8_t, 8> relations;  // towards Su Mo Ma Me Ju Ve Sa Ra
  Rgb colour;
  const char* englishName;
  const char* russianName;
  const char* abbreviation;
};

struct SignInfo {
  const char* russianName;
  const char* abbreviation;
  uint8_t gender;   // 1 odd/male, 2 even/female
  uint8_t element;  // 1 fire, 2 earth, 3 air, 4 water
  uint8_t quality;  // 1 movable, 2 fixed, 3 dual
  uint8_t lord;     // body index
  uint8_t exalted;  // body index, 255 none
  Rgb colour;
};

struct NakshatraInfo {
  const char* code;  // three letters
  const char* russianName;
};

struct VargaInfo {
  int division;  // 0 for the transit row
  const char* code;
  const char* russianName;
  const char* meaning;
};

extern const std::array<BodyInfo, 13> kBodyInfo;
extern const std::array<SignInfo, 12> kSignInfo;
extern const std::array<NakshatraInfo, 27> kNakshatraInfo;
extern const std::array<VargaInfo, kPlacementCount> kVargaInfo;

// Abbreviations of the special points 13..18.
extern const std::array<const char*, 6> kSpecialBodyAbbreviations;

// Labels of the arudha padas of houses 1..12: the arudha lagna "AL", "A2" ..
// "A11", and the upapada "UL" of the twelfth.
inline constexpr std::array<const char*, kHouseCount> kArudhaLabels = {"AL", "A2", "A3", "A4",  "A5",  "A6",
                                                                       "A7", "A8", "A9", "A10", "A11", "UL"};

// Body index of the Vimshottari lord of nakshatra k, by k mod 9:
// Ketu, Venus, Sun, Moon, Mars, Rahu, Jupiter, Saturn, Mercury.
inline constexpr std::array<uint8_t, 9> kVimshottariLords = {kKe, kVe, kSu, kMo, kMa, kRa, kJu, kSa, kMe};

// The name list, read by index: 0..10 ayanamsas, 11..27 socionic types,
// 28..34 weekdays, 35..52 taras (English, then Russian), 53..55 sex labels,
// 56..59 varnas.
inline constexpr int kNameAyanamsa = 0, kNameSocionic = 11, kNameWeekday = 28, kNameTara = 35, kNameSex = 53,
                     kNameVarna = 56, kNameCount = 60;
extern const std::array<const char*, kNameCount> kNames;

// Karaka abbreviations by rank 0..8 (8 = none, an empty text).
extern const std::array<const char*, 9> kKarakaAbbreviations;

// Abbreviation of a body 0..18 ("La" .. "Pl", "BL" .. "Gk"); "" outside.
const char* BodyAbbreviation(int body);

// Names that fall back safely for a stored index out of range: the name of
// what the computation uses (Lahiri for an unknown ayanamsa, the 360-day
// year for an unknown year kind) or the table's "none" entry.
const char* AyanamsaName(int ayanamsaKind);
const char* SocionicTypeName(int socionicType);
const char* SexLabel(int sex);
const char* WeekdayName(int weekday);
// The entry-form text of a year kind: "Год = 365.2425", "Год = 360 дней", "Год = 365.25".
const char* YearKindName(int yearKind);

}  // namespace tarkon
