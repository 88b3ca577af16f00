// The parts both data-entry forms share: the moment and the place as the
// user types them (text exactly as typed, Windows-1251, plus list indices),
// the atlas choices that fill the place, the zone as the forms show it, and
// the field checks. The forms hold no widgets; the dialogs show and read them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/atlas.h"
#include "chart/chart_record.h"
#include "chart/world_atlas.h"

namespace tarkon {

// Every field of the two forms, so a dialog can put the focus on the field a
// check rejected.
enum class EntryField {
  kSurname,
  kGivenName,
  kDay,
  kMonth,
  kYear,
  kEra,
  kHour,
  kMinute,
  kSecond,
  kRegion,
  kPlaceName,
  kLatDeg,
  kLatMin,
  kNorthSouth,
  kLonDeg,
  kLonMin,
  kEastWest,
  kZone,
  kDst,
  kLmt,
  kSex,
  kSocionic,
  kNotes,
  kAyanamsa,
  kYearKind,
  kChartNumber,
  kTransitKind,
  kPeriod,
};

// The first field that stops OK, with a message naming the field and what it accepts.
struct EntryError {
  EntryField field;
  std::string message;
};

// A list with no valid selection (the document held a value the list does not offer).
inline constexpr int kNoSelection = -1;

// The civil moment as typed.
struct MomentEntry {
  std::string day, month, year;
  int era = 0;  // 0 "AD", 1 "BC"
  std::string hour, minute, second;
  int dst = 0;  // 0 "+0", 1 "DST"
  int lmt = 0;  // 0 "GMT", 1 "LMT"

  friend bool operator==(const MomentEntry&, const MomentEntry&) = default;
};

// The place as typed.
struct PlaceEntry {
  int region = kRestOfTheWorldRegion;  // region list index 0..9
  int placeIndex = kNoSelection;       // selected row of the place list
  std::string placeName;               // the text of the place box
  std::string latDeg, latMin;
  int northSouth = 0;  // 0 "N", 1 "S"
  std::string lonDeg, lonMin;
  int eastWest = 0;  // 0 "E", 1 "W"
  std::string zone;  // magnitude, or signed with "+"/"-"
  // The place of the world atlas (SharedWorldAtlas) chosen in the box, while
  // the box shows its name; kNoSelection otherwise.
  int worldPlace = kNoSelection;

  friend bool operator==(const PlaceEntry&, const PlaceEntry&) = default;
};

// The zone as the forms show it: its magnitude ("5" for a western −5), except
// a zone on the other side of UT than the longitude suggests, which shows its
// sign ("+1" for a western place east of UT, "-3" for an eastern place west of
// UT), so that showing and reading back give the stored zone again.
std::string ZoneText(float zone, bool west);

// The list index a stored value shows as: the value when the list offers it
// (0..count−1), else kNoSelection.
int ListIndex(int32_t value, int count);

// The moment and the place of the document as the forms show them. A region
// outside 0..9 (−1 in old charts) shows as "Остальной мир"; the place list
// selects the row whose name is the place name, if there is one.
MomentEntry MomentToEntry(const MomentRecord& moment);
PlaceEntry PlaceToEntry(const PlaceRecord& place, const std::string& placeName);

// The names of a region's places, in atlas order, for the place list.
std::vector<std::string> PlaceNames(int region);

// A new region: the place list shows its rows and its first row is chosen.
// Only the place values change. A region outside the atlas changes nothing.
void ChooseRegion(PlaceEntry& place, int region);

// A row of the current region's place list chosen: its latitude, longitude,
// hemisphere flags, zone and name replace the place values; nothing else of
// the form changes. A row outside the list changes nothing.
void ChoosePlace(PlaceEntry& place, int placeIndex);

// A place of the world atlas chosen in the place box: its coordinates to the
// minute, the hemisphere flags, its name and the region its country belongs
// to (the region's list then shows); the zone is left for its clock history
// to fill (zone_entry.h). A place outside the atlas changes nothing.
void ChooseWorldPlace(PlaceEntry& place, const WorldAtlas& atlas, int worldPlace);

// The checks of the moment's date, its time and of the place, each in the
// forms' field order; the first failing field is returned.
std::optional<EntryError> CheckDate(const MomentEntry& moment);
std::optional<EntryError> CheckTime(const MomentEntry& moment);
std::optional<EntryError> CheckPlace(const PlaceEntry& place);

// Integer text of a field, surrounding blanks ignored; nullopt unless it is
// a whole number within [low, high].
std::optional<long long> ReadInteger(const std::string& text, long long low, long long high);

// A typed zone made signed (east of UT positive): a magnitude 0..13 is signed
// by the hemisphere (negative for a western place), a zone typed with "+" or
// "-" (−12..+14) is kept; "," is read as the decimal point. nullopt when it
// is not such a number.
std::optional<float> ReadZone(const std::string& text, bool west);

// Writes a checked moment or place into the record. Lists with no valid
// selection keep the record's value (as the flag it computes as: nonzero → 1);
// a region outside 0..9 becomes 9. The moment's derived fields are left for
// the computation.
void EntryToMoment(const MomentEntry& entry, MomentRecord& moment);
void EntryToPlace(const PlaceEntry& entry, PlaceRecord& place, std::string& placeName);

}  // namespace tarkon
