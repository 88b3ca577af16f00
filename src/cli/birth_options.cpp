#include "cli/birth_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "astro/time_zone.h"
#include "chart/atlas.h"
#include "chart/zone_history.h"
#include "cli/usage_error.h"
#include "document/new_chart.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {
namespace {

// Option values as given, before they are checked against each other.
struct MomentOptions {
  std::optional<std::string> date, time;
  bool bc = false, dst = false, lmt = false;
  bool autoZone = false;  // zone, DST and LMT from the clock history of the atlas place
};

struct PlaceOptions {
  std::optional<std::string> lat, lon, zone, place, region, atlas;
};

struct ParsedOptions {
  MomentOptions natalMoment, transitMoment;
  PlaceOptions natalPlace, transitPlace;
  std::optional<std::string> surname, given, sex, socionic, ayanamsa, yearKind, number, notes;
  std::optional<std::string> transitTitle, transitInterval;
};

}  // namespace

long ParseIntegerOption(const std::string& option, const std::string& text, long lo, long hi) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) {
    throw UsageError(
        Format("%s: expected a whole number from %ld to %ld, got \"%s\"", option.c_str(), lo, hi, text.c_str()));
  }
  return value;
}

namespace {

double ParseReal(const std::string& option, const std::string& text, double lo, double hi, const char* range) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) || value < lo || value > hi) {
    throw UsageError(Format("%s: expected a number %s, got \"%s\"", option.c_str(), range, text.c_str()));
  }
  return value;
}

std::string ToCp1251(const std::string& option, const std::string& text) {
  auto converted = Utf8ToCp1251(text);
  if (!converted) {
    throw UsageError(option + ": the text holds a character that Windows-1251 cannot hold");
  }
  return *converted;
}

// Splits text at `sep` into fields of digits; nothing when a field is empty,
// longer than its limit or holds anything but digits.
std::optional<std::vector<std::string>> DigitFields(const std::string& text, char sep,
                                                    const std::vector<size_t>& maxDigits) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(sep, start);
    fields.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  if (fields.size() > maxDigits.size()) return std::nullopt;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (fields[k].empty() || fields[k].size() > maxDigits[k]) return std::nullopt;
    for (char c : fields[k]) {
      if (c < '0' || c > '9') return std::nullopt;
    }
  }
  return fields;
}

}  // namespace

void ApplyDateOption(const std::string& option, const std::string& text, MomentRecord& m) {
  const auto f = DigitFields(text, '.', {2, 2, 4});
  if (!f || f->size() != 3) throw UsageError(option + ": expected a date DD.MM.YYYY, got \"" + text + "\"");
  m.day = static_cast<int32_t>(ParseIntegerOption(option + " (day)", (*f)[0], 1, 31));
  m.month = static_cast<int32_t>(ParseIntegerOption(option + " (month)", (*f)[1], 1, 12));
  m.year = static_cast<int32_t>(ParseIntegerOption(option + " (year)", (*f)[2], 1, 9999));
}

// HH:MM:SS, or HH:MM with the seconds 0.
void ApplyTimeOption(const std::string& option, const std::string& text, MomentRecord& m) {
  const auto f = DigitFields(text, ':', {2, 2, 2});
  if (!f || f->size() < 2) throw UsageError(option + ": expected a time HH:MM:SS, got \"" + text + "\"");
  m.hour = static_cast<int32_t>(ParseIntegerOption(option + " (hour)", (*f)[0], 0, 23));
  m.minute = static_cast<int32_t>(ParseIntegerOption(option + " (minute)", (*f)[1], 0, 59));
  m.second = f->size() == 3 ? static_cast<int32_t>(ParseIntegerOption(option + " (second)", (*f)[2], 0, 59)) : 0;
}

namespace {

// "55n45" / "37e35": degrees, hemisphere letter, minutes.
void ApplyCoordinate(const std::string& option, const std::string& text, bool latitude, PlaceRecord& place) {
  const char* letters = latitude ? "nNsS" : "eEwW";
  const size_t at = text.find_first_of(letters);
  const char* form =
      latitude ? "DDnMM or DDsMM (degrees 0..89, minutes 0..59)" : "DDDeMM or DDDwMM (degrees 0..179, minutes 0..59)";
  if (at == std::string::npos || at == 0 || at + 1 >= text.size()) {
    throw UsageError(option + ": expected " + form + ", got \"" + text + "\"");
  }
  const long deg = ParseIntegerOption(option + " (degrees)", text.substr(0, at), 0, latitude ? 89 : 179);
  const long min = ParseIntegerOption(option + " (minutes)", text.substr(at + 1), 0, 59);
  const bool negative = text[at] == 's' || text[at] == 'S' || text[at] == 'w' || text[at] == 'W';
  if (latitude) {
    place.latDeg = static_cast<uint8_t>(deg);
    place.latMin = static_cast<uint8_t>(min);
    place.south = negative ? 1 : 0;
  } else {
    place.lonDeg = static_cast<uint8_t>(deg);
    place.lonMin = static_cast<uint8_t>(min);
    place.west = negative ? 1 : 0;
  }
}

// A zone typed as a magnitude 0..13 is signed by the place's hemisphere; a
// zone typed with an explicit sign is taken as signed, −12..+14.
float ParseZone(const std::string& option, const std::string& text, bool west) {
  const bool hasSign = !text.empty() && (text[0] == '+' || text[0] == '-');
  const double value = hasSign ? ParseReal(option, text, -12, 14, "from -12 to +14 (signed) or 0 to 13")
                               : ParseReal(option, text, 0, 13, "from 0 to 13 (or signed, -12 to +14)");
  return static_cast<float>(SignEnteredZone(value, hasSign, west));
}

}  // namespace

AtlasRowRef FindAtlasRow(const std::string& option, const std::string& utf8Name, std::optional<int> region) {
  const std::string name = ToCp1251(option, utf8Name);
  std::vector<AtlasRowRef> found;
  std::string regions;
  for (int r = 0; r < RegionCount(); ++r) {
    if (region && r != *region) continue;
    for (int k = 0; k < RegionRowCount(r); ++k) {
      if (RegionRow(r, k).name != name) continue;
      regions += Format("%s%d (%s)", regions.empty() ? "" : ", ", r, Cp1251ToUtf8(RegionName(r)).c_str());
      found.push_back({r, k});
      break;
    }
  }
  if (found.empty()) {
    throw UsageError(option + ": no place \"" + utf8Name + "\" in the atlas" +
                     (region ? Format(" region %d", *region) : std::string()));
  }
  if (found.size() > 1) {
    throw UsageError(option + ": \"" + utf8Name + "\" is in several regions, choose one with --region: " + regions);
  }
  return found.front();
}

namespace {

// The record's choices as the options that give them: "--zone -5 --dst".
std::string ChoicesAsOptions(const std::string& prefix, const ZoneChoices& c) {
  if (c.lmt) return prefix + "lmt";
  return prefix + "zone " + Format("%+g", static_cast<double>(c.zone)) + (c.dst ? " " + prefix + "dst" : "");
}

// Zone, DST and LMT of an atlas place from its clock history at the
// moment's date and time. A clock time the clocks skipped or showed twice
// has two answers: the user gives the zone, told both.
void ApplyAutoZone(const std::string& prefix, std::optional<AtlasRowRef> row, const MomentOptions& mo,
                   const PlaceOptions& po, MomentRecord& m, PlaceRecord& place) {
  const std::string option = prefix + "auto-zone";
  if (po.zone || mo.dst || mo.lmt) {
    throw UsageError(option + ": cannot be combined with " + prefix + "zone, " + prefix + "dst or " + prefix +
                     "lmt (it sets them from the time-zone database)");
  }
  if (!row) {
    throw UsageError(option + ": needs a place of the atlas (" + prefix +
                     "atlas NAME, or a main place from the atlas)");
  }
  const ZoneHistory h = LookUpAtlasZoneHistory(row->region, row->row, m);
  const std::string name = Cp1251ToUtf8(RegionRow(row->region, row->row).name);
  switch (h.error) {
    case ZoneLookupError::kNone: break;
    case ZoneLookupError::kNoTimeZone:
      throw UsageError(option + ": the atlas place \"" + name + "\" has no time-zone region");
    case ZoneLookupError::kUnknownTimeZone:
      throw UsageError(option + ": the time-zone database has no region " + h.timeZone + " (update tzdata)");
    case ZoneLookupError::kNoDatabase:
      throw UsageError(option + ": the time-zone database is not installed (tzdata, /usr/share/zoneinfo)");
  }
  const std::string when =
      Format("%02d:%02d:%02d on %02d.%02d.%d%s", m.hour, m.minute, m.second, m.day, m.month, m.year, m.bc ? " BC" : "");
  const std::string before = FormatUtOffset(h.rule.utOffsetHours) + " (" + h.rule.abbreviation + ")";
  const std::string after = FormatUtOffset(h.after.utOffsetHours) + " (" + h.after.abbreviation + ")";
  if (h.reading == ClockReading::kSkipped) {
    throw UsageError(option + ": " + when + " did not exist in " + h.timeZone + ", the clocks went from " + before +
                     " to " + after + "; give the zone yourself: " + ChoicesAsOptions(prefix, h.choices) +
                     " (before the change) or " + ChoicesAsOptions(prefix, h.afterChoices) + " (after it)");
  }
  if (h.reading == ClockReading::kRepeated) {
    throw UsageError(option + ": " + when + " was shown twice in " + h.timeZone + ", at " + before + " and then at " +
                     after + "; give the zone yourself: " + ChoicesAsOptions(prefix, h.choices) + " (the first) or " +
                     ChoicesAsOptions(prefix, h.afterChoices) + " (the second)");
  }
  // Before standard time only the mean-time choice changes; the zone stays
  // the place's, right again should LMT be switched off.
  if (!h.choices.lmt) place.zone = h.choices.zone;
  m.dst = h.choices.dst ? 1 : 0;
  m.lmt = h.choices.lmt ? 1 : 0;
}

// The atlas row of a region whose name is the place's name, as the entry
// dialogs find the row of a place.
std::optional<AtlasRowRef> RowNamed(int region, const std::string& name) {
  for (int row = 0; row < RegionRowCount(region); ++row) {
    if (RegionRow(region, row).name == name) return AtlasRowRef{region, row};
  }
  return std::nullopt;
}

// The place options applied to `place`; the atlas row of the place, if it
// is one: the row named by the atlas option, or the main place's own row
// when no coordinates replace it.
std::optional<AtlasRowRef> ApplyPlace(const std::string& prefix, const PlaceOptions& o, bool lmt, PlaceRecord& place,
                                      std::string& placeName) {
  std::optional<AtlasRowRef> atlasRow;
  if (o.atlas) {
    // The atlas row gives the place; the options beside it override its values.
    // -1: in whichever region holds the name.
    const int region = o.region ? static_cast<int>(ParseIntegerOption(prefix + "region", *o.region, 0, 9)) : -1;
    atlasRow = FindAtlasRow(prefix + "atlas", *o.atlas, region < 0 ? std::nullopt : std::optional<int>(region));
    place = RegionRow(atlasRow->region, atlasRow->row);
    placeName = place.name;
    place.name.clear();
  }
  if ((o.lat || o.lon) && !o.zone && !lmt && !o.atlas) {
    throw UsageError(prefix + "lat/" + prefix + "lon: a place given by coordinates needs " + prefix + "zone or " +
                     prefix + "lmt");
  }
  if (o.lat) ApplyCoordinate(prefix + "lat", *o.lat, true, place);
  if (o.lon) ApplyCoordinate(prefix + "lon", *o.lon, false, place);
  // Coordinates of their own leave the main place behind: its name would
  // label another place's chart.
  if ((o.lat || o.lon) && !o.atlas) placeName.clear();
  if (o.zone) place.zone = ParseZone(prefix + "zone", *o.zone, place.west != 0);
  if (o.region) place.region = static_cast<int32_t>(ParseIntegerOption(prefix + "region", *o.region, 0, 9));
  if (o.place) placeName = ToCp1251(prefix + "place", *o.place);
  if (!atlasRow && !o.lat && !o.lon && !o.zone) atlasRow = RowNamed(place.region, placeName);
  return atlasRow;
}

void ApplyMoment(const std::string& prefix, const MomentOptions& o, MomentRecord& m) {
  if (o.date) ApplyDateOption(prefix + "date", *o.date, m);
  if (o.time) ApplyTimeOption(prefix + "time", *o.time, m);
}

bool TakeFlag(const std::string& arg, const std::string& name, bool& flag) {
  if (arg != name) return false;
  flag = true;
  return true;
}

}  // namespace

namespace {

// Sorts the options into their fields; those it does not know go to `rest`.
ParsedOptions ParseChartOptions(const std::vector<std::string>& args, std::vector<std::string>& rest) {
  ParsedOptions o;
  // Options that take a value, and where the value goes.
  struct ValueOption {
    const char* name;
    std::optional<std::string> ParsedOptions::*field;
    std::optional<std::string> MomentOptions::*momentField;
    std::optional<std::string> PlaceOptions::*placeField;
    bool transit;
  };
  // clang-format off
  static const ValueOption kValueOptions[] = {
      {"--surname", &ParsedOptions::surname, nullptr, nullptr, false},
      {"--given", &ParsedOptions::given, nullptr, nullptr, false},
      {"--sex", &ParsedOptions::sex, nullptr, nullptr, false},
      {"--socionic", &ParsedOptions::socionic, nullptr, nullptr, false},
      {"--ayanamsa", &ParsedOptions::ayanamsa, nullptr, nullptr, false},
      {"--year-kind", &ParsedOptions::yearKind, nullptr, nullptr, false},
      {"--number", &ParsedOptions::number, nullptr, nullptr, false},
      {"--notes", &ParsedOptions::notes, nullptr, nullptr, false},
      {"--transit-title", &ParsedOptions::transitTitle, nullptr, nullptr, true},
      {"--transit-interval", &ParsedOptions::transitInterval, nullptr, nullptr, true},
      {"--date", nullptr, &MomentOptions::date, nullptr, false},
      {"--time", nullptr, &MomentOptions::time, nullptr, false},
      {"--transit-date", nullptr, &MomentOptions::date, nullptr, true},
      {"--transit-time", nullptr, &MomentOptions::time, nullptr, true},
      {"--lat", nullptr, nullptr, &PlaceOptions::lat, false},
      {"--lon", nullptr, nullptr, &PlaceOptions::lon, false},
      {"--zone", nullptr, nullptr, &PlaceOptions::zone, false},
      {"--place", nullptr, nullptr, &PlaceOptions::place, false},
      {"--region", nullptr, nullptr, &PlaceOptions::region, false},
      {"--atlas", nullptr, nullptr, &PlaceOptions::atlas, false},
      {"--transit-atlas", nullptr, nullptr, &PlaceOptions::atlas, true},
      {"--transit-lat", nullptr, nullptr, &PlaceOptions::lat, true},
      {"--transit-lon", nullptr, nullptr, &PlaceOptions::lon, true},
      {"--transit-zone", nullptr, nullptr, &PlaceOptions::zone, true},
      {"--transit-place", nullptr, nullptr, &PlaceOptions::place, true},
      {"--transit-region", nullptr, nullptr, &PlaceOptions::region, true},
  };
  // clang-format on

  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (TakeFlag(arg, "--bc", o.natalMoment.bc) || TakeFlag(arg, "--dst", o.natalMoment.dst) ||
        TakeFlag(arg, "--lmt", o.natalMoment.lmt) || TakeFlag(arg, "--transit-bc", o.transitMoment.bc) ||
        TakeFlag(arg, "--transit-dst", o.transitMoment.dst) || TakeFlag(arg, "--transit-lmt", o.transitMoment.lmt) ||
        TakeFlag(arg, "--auto-zone", o.natalMoment.autoZone) ||
        TakeFlag(arg, "--transit-auto-zone", o.transitMoment.autoZone)) {
      continue;
    }
    const ValueOption* match = nullptr;
    for (const auto& v : kValueOptions) {
      if (arg == v.name) match = &v;
    }
    if (!match) {
      rest.push_back(arg);
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError(arg + ": a value is missing");
    const std::string& value = args[++i];
    if (match->field) o.*(match->field) = value;
    if (match->momentField) (match->transit ? o.transitMoment : o.natalMoment).*(match->momentField) = value;
    if (match->placeField) (match->transit ? o.transitPlace : o.natalPlace).*(match->placeField) = value;
  }

  return o;
}

// The birth fields as given, over those of a new chart.
void ApplyNatalOptions(const ParsedOptions& o, CTKDoc& doc) {
  MomentRecord& natal = doc.natalMoment;
  // Natal fields as given.
  if (o.natalMoment.bc) natal.bc = 1;
  if (o.natalMoment.dst) natal.dst = 1;
  if (o.natalMoment.lmt) natal.lmt = 1;
  if (o.natalPlace.lat || o.natalPlace.lon || o.natalPlace.zone || o.natalPlace.atlas) {
    // A place of its own: its summer-time and mean-time choices are its own too.
    natal.dst = o.natalMoment.dst ? 1 : 0;
    natal.lmt = o.natalMoment.lmt ? 1 : 0;
  }
  if (o.natalMoment.date) natal.bc = o.natalMoment.bc ? 1 : 0;
  ApplyMoment("--", o.natalMoment, natal);
  const std::optional<AtlasRowRef> natalRow =
      ApplyPlace("--", o.natalPlace, natal.lmt != 0, doc.natalPlace, doc.placeName);
  if (o.natalMoment.autoZone) ApplyAutoZone("--", natalRow, o.natalMoment, o.natalPlace, natal, doc.natalPlace);
  if (o.surname) doc.surname = ToCp1251("--surname", *o.surname);
  if (o.given) doc.givenName = ToCp1251("--given", *o.given);
  if (o.notes) {
    doc.notes = ToCp1251("--notes", *o.notes);
    if (doc.notes.size() > kMaxTypedNotesLength) {
      throw UsageError(Format("--notes: at most %zu characters", kMaxTypedNotesLength));
    }
  }
  if (o.sex) doc.sex = static_cast<int32_t>(ParseIntegerOption("--sex", *o.sex, 0, 2));
  if (o.socionic) doc.socionicType = static_cast<int32_t>(ParseIntegerOption("--socionic", *o.socionic, 0, 16));
  if (o.ayanamsa) doc.ayanamsaKind = static_cast<int32_t>(ParseIntegerOption("--ayanamsa", *o.ayanamsa, 0, 10));
  if (o.yearKind) doc.yearKind = static_cast<int32_t>(ParseIntegerOption("--year-kind", *o.yearKind, 0, 2));
  if (o.number) doc.chartNumber = static_cast<int32_t>(ParseIntegerOption("--number", *o.number, 0, 1000000000));
}

// The transit fields: the natal moment and place, then what is given.
void ApplyTransitOptions(const ParsedOptions& o, CTKDoc& doc) {
  const MomentRecord& natal = doc.natalMoment;
  // The transit starts as the natal moment and place, as in a new chart;
  // a transit place of its own brings its own summer-time and mean-time
  // choices, and a transit date its own era.
  doc.transitMoment = natal;
  doc.transitPlace = doc.natalPlace;
  doc.transitPlaceName = doc.placeName;
  MomentRecord& transit = doc.transitMoment;
  if (o.transitPlace.lat || o.transitPlace.lon || o.transitPlace.zone || o.transitPlace.atlas || o.transitMoment.lmt) {
    transit.dst = o.transitMoment.dst ? 1 : 0;
    transit.lmt = o.transitMoment.lmt ? 1 : 0;
  } else {
    if (o.transitMoment.dst) transit.dst = 1;
  }
  if (o.transitMoment.date)
    transit.bc = o.transitMoment.bc ? 1 : 0;
  else if (o.transitMoment.bc)
    transit.bc = 1;
  ApplyMoment("--transit-", o.transitMoment, transit);
  const std::optional<AtlasRowRef> transitRow =
      ApplyPlace("--transit-", o.transitPlace, transit.lmt != 0, doc.transitPlace, doc.transitPlaceName);
  if (o.transitMoment.autoZone) {
    ApplyAutoZone("--transit-", transitRow, o.transitMoment, o.transitPlace, transit, doc.transitPlace);
  }
  if (o.transitTitle) doc.transitTitle = ToCp1251("--transit-title", *o.transitTitle);
  if (o.transitInterval) {
    doc.transitInterval = ParseReal("--transit-interval", *o.transitInterval, 0, 10000000, "from 0 to 10000000");
  }
}

}  // namespace

CTKDoc ChartFromOptions(const std::vector<std::string>& args, const AppSettings& defaults, const Clock& clock,
                        std::vector<std::string>& rest) {
  const ParsedOptions o = ParseChartOptions(args, rest);
  CTKDoc doc = NewChartFields(defaults, clock);
  ApplyNatalOptions(o, doc);
  ApplyTransitOptions(o, doc);
  return doc;
}

std::string BirthOptionsHelp() {
  return "Birth options:\n"
         "  --surname TEXT --given TEXT   the two name lines\n"
         "  --date DD.MM.YYYY [--bc]      civil date (year 1..9999, BC with --bc)\n"
         "  --time HH:MM:SS               clock time\n"
         "  --zone H [--dst] | --lmt      zone as typed: 0..13 (west of Greenwich for a western place)\n"
         "                                or signed -12..+14; --dst adds summer time; --lmt local mean time\n"
         "  --lat DDnMM|DDsMM --lon DDDeMM|DDDwMM   coordinates (need --zone or --lmt)\n"
         "  --place NAME --region 0..9    place name and atlas region\n"
         "  --atlas NAME [--region N]     the place, coordinates and zone of an atlas row\n"
         "  --auto-zone                   zone, DST and LMT of the atlas place (or the main place when it\n"
         "                                is an atlas row) at the date and time, from its time-zone\n"
         "                                history (tzdata); not with --zone, --dst, --lmt\n"
         "  --sex 0..2 --socionic 0..16 --ayanamsa 0..10 --year-kind 0..2 --number 0..1000000000\n"
         "  --notes TEXT\n"
         "Transit options: the same with the prefix --transit- (date, time, zone, dst, lmt, bc, lat,\n"
         "  lon, place, region, atlas, auto-zone), plus --transit-title TEXT and\n"
         "  --transit-interval DAYS (0..10000000).\n"
         "  Without them the transit is the natal moment and place.\n";
}

}  // namespace tarkon
