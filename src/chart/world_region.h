// The region of the built-in atlas (0..9) that a chart of a world place gets,
// by the place's country: the region list of the data-entry forms and the
// region index stored in charts keep their meaning.
#pragma once

#include <string_view>

namespace tarkon {

// Россия 0; the other former Soviet republics 1 ("СНГ", the Baltic states
// included, as the built-in atlas lists Рига and Таллин there); Europe 2
// (Turkey and Cyprus with it, as the built-in atlas puts Стамбул there);
// India 3; China 4 (Hong Kong and Macau with it); the rest of Asia 5; the USA
// 6; the other Americas 7 (Greenland and the Caribbean with them); Africa 8;
// everything else 9 ("Остальной мир": Oceania, Antarctica, a code unknown).
// `countryCode` is ISO 3166 alpha-2, either case.
int ChartRegionOfCountry(std::string_view countryCode);

}  // namespace tarkon
