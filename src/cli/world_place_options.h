// The command-line options that find a place of the world atlas: a name, and
// --country and --state to narrow it. Shared by the commands that take them.
#pragma once

#include <optional>
#include <string>

#include "chart/world_atlas.h"
#include "chart/world_atlas_search.h"

namespace tarkon {

// A UTF-8 place name given to `option` as the world atlas searches it
// (Windows-1251, diacritics folded). Throws UsageError for text that is not
// UTF-8 or holds no letter or digit.
std::string WorldPlaceNameOption(const std::string& option, const std::string& utf8);

// The filter of `--country C` (Russian or Latin name, or ISO code) and
// `--state S` (first-level region, Russian or Latin; within the country when
// both are given), each optional; `prefix` "--transit-" for the transit's.
// Throws UsageError naming the option when its value names no country or
// state of the world atlas.
WorldPlaceFilter WorldPlaceFilterOptions(const WorldAtlas& atlas, const std::optional<std::string>& countryUtf8,
                                         const std::optional<std::string>& stateUtf8, const std::string& prefix = "--");

}  // namespace tarkon
