// The GeoNames gazetteer Debian ships (libgeonames): the 24,361 places of at
// least 15,000 people, each with its name, first-level region ("state"),
// country, IANA time zone, coordinates and population, in Latin and, from
// the gazetteer's gettext catalogue, in Russian. The only reader of the
// library; the world atlas builds its index from what it returns.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarkon {

// One place as the gazetteer gives it. Texts are UTF-8; a name the Russian
// catalogue does not translate is the Latin one.
struct GazetteerPlace {
  std::string name;          // Russian: "Новосибирск"
  std::string state;         // "Новосибирская область"
  std::string country;       // "Россия"
  std::string latinName;     // "Novosibirsk"
  std::string latinState;    // "Novosibirsk Oblast"
  std::string latinCountry;  // "Russia"
  std::string countryCode;   // ISO 3166 alpha-2: "RU"
  std::string timeZone;      // IANA: "Asia/Novosibirsk"
  double latitude = 0;       // degrees, north positive
  double longitude = 0;      // degrees, east positive
  uint32_t population = 0;
};

// Where the Russian names came from.
enum class RussianNameSource {
  // The gazetteer's own accessors with the message locale of this thread
  // switched to Russian around the calls.
  kMessageLocale,
  // The Russian catalogue file read directly: for a process whose LANGUAGE
  // variable puts another language first (gettext then ignores the message
  // locale) or a system without a Russian locale.
  kCatalogueFile,
  // Neither worked: the Russian names are the Latin ones.
  kNone,
};

struct GazetteerReading {
  std::vector<GazetteerPlace> places;  // in the gazetteer's order
  RussianNameSource russianNames = RussianNameSource::kNone;
};

// Reads every place. `prefer` chooses the source of the Russian names; the
// message locale falls back to the catalogue file when it does not give
// Russian. Changes no process-wide locale: the message locale is switched
// for this thread only, LC_NUMERIC is never touched.
GazetteerReading ReadGazetteer(RussianNameSource prefer = RussianNameSource::kMessageLocale);

}  // namespace tarkon
