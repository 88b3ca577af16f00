#include "cli/atlas_place_option.h"

#include <vector>

#include "chart/atlas.h"
#include "chart/place_name_text.h"
#include "chart/world_atlas.h"
#include "chart/world_atlas_search.h"
#include "chart/world_place.h"
#include "chart/zone_history.h"
#include "cli/auto_zone_option.h"
#include "cli/option_numbers.h"
#include "cli/option_values.h"
#include "cli/usage_error.h"
#include "cli/world_place_options.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

constexpr std::size_t kMostCandidates = 10;
// The candidates' part of a refusal, in bytes of UTF-8: a message stays one
// line of a terminal's scrollback, not a page.
constexpr std::size_t kMostListBytes = 1400;

struct RowRef {
  int region = 0;
  int row = 0;
};

// The rows of the built-in atlas with exactly that name, in `region` when
// given, one a region.
std::vector<RowRef> RowsNamed(const std::string& name, std::optional<int> region) {
  std::vector<RowRef> found;
  for (int r = 0; r < RegionCount(); ++r) {
    if (region && r != *region) continue;
    if (const std::optional<int> row = RegionRowNamed(r, name)) found.push_back({r, *row});
  }
  return found;
}

AtlasPlace RowPlace(const RowRef& ref) {
  AtlasPlace p;
  p.place = RegionRow(ref.region, ref.row);
  p.name = p.place.name;
  p.place.name.clear();
  p.label = p.name + " (" + RegionName(ref.region) + ")";
  p.timeZone = RegionRowTimeZone(ref.region, ref.row);
  return p;
}

AtlasPlace WorldPlaceOf(const WorldAtlas& atlas, int index) {
  const WorldPlace& w = atlas.places[index];
  AtlasPlace p;
  p.place = WorldPlaceRecord(atlas, w, 0);
  p.name = p.place.name;
  p.place.name.clear();
  p.label = DescribeWorldPlace(atlas, w);
  p.timeZone = TimeZoneOf(atlas, w);
  p.world = true;
  return p;
}

// The options that give a place whose name is twice in its state: its name
// and coordinates in place of the atlas option, which --auto-zone finds again.
std::string ByCoordinates(const WorldAtlas& atlas, int index, const std::string& prefix) {
  const PlaceRecord p = WorldPlaceRecord(atlas, atlas.places[index], 0);
  return Format("(twice in that region) %splace %s %slat %d%c%02d %slon %d%c%02d in place of %satlas", prefix.c_str(),
                Cp1251ToUtf8(ShellWord(p.name)).c_str(), prefix.c_str(), p.latDeg, p.south != 0 ? 's' : 'n', p.latMin,
                prefix.c_str(), p.lonDeg, p.west != 0 ? 'w' : 'e', p.lonMin, prefix.c_str());
}

// The options that pick a candidate the options beside the name cannot: for
// a name that only begins the place's own, the whole name (given again, the
// atlas option takes its last value), with the country and the state where
// it needs them; else its name and coordinates.
std::string ByWholeName(const WorldAtlas& atlas, int index, const std::string& prefix) {
  const WorldPlace& place = atlas.places[index];
  const std::string name = prefix + "atlas " + ShellWord(place.name);
  const std::string country = " " + prefix + "country " + CountryOf(atlas, place).code;
  const std::string state = " " + prefix + "state " + ShellWord(StateOf(atlas, place).name);
  const std::pair<std::string, WorldPlaceFilter> tries[] = {
      {name, {}},
      {name + country, {std::vector<int>{place.country}, std::nullopt}},
      {name + country + state, {std::vector<int>{place.country}, std::vector<int>{place.state}}},
  };
  for (const auto& [options, narrowed] : tries) {
    if (ResolveWorldPlace(atlas, place.name, narrowed, 0).place == index) return Cp1251ToUtf8(options);
  }
  return ByCoordinates(atlas, index, prefix);
}

// The message refusing a name of several world places: the first of them,
// each with the options that pick it, as many as a message line holds.
std::string Candidates(const WorldAtlas& atlas, const WorldPlaceResolution& r, const std::string& prefix) {
  std::string list;
  std::size_t listed = 0;
  for (const WorldPlaceCandidate& c : r.candidates) {
    std::string entry = Cp1251ToUtf8(DescribeWorldPlace(atlas, atlas.places[c.place])) + ": ";
    entry += c.options.empty() ? ByWholeName(atlas, c.place, prefix) : Cp1251ToUtf8(c.options);
    if (listed > 0 && list.size() + entry.size() > kMostListBytes) break;
    if (listed++ > 0) list += "; ";
    list += entry;
  }
  if (r.matches > listed) {
    list += Format("; and %zu more (narrow it with %scountry or %sstate)", r.matches - listed, prefix.c_str(),
                   prefix.c_str());
  }
  return list;
}

AtlasPlace FindWorldPlace(const std::string& prefix, const AtlasPlaceQuery& q, std::optional<int> region) {
  const std::string option = prefix + "atlas";
  const bool filtered = q.country || q.state;
  const std::string name = WorldPlaceNameOption(option, q.name);
  const WorldAtlas& atlas = SharedWorldAtlas();
  const WorldPlaceFilter filter = WorldPlaceFilterOptions(atlas, q.country, q.state, prefix);
  const WorldPlaceResolution r = ResolveWorldPlace(atlas, name, filter, kMostCandidates, prefix);
  if (r.place) return WorldPlaceOf(atlas, *r.place);
  if (r.matches == 0) {
    throw UsageError(option + ": no place " + QuotedForMessage(q.name) +
                     (filtered ? " in the world atlas with that " + prefix + "country/" + prefix + "state"
                      : region ? Format(" in the atlas region %d, nor in the world atlas", *region)
                               : std::string(" in the atlas")));
  }
  throw UsageError(option + ": " + QuotedForMessage(q.name) +
                   Format(" names %zu places of the world atlas; ", r.matches) +
                   "add the options that pick one: " + Candidates(atlas, r, prefix));
}

}  // namespace

AtlasPlace FindAtlasPlace(const std::string& prefix, const AtlasPlaceQuery& q) {
  const std::string option = prefix + "atlas";
  const std::optional<int> region =
      q.region ? std::optional<int>(static_cast<int>(ParseIntegerOption(prefix + "region", *q.region, 0, 9)))
               : std::nullopt;
  if (!IsValidUtf8(q.name)) (void)TextOption(option, q.name);  // refused as not UTF-8
  // --country and --state name places of the world atlas only.
  if (!q.country && !q.state) {
    const std::optional<std::string> exact = Utf8ToCp1251(q.name);
    const std::vector<RowRef> rows = exact ? RowsNamed(*exact, region) : std::vector<RowRef>{};
    if (rows.size() == 1) return RowPlace(rows.front());
    if (rows.size() > 1) {
      std::string regions;
      for (const RowRef& r : rows) {
        regions +=
            Format("%s%d (%s)", regions.empty() ? "" : ", ", r.region, Cp1251ToUtf8(RegionName(r.region)).c_str());
      }
      throw UsageError(option + ": " + QuotedForMessage(q.name) + " is in several regions, choose one with " + prefix +
                       "region: " + regions);
    }
    // A name of no letter or digit is no place of the world atlas either.
    if (!exact || PlaceNameKey(*exact).empty()) {
      const std::optional<std::string> folded = FoldToCp1251(q.name);
      if (!folded || PlaceNameKey(*folded).empty()) {
        throw UsageError(option + ": no place " + QuotedForMessage(q.name) + " in the atlas" +
                         (region ? Format(" region %d", *region) : std::string()));
      }
    }
  }
  return FindWorldPlace(prefix, q, region);
}

float StandardZoneAt(const std::string& option, const AtlasPlace& place, const MomentRecord& moment) {
  const ZoneHistory h = LookUpZoneHistory(place.timeZone, moment);
  CheckZoneLookUp(option, h, Cp1251ToUtf8(place.name));
  return static_cast<float>(h.rule.standardHours);
}

}  // namespace tarkon
