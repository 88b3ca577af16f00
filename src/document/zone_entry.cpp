/*
 * Turns a form's place, date and time into the zone, DST and LMT choices that its clock history
 * gives. ReadEntryZoneHistory comes first and fills an EntryZoneReading, which the other functions
 * work from. When NeedsClockChangeChoice is true, the question and answers are put into words for
 * the user, and the side picked goes to ApplyEntryZone, which writes into the form.
 */
#include "document/zone_entry.h"

#include "chart/atlas.h"
#include "chart/place_time_zone.h"
#include "chart/world_atlas.h"
#include "text/format.h"

namespace tarkon {
namespace {

const char kTypedByHand[] =
    "Зона по базе: выберите место из списка атласа; для места, введённого вручную, "
    "история часовых поясов неизвестна";

// The time-zone region of the form's place, or the error of the place box.
std::optional<EntryError> TimeZoneOfEntry(const PlaceEntry& place, std::string& timeZone) {
  // The sources are tried in a fixed order: world place, region row, then a search by name and
  // coordinates. A worldPlace index past the end of the atlas is not an error here but falls
  // through to the next source.
  if (place.worldPlace >= 0) {
    const WorldAtlas& atlas = SharedWorldAtlas();
    if (static_cast<std::size_t>(place.worldPlace) < atlas.places.size()) {
      timeZone = TimeZoneOf(atlas, atlas.places[place.worldPlace]);
      return std::nullopt;
    }
  }
  if (place.placeIndex >= 0 && place.placeIndex < RegionRowCount(place.region)) {
    timeZone = RegionRowTimeZone(place.region, place.placeIndex);
  } else {
    PlaceRecord record;
    std::string name;
    // The search needs a record and a name rather than form text, so the entry is converted into
    // locals and the form stays as it is.
    EntryToPlace(place, record, name);
    const std::optional<PlaceTimeZone> found = FindPlaceTimeZone(name, record);
    if (!found) return EntryError{EntryField::kPlaceName, kTypedByHand};
    timeZone = found->timeZone;
  }
  // Covers the region row and the search result; a world atlas place has already returned above,
  // with its region untested.
  if (timeZone.empty()) {
    return EntryError{EntryField::kPlaceName,
                      "Зона по базе: у точки атласа \"" + place.placeName + "\" нет часового пояса"};
  }
  return std::nullopt;
}

std::string Offset(const ClockRule& rule) {
  return FormatUtOffset(rule.utOffsetHours) + " (" + rule.abbreviation + ")";
}

}  // namespace

std::optional<EntryError> ReadEntryZoneHistory(const PlaceEntry& place, const MomentEntry& moment,
                                               EntryZoneReading& reading) {
  // Date and time are checked before the place is looked up, so a bad date is reported even when
  // the place is unknown too.
  if (auto e = CheckDate(moment)) return e;
  if (auto e = CheckTime(moment)) return e;
  std::string timeZone;
  if (auto e = TimeZoneOfEntry(place, timeZone)) return e;
  MomentRecord civil;
  EntryToMoment(moment, civil);
  const ZoneHistory history = LookUpZoneHistory(timeZone, civil);
  // Each lookup failure is tied to the form field it concerns: a missing region to the place name,
  // an unknown region or absent database to the zone.
  switch (history.error) {
    case ZoneLookupError::kNone: break;
    case ZoneLookupError::kNoTimeZone:
      return EntryError{EntryField::kPlaceName,
                        "Зона по базе: у точки атласа \"" + place.placeName + "\" нет часового пояса"};
    case ZoneLookupError::kUnknownTimeZone:
      return EntryError{EntryField::kZone,
                        "Зона по базе: в базе часовых поясов нет пояса " + history.timeZone + " (обновите tzdata)"};
    case ZoneLookupError::kNoDatabase:
      return EntryError{EntryField::kZone,
                        "Зона по базе: база часовых поясов не установлена (пакет tzdata, /usr/share/zoneinfo)"};
  }
  // Assigned only on success, so after an error the caller's reading is as it was. The civil
  // moment is kept with the history because the question and the final description both quote it.
  reading = EntryZoneReading{history, civil};
  return std::nullopt;
}

bool NeedsClockChangeChoice(const EntryZoneReading& reading) {
  return reading.history.reading != ClockReading::kUnique;
}

std::string ClockChangeQuestion(const EntryZoneReading& r) {
  const MomentRecord& m = r.civil;
  const std::string when = Format("%02d:%02d:%02d %02d.%02d.%d%s", m.hour, m.minute, m.second, m.day, m.month, m.year,
                                  m.bc != 0 ? " BC" : "");
  const std::string head = r.history.timeZone + ": " + when;
  if (r.history.reading == ClockReading::kSkipped) {
    return head + " на часах не было: часы перевели с " + Offset(r.history.rule) + " на " + Offset(r.history.after) +
           ". По какому времени считать?";
  }
  // Every reading other than kSkipped ends up here, kUnique included, so the question makes sense
  // only after NeedsClockChangeChoice has returned true.
  return head + " было на часах дважды: сначала " + Offset(r.history.rule) + ", затем " + Offset(r.history.after) +
         ". Какое из двух взять?";
}

// The label depends on both the kind of change and the side: a skipped time with kAfter gives
// "После перевода: ", a repeated time with the other side gives "Первый раз: ". The offset comes
// from RuleTaken for that same side.
std::string ClockChangeAnswer(const EntryZoneReading& r, ClockChangeSide side) {
  const bool skipped = r.history.reading == ClockReading::kSkipped;
  const bool after = side == ClockChangeSide::kAfter;
  const char* label =
      skipped ? (after ? "После перевода: " : "До перевода: ") : (after ? "Второй раз: " : "Первый раз: ");
  return label + Offset(RuleTaken(r.history, side));
}

std::string ApplyEntryZone(const EntryZoneReading& reading, ClockChangeSide side, PlaceEntry& place,
                           MomentEntry& moment) {
  const ZoneChoices& choices = ChoicesTaken(reading.history, side);
  // With LMT chosen the zone text is left alone, while DST and LMT below are written in either
  // case.
  if (!choices.lmt) place.zone = ZoneText(choices.zone, place.eastWest == 1);
  moment.dst = choices.dst ? 1 : 0;
  moment.lmt = choices.lmt ? 1 : 0;
  return DescribeZoneHistory(reading.history, reading.civil, side);
}

}  // namespace tarkon
