// Names of the limbs of the panchanga: the tithis of the lunar month, the 27
// yogas of the Sun and the Moon and the 60 karanas (half-tithis). The vara
// takes the weekday names and the nakshatra the nakshatra table of the chart.
#pragma once

#include <array>
#include <string>

namespace tarkon {

inline constexpr int kTithiCount = 30;
inline constexpr int kYogaCount = 27;
inline constexpr int kKaranaCount = 60;

// The 27 yogas by number 1..27, Вишкумбха first.
extern const std::array<const char*, kYogaCount> kPanchangaYogaNames;

// The seven movable karanas repeated through karanas 2..57: Бава .. Вишти.
extern const std::array<const char*, 7> kMovableKaranaNames;

// The tithi by number 1..30 as the passport names it: 1..14 "Шукла" with the
// tithi's name, 15 "Пурнима", 16..29 "Кришна" with the name, 30 "Амавасья";
// "" outside 1..30.
std::string TithiFullName(int tithi);

// The yoga of number 1..27; "" outside.
const char* PanchangaYogaName(int yoga);

// The karana of number 1..60: 1 Кимстугхна; 2..57 the movable karanas in
// turn, karana k being entry (k − 2) mod 7; 58 Шакуни, 59 Чатушпада, 60 Нага;
// "" outside.
const char* KaranaName(int karana);

}  // namespace tarkon
