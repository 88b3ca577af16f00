/*
 * Finds places, countries and states of the world atlas by typed text, and works out the options
 * that tell places of one name apart. Names and queries are compared as PlaceNameKey keys: places
 * through the atlas's sorted index, countries and states by a walk over their lists.
 * ResolveWorldPlace filters what SearchWorldAtlas returns down to one rank, then settles on a
 * single place or lists candidates.
 */
#include "chart/world_atlas_search.h"

#include <algorithm>
#include <tuple>

#include "chart/place_name_text.h"
#include "chart/world_atlas_aliases.h"

namespace tarkon {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

// Whole names first: the items whose names (keys) equal `key`, or where none
// does, those whose names begin with it.
template <typename NamesOf>
std::vector<int> NamedBy(int count, const std::string& key, NamesOf namesOf) {
  std::vector<int> exact, prefix;
  // An empty key is a prefix of every name, so without this it would match everything.
  if (key.empty()) return exact;
  for (int i = 0; i < count; ++i) {
    bool isExact = false, isPrefix = false;
    for (const std::string& name : namesOf(i)) {
      isExact = isExact || name == key;
      isPrefix = isPrefix || StartsWith(name, key);
    }
    if (isExact)
      exact.push_back(i);
    else if (isPrefix)
      prefix.push_back(i);
  }
  return exact.empty() ? prefix : exact;
}

// Turns a list of indices into flags by index. No list lets everything through, a present but
// empty one nothing; indices out of range are dropped.
std::vector<bool> Members(const std::optional<std::vector<int>>& list, std::size_t size) {
  std::vector<bool> in(size, !list.has_value());
  if (list) {
    for (const int i : *list) {
      if (i >= 0 && static_cast<std::size_t>(i) < size) in[i] = true;
    }
  }
  return in;
}

// A query in Cyrillic gets the Russian names of states in its options.
bool IsCyrillic(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8;
  });
}

}  // namespace

// Quotes any value with a character outside the plain set, so that it stays one shell word; an
// empty value becomes '' rather than vanishing.
std::string ShellWord(const std::string& value) {
  const bool plain = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0xC0 || b == 0xA8 || b == 0xB8 || (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') ||
           (b >= 'a' && b <= 'z') || b == '-' || b == '.' || b == '_';
  });
  if (plain) return value;
  std::string quoted = "'";
  for (const char c : value) {
    // Nothing can be escaped inside single quotes, so the quoting closes, an escaped quote follows
    // and the quoting reopens.
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted.push_back(c);
  }
  return quoted + "'";
}

std::vector<int> CountriesNamed(const WorldAtlas& atlas, std::string_view text) {
  const std::string key = PlaceNameKey(text);
  return NamedBy(static_cast<int>(atlas.countries.size()), key, [&](int i) {
    const WorldCountry& c = atlas.countries[i];
    std::vector<std::string> names = {c.code, PlaceNameKey(c.name), PlaceNameKey(c.latinName)};
    for (const CountryAlias& alias : CountryAliases()) {
      if (c.code == alias.countryCode) names.push_back(PlaceNameKey(alias.name));
    }
    return names;
  });
}

std::vector<int> StatesNamed(const WorldAtlas& atlas, std::string_view text,
                             const std::optional<std::vector<int>>& countries) {
  const std::vector<bool> inCountry = Members(countries, atlas.countries.size());
  const std::string key = PlaceNameKey(text);
  return NamedBy(static_cast<int>(atlas.states.size()), key, [&](int i) {
    const WorldState& s = atlas.states[i];
    // Offering no names keeps a state of another country from matching exactly and so hiding the
    // prefix matches wanted here.
    if (!inCountry[s.country]) return std::vector<std::string>{};
    return std::vector<std::string>{PlaceNameKey(s.name), PlaceNameKey(s.latinName)};
  });
}

std::vector<WorldPlaceMatch> SearchWorldAtlas(const WorldAtlas& atlas, std::string_view query,
                                              const WorldPlaceFilter& filter, std::size_t limit) {
  const std::string key = PlaceNameKey(query);
  std::vector<WorldPlaceMatch> found;
  if (key.empty() || limit == 0) return found;
  const std::vector<bool> inCountry = Members(filter.countries, atlas.countries.size());
  const std::vector<bool> inState = Members(filter.states, atlas.states.size());
  // Keys are sorted by text, so those beginning with the query stand together from this point, and
  // the loop may stop at the first that does not.
  auto first = std::lower_bound(atlas.keys.begin(), atlas.keys.end(), std::string_view(key),
                                [&](const WorldNameKey& k, std::string_view q) { return KeyText(atlas, k) < q; });
  for (auto it = first; it != atlas.keys.end(); ++it) {
    const std::string_view text = KeyText(atlas, *it);
    if (!StartsWith(text, key)) break;
    const WorldPlace& place = atlas.places[it->place];
    if (!inCountry[place.country] || !inState[place.state]) continue;
    // A key from a later word ranks as kWord even when its text equals the whole query, as
    // ПЕТЕРБУРГ does for САНКТ ПЕТЕРБУРГ.
    const WorldMatchRank rank = !it->wholeName              ? WorldMatchRank::kWord
                                : text.size() == key.size() ? WorldMatchRank::kExact
                                                            : WorldMatchRank::kPrefix;
    found.push_back(WorldPlaceMatch{static_cast<int>(it->place), rank, it->kind, it->alias});
  }
  // Each place once, by its best match (its own name before an alias).
  std::sort(found.begin(), found.end(), [](const WorldPlaceMatch& a, const WorldPlaceMatch& b) {
    return std::tie(a.place, a.rank, a.by) < std::tie(b.place, b.rank, b.by);
  });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const WorldPlaceMatch& a, const WorldPlaceMatch& b) { return a.place == b.place; }),
              found.end());
  auto better = [&](const WorldPlaceMatch& a, const WorldPlaceMatch& b) {
    const uint32_t pa = atlas.places[a.place].population;
    const uint32_t pb = atlas.places[b.place].population;
    // The populations are swapped between the sides so that the larger comes first within a rank:
    // for a of 500 and b of 200 the test is 200 < 500, and a leads. The place index settles ties.
    return std::tie(a.rank, pb, a.place) < std::tie(b.rank, pa, b.place);
  };
  if (found.size() > limit) {
    std::partial_sort(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(limit), found.end(), better);
    found.resize(limit);
  } else {
    std::sort(found.begin(), found.end(), better);
  }
  return found;
}

WorldPlaceResolution ResolveWorldPlace(const WorldAtlas& atlas, std::string_view name, const WorldPlaceFilter& filter,
                                       std::size_t maxCandidates, std::string_view optionPrefix) {
  // A place appears at most once in the result, so this limit cuts nothing and the count of
  // matches is complete.
  std::vector<WorldPlaceMatch> all = SearchWorldAtlas(atlas, name, filter, atlas.places.size());
  // Matches come best rank first, so the front one tells whether an exact name exists. Later-word
  // matches are dropped either way; a query that finds only those ends with no place and no
  // candidates.
  const bool anyExact = !all.empty() && all.front().rank == WorldMatchRank::kExact;
  const WorldMatchRank meant = anyExact ? WorldMatchRank::kExact : WorldMatchRank::kPrefix;
  all.erase(std::remove_if(all.begin(), all.end(), [&](const WorldPlaceMatch& m) { return m.rank != meant; }),
            all.end());
  WorldPlaceResolution resolution;
  resolution.matches = all.size();
  if (all.size() == 1) {
    resolution.place = all.front().place;
    return resolution;
  }
  const bool russian = IsCyrillic(name);
  auto stateKey = [&](const WorldPlace& p) {
    const WorldState& s = StateOf(atlas, p);
    return PlaceNameKey(russian ? s.name : s.latinName);
  };
  for (std::size_t i = 0; i < all.size() && i < maxCandidates; ++i) {
    const WorldPlace& place = atlas.places[all[i].place];
    std::size_t sameCountry = 0, sameState = 0;
    // Counts run over all matches, not just the listed candidates, so an option also rules out
    // places beyond maxCandidates. The place counts itself, hence the tests for 1 below.
    for (const WorldPlaceMatch& other : all) {
      const WorldPlace& o = atlas.places[other.place];
      if (o.country != place.country) continue;
      ++sameCountry;
      // Compared by key text, not index, since the option names a state by its text.
      if (stateKey(o) == stateKey(place)) ++sameState;
    }
    WorldPlaceCandidate candidate{all[i].place, ""};
    const std::string prefix(optionPrefix);
    const std::string country = prefix + "country " + CountryOf(atlas, place).code;
    const WorldState& state = StateOf(atlas, place);
    // The state is added only when the country is not enough; two matches sharing both leave the
    // options empty, as neither option would part them.
    if (sameCountry == 1) {
      candidate.options = country;
    } else if (sameState == 1) {
      candidate.options = country;
      candidate.options += " " + prefix + "state ";
      candidate.options += ShellWord(russian ? state.name : state.latinName);
    }
    resolution.candidates.push_back(std::move(candidate));
  }
  return resolution;
}

}  // namespace tarkon
