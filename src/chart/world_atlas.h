// The world atlas: every place of the GeoNames gazetteer (24,361 places of at
// least 15,000 people) with its Russian and Latin names, first-level region,
// country, IANA time zone, coordinates and population, and the index the
// place boxes and --atlas search. It stands beside the built-in atlas of ten
// regions, which stays as it is. Built once from the gazetteer, then never
// changed, so any number of threads may read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/gazetteer.h"

namespace tarkon {

// Texts below are Windows-1251, folded where the code page lacks a character
// (see FoldToCp1251): "Sao Paulo" for "São Paulo".

struct WorldCountry {
  std::string code;       // ISO 3166 alpha-2: "RU"
  std::string name;       // "Россия"
  std::string latinName;  // "Russia"
  int chartRegion = 0;    // the region 0..9 of the built-in atlas a chart of it gets
};

// A first-level region: oblast, krai, republic, state, province.
struct WorldState {
  int country = 0;        // index into WorldAtlas::countries
  std::string name;       // "Мурманская область"
  std::string latinName;  // "Murmansk Oblast"
};

struct WorldPlace {
  std::string name;  // Russian, or the Latin name where the catalogue has none
  std::string latinName;
  int state = 0;         // index into WorldAtlas::states
  int country = 0;       // index into WorldAtlas::countries
  int timeZone = 0;      // index into WorldAtlas::timeZones
  double latitude = 0;   // degrees as the gazetteer gives them, north positive
  double longitude = 0;  // degrees, east positive
  uint32_t population = 0;
};

enum class WorldNameKind : uint8_t {
  kRussian,
  kLatin,
  kAlias,  // a former or foreign name (see world_atlas_aliases.h)
};

// One entry of the search index: the key of a place's name, or of the same
// name from one of its later words on ("ПЕТЕРБУРГ" of "САНКТ ПЕТЕРБУРГ").
struct WorldNameKey {
  uint32_t offset = 0;  // of the key in WorldAtlas::keyText
  uint32_t length = 0;
  uint32_t place = 0;
  WorldNameKind kind = WorldNameKind::kRussian;
  bool wholeName = true;  // the key begins where the name begins
  int16_t alias = -1;     // the alias's index for kAlias
};

struct WorldAtlas {
  std::vector<WorldPlace> places;  // in the gazetteer's order
  std::vector<WorldState> states;
  std::vector<WorldCountry> countries;
  std::vector<std::string> timeZones;  // IANA names: "Europe/Moscow"
  // The search index: keys sorted (byte order of the Windows-1251 keys),
  // their texts end to end in keyText.
  std::string keyText;
  std::vector<WorldNameKey> keys;
  RussianNameSource russianNames = RussianNameSource::kNone;
};

// The atlas of a gazetteer's reading: names in Windows-1251, the catalogue's
// known mistakes mended, the aliases that find their places, the index.
WorldAtlas BuildWorldAtlas(const GazetteerReading& reading);

// The atlas of the installed gazetteer, read and built on the first call
// (about 0.1 s) and shared afterwards; safe to call from any thread.
const WorldAtlas& SharedWorldAtlas();

// The shared atlas when some caller has built it already, else nullptr:
// for a place box that must not keep the user waiting while it is built.
const WorldAtlas* WorldAtlasIfBuilt();

// The text of an index key.
std::string_view KeyText(const WorldAtlas& atlas, const WorldNameKey& key);

// A place's state, country and IANA time zone.
const WorldState& StateOf(const WorldAtlas& atlas, const WorldPlace& place);
const WorldCountry& CountryOf(const WorldAtlas& atlas, const WorldPlace& place);
const std::string& TimeZoneOf(const WorldAtlas& atlas, const WorldPlace& place);

}  // namespace tarkon
