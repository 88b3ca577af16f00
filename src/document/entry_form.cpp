/*
 * Carries a moment and a place between the chart record, which holds numbers and flags, and the
 * entry forms, which hold typed text and list indices. MomentToEntry and PlaceToEntry fill a form,
 * the Choose functions overwrite its place part from an atlas, the Check functions test the typed
 * text, and EntryToMoment and EntryToPlace write it back. The checks and the write-back read text
 * through the same ReadInteger and ReadZone with the same ranges, so a form that passed its checks
 * is stored as typed. Without the checks, a field that cannot be read silently keeps the record's
 * old value.
 */
#include "document/entry_form.h"

#include <charconv>
#include <string_view>

#include "astro/time_zone.h"
#include "chart/world_place.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The result points into `text`, so the string must outlive it. Only spaces and tabs count as
// blanks.
std::string_view Trimmed(const std::string& text) {
  std::string_view s(text);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::optional<EntryError> RangeError(const std::string& text, long long low, long long high, EntryField field,
                                     const char* label) {
  // The limits tested are also the ones printed in the message, so the two cannot disagree.
  if (ReadInteger(text, low, high)) return std::nullopt;
  return EntryError{field, Format("%s: допустимо от %lld до %lld", label, low, high)};
}

// A list value written back: the selection when the list offers it, else the
// record's own value as the flag it computes as.
int32_t FlagFromList(int index, int32_t previous) {
  // A record flag of 5 is shown by ListIndex as no selection (-1); if the user leaves it so, it is
  // written back as 1.
  if (index == 0 || index == 1) return index;
  return previous != 0 ? 1 : 0;
}

// The latitude and longitude of a place of an atlas as the forms show them.
void ShowCoordinates(const PlaceRecord& from, PlaceEntry& place) {
  place.latDeg = Format("%d", from.latDeg);
  place.latMin = Format("%d", from.latMin);
  place.northSouth = from.south != 0 ? 1 : 0;
  place.lonDeg = Format("%d", from.lonDeg);
  place.lonMin = Format("%d", from.lonMin);
  place.eastWest = from.west != 0 ? 1 : 0;
}

}  // namespace

std::string ZoneText(float zone, bool west) {
  // Zero is taken out first because negating it for a western place would print "-0".
  if (zone == 0) return "0";
  // Showing a western zone flips the usual sign: -5.5 becomes "5.5", while +1 needs its "+" or it
  // would be read back as -1.
  if (west) return zone > 0 ? Format("+%g", static_cast<double>(zone)) : Format("%g", -static_cast<double>(zone));
  return Format("%g", static_cast<double>(zone));  // a negative eastern zone keeps its "-"
}

int ListIndex(int32_t value, int count) { return value >= 0 && value < count ? value : kNoSelection; }

MomentEntry MomentToEntry(const MomentRecord& m) {
  MomentEntry e;
  e.day = Format("%d", m.day);
  e.month = Format("%d", m.month);
  e.year = Format("%d", m.year);
  e.era = ListIndex(m.bc, 2);
  e.hour = Format("%d", m.hour);
  e.minute = Format("%d", m.minute);
  e.second = Format("%d", m.second);
  e.dst = ListIndex(m.dst, 2);
  e.lmt = ListIndex(m.lmt, 2);
  return e;
}

PlaceEntry PlaceToEntry(const PlaceRecord& place, const std::string& placeName) {
  PlaceEntry e;
  e.region = place.region >= 0 && place.region < RegionCount() ? place.region : kRestOfTheWorldRegion;
  e.placeName = placeName;
  // The lookup uses the region already corrected above, not the record's own, so the selected row
  // belongs to the list the form shows.
  e.placeIndex = RegionRowNamed(e.region, placeName).value_or(kNoSelection);
  e.latDeg = Format("%d", place.latDeg);
  e.latMin = Format("%d", place.latMin);
  e.northSouth = ListIndex(place.south, 2);
  e.lonDeg = Format("%d", place.lonDeg);
  e.lonMin = Format("%d", place.lonMin);
  e.eastWest = ListIndex(place.west, 2);
  e.zone = ZoneText(place.zone, place.west != 0);
  return e;
}

std::vector<std::string> PlaceNames(int region) {
  std::vector<std::string> names;
  const int rows = RegionRowCount(region);
  names.reserve(rows);
  for (int row = 0; row < rows; ++row) names.push_back(RegionRow(region, row).name);
  return names;
}

void ChooseRegion(PlaceEntry& place, int region) {
  if (region < 0 || region >= RegionCount()) return;
  place.region = region;
  // The old row number refers to the former region's list. It is cleared here because ChoosePlace
  // returns without touching it when the new region has no rows.
  place.placeIndex = kNoSelection;
  ChoosePlace(place, 0);
}

void ChoosePlace(PlaceEntry& place, int placeIndex) {
  if (placeIndex < 0 || placeIndex >= RegionRowCount(place.region)) return;
  const PlaceRecord row = RegionRow(place.region, placeIndex);
  place.placeIndex = placeIndex;
  // The place now comes from the region's list, so an earlier world atlas choice no longer matches
  // the name in the box.
  place.worldPlace = kNoSelection;
  place.placeName = row.name;
  ShowCoordinates(row, place);
  place.zone = ZoneText(row.zone, row.west != 0);
}

void ChooseWorldPlace(PlaceEntry& place, const WorldAtlas& atlas, int worldPlace) {
  if (worldPlace < 0 || static_cast<std::size_t>(worldPlace) >= atlas.places.size()) return;
  const PlaceRecord record = WorldPlaceRecord(atlas, atlas.places[worldPlace], 0);
  place.region = record.region;
  place.placeName = record.name;
  // A world place whose name is also in the region's list selects that row as well, so placeIndex
  // and worldPlace can both be set.
  place.placeIndex = RegionRowNamed(record.region, record.name).value_or(kNoSelection);
  place.worldPlace = worldPlace;
  ShowCoordinates(record, place);
}

std::optional<long long> ReadInteger(const std::string& text, long long low, long long high) {
  std::string_view s = Trimmed(text);
  // std::from_chars accepts a leading "-" but no "+", so the plus is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty() || !(s.front() == '-' || (s.front() >= '0' && s.front() <= '9'))) return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The error code catches numbers too large for long long; the end test catches leftovers, as in
  // "12a" or "12.5".
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::optional<float> ReadZone(const std::string& text, bool west) {
  std::string s(Trimmed(text));
  const bool hasSign = !s.empty() && (s[0] == '+' || s[0] == '-');
  const bool negative = hasSign && s[0] == '-';
  // With the leading sign gone, a second one is rejected by the loop below as a foreign character.
  if (hasSign) s.erase(0, 1);
  // Only digits and one decimal point: no second sign, exponent, "inf" or "nan".
  int points = 0;
  bool digits = false;
  for (char& c : s) {
    // The comma is replaced in the local copy, since std::from_chars knows only the point,
    // whatever the locale.
    if (c == ',') c = '.';
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      digits = true;
    } else {
      return std::nullopt;
    }
  }
  // Rejects an empty field, a lone sign or point, and text such as "1.2.3".
  if (!digits || points > 1) return std::nullopt;
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  if (negative) value = -value;
  // An unsigned value cannot be negative, so it needs only the upper limit.
  if (hasSign ? (value < -12 || value > 14) : (value > 13)) return std::nullopt;
  // Whether a sign was typed is passed on because the value alone does not tell: for a western
  // place "5" means -5, but "+5" stays 5.
  return static_cast<float>(SignEnteredZone(value, hasSign, west));
}

// Each field is tested on its own, so the day's limit does not depend on the month. The year is a
// positive number; the era is a separate list.
std::optional<EntryError> CheckDate(const MomentEntry& m) {
  if (auto e = RangeError(m.day, 1, 31, EntryField::kDay, "День")) return e;
  if (auto e = RangeError(m.month, 1, 12, EntryField::kMonth, "Месяц")) return e;
  return RangeError(m.year, 1, 9999, EntryField::kYear, "Год");
}

std::optional<EntryError> CheckTime(const MomentEntry& m) {
  if (auto e = RangeError(m.hour, 0, 23, EntryField::kHour, "Час")) return e;
  if (auto e = RangeError(m.minute, 0, 59, EntryField::kMinute, "Минуты")) return e;
  return RangeError(m.second, 0, 59, EntryField::kSecond, "Секунды");
}

// Degrees stop one short of the pole and of the 180th meridian, so the largest entries are 89°59'
// and 179°59'.
std::optional<EntryError> CheckPlace(const PlaceEntry& p) {
  if (auto e = RangeError(p.latDeg, 0, 89, EntryField::kLatDeg, "Широта, градусы")) return e;
  if (auto e = RangeError(p.latMin, 0, 59, EntryField::kLatMin, "Широта, минуты")) return e;
  if (auto e = RangeError(p.lonDeg, 0, 179, EntryField::kLonDeg, "Долгота, градусы")) return e;
  if (auto e = RangeError(p.lonMin, 0, 59, EntryField::kLonMin, "Долгота, минуты")) return e;
  // The hemisphere only signs a magnitude; whether the text is a zone does not depend on it.
  if (!ReadZone(p.zone, false)) {
    // These limits are written out by hand and must be changed together with those in ReadZone.
    return EntryError{EntryField::kZone, "Зона: допустимо от 0 до 13 или со знаком от -12 до +14"};
  }
  return std::nullopt;
}

void EntryToMoment(const MomentEntry& e, MomentRecord& m) {
  m.day = static_cast<int32_t>(ReadInteger(e.day, 1, 31).value_or(m.day));
  m.month = static_cast<int32_t>(ReadInteger(e.month, 1, 12).value_or(m.month));
  m.year = static_cast<int32_t>(ReadInteger(e.year, 1, 9999).value_or(m.year));
  m.bc = FlagFromList(e.era, m.bc);
  m.hour = static_cast<int32_t>(ReadInteger(e.hour, 0, 23).value_or(m.hour));
  m.minute = static_cast<int32_t>(ReadInteger(e.minute, 0, 59).value_or(m.minute));
  m.second = static_cast<int32_t>(ReadInteger(e.second, 0, 59).value_or(m.second));
  m.dst = FlagFromList(e.dst, m.dst);
  m.lmt = FlagFromList(e.lmt, m.lmt);
}

void EntryToPlace(const PlaceEntry& e, PlaceRecord& place, std::string& placeName) {
  if (e.region >= 0 && e.region < RegionCount()) {
    // A valid choice in the form wins; otherwise the record's region stays if it is valid, and
    // only then is the default taken.
    place.region = e.region;
  } else if (place.region < 0 || place.region >= RegionCount()) {
    place.region = kRestOfTheWorldRegion;
  }
  placeName = e.placeName;
  // The ranges end at 179 or lower, so the narrowing to eight bits loses nothing.
  place.latDeg = static_cast<uint8_t>(ReadInteger(e.latDeg, 0, 89).value_or(place.latDeg));
  place.latMin = static_cast<uint8_t>(ReadInteger(e.latMin, 0, 59).value_or(place.latMin));
  place.south = static_cast<uint8_t>(FlagFromList(e.northSouth, place.south));
  place.lonDeg = static_cast<uint8_t>(ReadInteger(e.lonDeg, 0, 179).value_or(place.lonDeg));
  place.lonMin = static_cast<uint8_t>(ReadInteger(e.lonMin, 0, 59).value_or(place.lonMin));
  place.west = static_cast<uint8_t>(FlagFromList(e.eastWest, place.west));
  // The hemisphere must be written before this line, since it signs the zone: "5" with "W" newly
  // chosen gives -5, but with the old eastern flag it would give 5.
  place.zone = ReadZone(e.zone, place.west != 0).value_or(place.zone);
}

}  // namespace tarkon
