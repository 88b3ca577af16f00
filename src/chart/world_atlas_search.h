// Searching the world atlas: the place box's list as the user types, the
// --country and --state filters, and a name that must mean one place
// (--atlas). Names are matched by their keys (PlaceNameKey): either case,
// Russian or Latin, "ё" as "е", diacritics folded. Texts are Windows-1251.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/world_atlas.h"

namespace tarkon {

// How well a place's name matched, best first.
enum class WorldMatchRank : uint8_t {
  kExact,   // the whole name
  kPrefix,  // the name begins with the query
  kWord,    // a later word of the name begins with it ("Петербург": Санкт-Петербург)
};

struct WorldPlaceMatch {
  int place = 0;  // index into WorldAtlas::places
  WorldMatchRank rank = WorldMatchRank::kExact;
  WorldNameKind by = WorldNameKind::kRussian;  // which of its names matched
  int alias = -1;                              // the alias (PlaceAliases()) for kAlias
};

// The places a search keeps: those of the listed countries and states; a
// filter not given keeps every place.
struct WorldPlaceFilter {
  std::optional<std::vector<int>> countries;  // indices into WorldAtlas::countries
  std::optional<std::vector<int>> states;     // indices into WorldAtlas::states
};

// The countries a text names: an ISO code ("RU", "es"), a Russian or Latin
// name, or another name of the country ("Великобритания"). Where some country
// has the whole name, those; otherwise every country whose name begins with
// it ("Герм"). Empty when none does.
std::vector<int> CountriesNamed(const WorldAtlas& atlas, std::string_view text);

// The states (first-level regions) a Russian or Latin text names, in the
// same way, among the states of `countries` when given.
std::vector<int> StatesNamed(const WorldAtlas& atlas, std::string_view text,
                             const std::optional<std::vector<int>>& countries);

// The places whose names match `query`: exact matches first, then names that
// begin with it, then names with a later word that does; within each, the
// most populous first. At most `limit` places, each once (by its best match).
std::vector<WorldPlaceMatch> SearchWorldAtlas(const WorldAtlas& atlas, std::string_view query,
                                              const WorldPlaceFilter& filter = {}, std::size_t limit = 10);

// An option value as a shell reads it back: bare when it is one plain word
// (letters, digits, "-", ".", "_"), otherwise in single quotes.
std::string ShellWord(const std::string& value);

// A candidate of a name that means several places, and the options that
// pick it beside the name: "--country ES", "--country RU --state 'Мурманская
// область'" (by the state's Russian name for a Russian query, its Latin name
// for a Latin one); empty when two places of that name lie in the same state.
struct WorldPlaceCandidate {
  int place = 0;
  std::string options;
};

// What a name given for a chart means: the places whose whole name (or
// alias) it is, or where there is none, the places whose names begin with
// it; a name matching only later words means nothing. One place is the
// answer; several are refused, and the first `maxCandidates` of them (best
// first, as the search ranks them) listed, their options named with
// `optionPrefix` ("--transit-" gives "--transit-country ES").
struct WorldPlaceResolution {
  std::optional<int> place;
  std::vector<WorldPlaceCandidate> candidates;
  std::size_t matches = 0;  // how many places the name means
};
WorldPlaceResolution ResolveWorldPlace(const WorldAtlas& atlas, std::string_view name,
                                       const WorldPlaceFilter& filter = {}, std::size_t maxCandidates = 10,
                                       std::string_view optionPrefix = "--");

}  // namespace tarkon
