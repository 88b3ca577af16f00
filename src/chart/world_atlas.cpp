#include "chart/world_atlas.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <unordered_map>
#include <utility>

#include "chart/place_name_text.h"
#include "chart/world_atlas_aliases.h"
#include "chart/world_region.h"

namespace tarkon {
namespace {

// A gazetteer text in Windows-1251; the gazetteer's texts are UTF-8, so a
// broken one is unexpected, and shows as "?".
std::string Folded(const std::string& utf8) { return FoldToCp1251(utf8).value_or("?"); }

// A place's Latin key with its country: what aliases and corrections name.
std::string LatinPlaceId(std::string_view latinName, std::string_view countryCode) {
  return PlaceNameKey(latinName) + "|" + std::string(countryCode);
}

class AtlasBuilder {
 public:
  explicit AtlasBuilder(RussianNameSource russianNames) { atlas_.russianNames = russianNames; }

  void Add(const GazetteerPlace& g) {
    WorldPlace place;
    place.name = Folded(g.name);
    place.latinName = Folded(g.latinName);
    place.country = CountryIndex(g);
    place.state = StateIndex(place.country, g);
    place.timeZone = TimeZoneIndex(g.timeZone);
    place.latitude = g.latitude;
    place.longitude = g.longitude;
    place.population = g.population;
    const auto index = static_cast<uint32_t>(atlas_.places.size());
    auto [best, fresh] = byLatinId_.try_emplace(LatinPlaceId(place.latinName, g.countryCode), index);
    if (!fresh && atlas_.places[best->second].population < place.population) best->second = index;
    atlas_.places.push_back(std::move(place));
  }

  WorldAtlas Finish() {
    MendNames();
    for (uint32_t i = 0; i < atlas_.places.size(); ++i) {
      const WorldPlace& place = atlas_.places[i];
      const std::string russian = PlaceNameKey(place.name);
      const std::string latin = PlaceNameKey(place.latinName);
      AddName(russian, i, WorldNameKind::kRussian, -1);
      if (latin != russian) AddName(latin, i, WorldNameKind::kLatin, -1);
    }
    const auto aliases = PlaceAliases();
    for (std::size_t a = 0; a < aliases.size(); ++a) {
      const auto target = byLatinId_.find(LatinPlaceId(aliases[a].latinName, aliases[a].countryCode));
      if (target == byLatinId_.end()) continue;  // the gazetteer no longer has the place
      AddName(PlaceNameKey(aliases[a].name), target->second, WorldNameKind::kAlias, static_cast<int16_t>(a));
    }
    const std::string_view text = atlas_.keyText;
    auto textOf = [&](const WorldNameKey& k) { return text.substr(k.offset, k.length); };
    std::stable_sort(atlas_.keys.begin(), atlas_.keys.end(),
                     [&](const WorldNameKey& a, const WorldNameKey& b) { return textOf(a) < textOf(b); });
    return std::move(atlas_);
  }

 private:
  int CountryIndex(const GazetteerPlace& g) {
    const auto [it, fresh] = countries_.try_emplace(g.countryCode, static_cast<int>(atlas_.countries.size()));
    if (fresh) {
      atlas_.countries.push_back(
          WorldCountry{g.countryCode, Folded(g.country), Folded(g.latinCountry), ChartRegionOfCountry(g.countryCode)});
    }
    return it->second;
  }

  int StateIndex(int country, const GazetteerPlace& g) {
    const auto [it, fresh] =
        states_.try_emplace(std::make_pair(country, g.latinState), static_cast<int>(atlas_.states.size()));
    if (fresh) atlas_.states.push_back(WorldState{country, Folded(g.state), Folded(g.latinState)});
    return it->second;
  }

  int TimeZoneIndex(const std::string& name) {
    const auto [it, fresh] = timeZones_.try_emplace(name, static_cast<int>(atlas_.timeZones.size()));
    if (fresh) atlas_.timeZones.push_back(name);
    return it->second;
  }

  // The catalogue's Russian names that belong to another, better known place.
  void MendNames() {
    for (const PlaceNameCorrection& c : PlaceNameCorrections()) {
      for (WorldPlace& place : atlas_.places) {
        if (place.name == c.wrongName && PlaceNameKey(place.latinName) == PlaceNameKey(c.latinName) &&
            atlas_.countries[place.country].code == c.countryCode) {
          place.name = c.name;
        }
      }
    }
  }

  // The key of a name and, for a name of several words, the same from each
  // later word on, so "Петербург" finds "Санкт-Петербург".
  void AddName(const std::string& key, uint32_t place, WorldNameKind kind, int16_t alias) {
    if (key.empty()) return;
    const auto offset = static_cast<uint32_t>(atlas_.keyText.size());
    atlas_.keyText += key;
    for (std::size_t from = 0; from < key.size();) {
      atlas_.keys.push_back(WorldNameKey{offset + static_cast<uint32_t>(from), static_cast<uint32_t>(key.size() - from),
                                         place, kind, from == 0, alias});
      const std::size_t space = key.find(' ', from);
      if (space == std::string::npos) break;
      from = space + 1;
    }
  }

  WorldAtlas atlas_;
  std::unordered_map<std::string, int> countries_;
  std::map<std::pair<int, std::string>, int> states_;
  std::unordered_map<std::string, int> timeZones_;
  // The most populous place of each Latin name in each country.
  std::unordered_map<std::string, uint32_t> byLatinId_;
};

}  // namespace

WorldAtlas BuildWorldAtlas(const GazetteerReading& reading) {
  AtlasBuilder builder(reading.russianNames);
  for (const GazetteerPlace& place : reading.places) builder.Add(place);
  return builder.Finish();
}

namespace {

// The shared atlas once it is built, for those that must not wait for it.
std::atomic<const WorldAtlas*>& PublishedAtlas() {
  static std::atomic<const WorldAtlas*> published{nullptr};
  return published;
}

}  // namespace

const WorldAtlas& SharedWorldAtlas() {
  // A function's static is built once, by the first caller, while any other
  // waits for it.
  static const WorldAtlas atlas = BuildWorldAtlas(ReadGazetteer());
  PublishedAtlas().store(&atlas, std::memory_order_release);
  return atlas;
}

const WorldAtlas* WorldAtlasIfBuilt() { return PublishedAtlas().load(std::memory_order_acquire); }

std::string_view KeyText(const WorldAtlas& atlas, const WorldNameKey& key) {
  return std::string_view(atlas.keyText).substr(key.offset, key.length);
}

const WorldState& StateOf(const WorldAtlas& atlas, const WorldPlace& place) { return atlas.states[place.state]; }
const WorldCountry& CountryOf(const WorldAtlas& atlas, const WorldPlace& place) {
  return atlas.countries[place.country];
}
const std::string& TimeZoneOf(const WorldAtlas& atlas, const WorldPlace& place) {
  return atlas.timeZones[place.timeZone];
}

}  // namespace tarkon
