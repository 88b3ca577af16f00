// The forms of the values the birth, transit and zone options take: texts,
// dates, clock times, coordinates and zones. Each reads the
// text of one option and throws UsageError naming `option` and what it
// accepts, the text quoted.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"

namespace tarkon {

// A UTF-8 argument as the Windows-1251 text of the record. Bytes that are
// not UTF-8 at all (a Windows-1251 text, say) and a character the code page
// lacks are refused, each with its own message.
std::string TextOption(const std::string& option, const std::string& utf8);

// DD.MM.YYYY into day, month and year (year 1..9999).
void ApplyDateOption(const std::string& option, const std::string& text, MomentRecord& moment);
// HH:MM:SS, or HH:MM with the seconds 0, into the clock time.
void ApplyTimeOption(const std::string& option, const std::string& text, MomentRecord& moment);

// "55n45" (degrees 0..89) or "37e35" (0..179): degrees, hemisphere letter,
// minutes 0..59, into the latitude or longitude of `place`.
void ApplyCoordinateOption(const std::string& option, const std::string& text, bool latitude, PlaceRecord& place);

// A zone typed as a magnitude 0..13 is signed by the place's hemisphere
// (west of Greenwich for a western place); one typed with a sign is taken as
// signed, -12..+14. Returns the signed zone.
float ParseZoneOption(const std::string& option, const std::string& text, bool west);

}  // namespace tarkon
