/*
 * Turns the place options into a search name and a filter for the world atlas, refusing values
 * that match nothing. A part of the filter left unset means that its option was not given, which
 * differs from a list with no entries.
 */
#include "cli/world_place_options.h"

#include "chart/place_name_text.h"
#include "cli/usage_error.h"
#include "text/message_text.h"

namespace tarkon {

std::string WorldPlaceNameOption(const std::string& option, const std::string& utf8) {
  const std::optional<std::string> name = FoldToCp1251(utf8);
  if (!name) throw UsageError(option + ": the text is not UTF-8: " + QuotedForMessage(utf8));
  // Text can be valid and still have an empty key, such as one of punctuation alone.
  if (PlaceNameKey(*name).empty()) throw UsageError(option + ": expected a place name, got " + QuotedForMessage(utf8));
  return *name;
}

WorldPlaceFilter WorldPlaceFilterOptions(const WorldAtlas& atlas, const std::optional<std::string>& countryUtf8,
                                         const std::optional<std::string>& stateUtf8, const std::string& prefix) {
  WorldPlaceFilter filter;
  if (countryUtf8) {
    // The prefix puts the right option in the message: "--transit-" gives "--transit-country".
    filter.countries = CountriesNamed(atlas, WorldPlaceNameOption(prefix + "country", *countryUtf8));
    if (filter.countries->empty()) {
      throw UsageError(prefix + "country: no country of the world atlas is called " + QuotedForMessage(*countryUtf8) +
                       " (a Russian or Latin name, or an ISO code such as RU)");
    }
  }
  if (stateUtf8) {
    // Must follow the country step, whose result limits the regions looked through; without
    // --country it is still unset here.
    filter.states = StatesNamed(atlas, WorldPlaceNameOption(prefix + "state", *stateUtf8), filter.countries);
    if (filter.states->empty()) {
      throw UsageError(prefix + "state: no first-level region of the world atlas" +
                       std::string(countryUtf8 ? " in that country" : "") + " is called " +
                       QuotedForMessage(*stateUtf8) + " (a Russian or Latin name, such as Murmansk Oblast)");
    }
  }
  return filter;
}

}  // namespace tarkon
