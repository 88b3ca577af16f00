// "Зона по базе" in the data-entry forms: the zone, DST and LMT choices of a
// form filled from the clock history of its atlas place at the form's date
// and clock time. The user may still overtype what it fills.
#pragma once

#include <optional>
#include <string>

#include "document/entry_form.h"

namespace tarkon {

// Checks the date and the time (the first failing field stops it), finds the
// atlas row the place box names and the clock rule of its time-zone region,
// and fills the zone (as the forms show it, signed where the hemisphere
// needs it: "+1" for Madrid), the DST and the LMT choice; before standard
// time only the LMT choice is set and the zone stays as it was. `ruleLine`
// gets the line telling which rule was applied. On an error nothing changes.
std::optional<EntryError> FillZoneFromHistory(PlaceEntry& place, MomentEntry& moment, std::string& ruleLine);

}  // namespace tarkon
