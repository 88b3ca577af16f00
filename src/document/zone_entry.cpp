#include "document/zone_entry.h"

#include "chart/atlas.h"
#include "chart/zone_history.h"

namespace tarkon {

std::optional<EntryError> FillZoneFromHistory(PlaceEntry& place, MomentEntry& moment, std::string& ruleLine) {
  if (auto e = CheckDate(moment)) return e;
  if (auto e = CheckTime(moment)) return e;
  // Only an atlas row has a clock history; a place typed by hand is unknown.
  if (place.placeIndex < 0 || place.placeIndex >= RegionRowCount(place.region)) {
    return EntryError{EntryField::kPlaceName,
                      "Зона по базе: выберите место из списка атласа; для места, введённого вручную, "
                      "история часовых поясов неизвестна"};
  }
  MomentRecord civil;
  EntryToMoment(moment, civil);
  const ZoneHistory history = LookUpAtlasZoneHistory(place.region, place.placeIndex, civil);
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
  const ZoneChoices& choices = history.choices;
  if (!choices.lmt) place.zone = ZoneText(choices.zone, place.eastWest == 1);
  moment.dst = choices.dst ? 1 : 0;
  moment.lmt = choices.lmt ? 1 : 0;
  ruleLine = DescribeZoneHistory(history, civil);
  return std::nullopt;
}

}  // namespace tarkon
