// --auto-zone: the zone, summer time and mean time of an atlas place from its
// clock history (the time-zone database) at the moment's date and time.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "cli/birth_options.h"
#include "cli/option_values.h"

namespace tarkon {

// Sets the zone of `place` and the DST and LMT choices of `m` from the
// history of the atlas row `row` ("--" or "--transit-" as `prefix`). Throws
// UsageError when it is combined with the options it sets, when the place is
// not an atlas place, or when the clock time was skipped or shown twice by a
// change of the clocks (the message names both answers).
void ApplyAutoZone(const std::string& prefix, std::optional<AtlasRowRef> row, const MomentOptions& mo,
                   const PlaceOptions& po, MomentRecord& m, PlaceRecord& place);

}  // namespace tarkon
