// "Зона по базе" in the data-entry forms, and a place of the world atlas
// chosen in the place box: the zone, DST and LMT choices of a form filled
// from the clock history of its place at the form's date and clock time. The
// user may still overtype what it fills.
#pragma once

#include <optional>
#include <string>

#include "chart/zone_history.h"
#include "document/entry_form.h"

namespace tarkon {

// What the clocks of the form's place read at the form's date and time.
struct EntryZoneReading {
  ZoneHistory history;
  MomentRecord civil;  // the form's date and clock time
};

// Checks the date and the time (the first failing field stops it) and reads
// the clock history of the form's place: the world place chosen in the box,
// else the atlas row the box names, else the place of either atlas whose
// name the box shows at the form's coordinates (a saved chart's place found
// again). A place typed by hand, or an atlas point without a time-zone
// region, is an error of the place box.
std::optional<EntryError> ReadEntryZoneHistory(const PlaceEntry& place, const MomentEntry& moment,
                                               EntryZoneReading& reading);

// True when the clock time was skipped or shown twice by a change of the
// clocks: which of the two readings to take is the user's to say.
bool NeedsClockChangeChoice(const EntryZoneReading& reading);

// The question and the two answers for such a time (Windows-1251): "Europe/
// Volgograd: 02:30:00 27.03.2011 на часах не было: ...", "До перевода: UT+3
// (+03)", "После перевода: UT+4 (+04)".
std::string ClockChangeQuestion(const EntryZoneReading& reading);
std::string ClockChangeAnswer(const EntryZoneReading& reading, ClockChangeSide side);

// Fills the zone (as the forms show it, signed where the hemisphere needs
// it: "+1" for Madrid), the DST and the LMT choice of the reading, the side
// `side` of a clock change; before standard time only the LMT choice is set
// and the zone stays as it was. Returns the line telling which rule was
// applied.
std::string ApplyEntryZone(const EntryZoneReading& reading, ClockChangeSide side, PlaceEntry& place,
                           MomentEntry& moment);

}  // namespace tarkon
