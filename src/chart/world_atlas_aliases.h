// Names of world places the gazetteer's catalogue lacks or gets wrong. Its
// names are today's: a client born in Ленинград, Свердловск or Фрунзе, or an
// astrologer who writes Бомбей and Калькутта, must find today's place. Texts
// are Windows-1251.
#pragma once

#include <span>

namespace tarkon {

// A former or foreign name that finds a place as its own name does.
struct PlaceAlias {
  const char* name;         // "Ленинград", "Leningrad"
  const char* latinName;    // the place's Latin name in the gazetteer: "Saint Petersburg"
  const char* countryCode;  // "RU"; the most populous place of that name there is meant
};
std::span<const PlaceAlias> PlaceAliases();

// A Russian name the catalogue gives to the wrong place ("Калькутта" to
// Kozhikode, which Russians call Кожикоде), and the place's own.
struct PlaceNameCorrection {
  const char* latinName;    // "Kozhikode"
  const char* countryCode;  // "IN"
  const char* wrongName;    // "Калькутта": mended only while the catalogue says so
  const char* name;         // "Кожикоде"
};
std::span<const PlaceNameCorrection> PlaceNameCorrections();

// A name of a country besides the catalogue's ("Великобритания" beside "Британия").
struct CountryAlias {
  const char* name;
  const char* countryCode;
};
std::span<const CountryAlias> CountryAliases();

}  // namespace tarkon
