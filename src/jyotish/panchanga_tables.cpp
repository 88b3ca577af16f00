#include "jyotish/panchanga_tables.h"

#include "jyotish/position_text.h"

namespace tarkon {

// clang-format off
const std::array<const char*, kYogaCount> kPanchangaYogaNames = {
    "Вишкумбха", "Прити",    "Аюшман",  "Саубхагья", "Шобхана", "Атиганда", "Сукарма", "Дхрити",  "Шула",
    "Ганда",     "Вриддхи",  "Дхрува",  "Вьягхата",  "Харшана", "Ваджра",   "Сиддхи",  "Вьятипата", "Варияна",
    "Паригха",   "Шива",     "Сиддха",  "Садхья",    "Шубха",   "Шукла",    "Брахма",  "Индра",   "Вайдхрити",
};

const std::array<const char*, 7> kMovableKaranaNames = {
    "Бава", "Балава", "Каулава", "Тайтила", "Гара", "Ваниджа", "Вишти",
};
// clang-format on

namespace {

// The fixed karanas: the first half of the bright first tithi, and the three
// halves that close the dark fortnight.
constexpr const char* kFirstKaranaName = "Кимстугхна";
constexpr std::array<const char*, 3> kClosingKaranaNames = {"Шакуни", "Чатушпада", "Нага"};
constexpr int kFirstClosingKarana = 58;

// Tithi name indices of the passport: 14 the full moon, 15 the new moon.
constexpr int kPurnimaName = 14, kAmavasyaName = 15;
constexpr int kKrishnaPaksha = 1, kShuklaPaksha = 2;

}  // namespace

std::string TithiFullName(int tithi) {
  if (tithi < 1 || tithi > kTithiCount) return "";
  if (tithi == 15) return TithiName(kPurnimaName);
  if (tithi == kTithiCount) return TithiName(kAmavasyaName);
  const int paksha = tithi <= 15 ? kShuklaPaksha : kKrishnaPaksha;
  return std::string(PakshaName(paksha)) + " " + TithiName((tithi - 1) % 15);
}

const char* PanchangaYogaName(int yoga) { return yoga >= 1 && yoga <= kYogaCount ? kPanchangaYogaNames[yoga - 1] : ""; }

const char* KaranaName(int karana) {
  if (karana < 1 || karana > kKaranaCount) return "";
  if (karana == 1) return kFirstKaranaName;
  if (karana >= kFirstClosingKarana) return kClosingKaranaNames[karana - kFirstClosingKarana];
  return kMovableKaranaNames[(karana - 2) % 7];
}

}  // namespace tarkon
