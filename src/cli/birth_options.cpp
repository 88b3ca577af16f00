#include "cli/birth_options.h"

#include "chart/place_name_text.h"
#include "chart/place_time_zone.h"
#include "chart/world_atlas.h"
#include "chart/world_place.h"
#include "cli/atlas_place_option.h"
#include "cli/auto_zone_option.h"
#include "cli/option_numbers.h"
#include "cli/option_values.h"
#include "cli/usage_error.h"
#include "document/new_chart.h"
#include "text/cp1251.h"
#include "text/format.h"

namespace tarkon {

void AddBirthOptions(std::vector<Option>& table, BirthOptions& o) {
  MomentOptions& nm = o.natalMoment;
  MomentOptions& tm = o.transitMoment;
  PlaceOptions& np = o.natalPlace;
  PlaceOptions& tp = o.transitPlace;
  // clang-format off
  table.insert(table.end(), {
      Value("--surname", o.surname),        Value("--given", o.given),
      Value("--sex", o.sex),                Value("--socionic", o.socionic),
      Value("--ayanamsa", o.ayanamsa),      Value("--year-kind", o.yearKind),
      Value("--number", o.number),          Value("--notes", o.notes),
      Value("--date", nm.date),             Value("--time", nm.time),
      Flag("--bc", nm.bc),                  Flag("--dst", nm.dst),
      Flag("--lmt", nm.lmt),                Flag("--auto-zone", nm.autoZone),
      Value("--lat", np.lat),               Value("--lon", np.lon),
      Value("--zone", np.zone),             Value("--place", np.place),
      Value("--region", np.region),         Value("--atlas", np.atlas),
      Value("--country", np.country),       Value("--state", np.state),
      Value("--transit-title", o.transitTitle), Value("--transit-interval", o.transitInterval),
      Value("--transit-date", tm.date),     Value("--transit-time", tm.time),
      Flag("--transit-bc", tm.bc),          Flag("--transit-dst", tm.dst),
      Flag("--transit-lmt", tm.lmt),        Flag("--transit-auto-zone", tm.autoZone),
      Value("--transit-lat", tp.lat),       Value("--transit-lon", tp.lon),
      Value("--transit-zone", tp.zone),     Value("--transit-place", tp.place),
      Value("--transit-region", tp.region), Value("--transit-atlas", tp.atlas),
      Value("--transit-country", tp.country), Value("--transit-state", tp.state),
  });
  // clang-format on
}

namespace {

// The place options applied to `place` (the moment's date and time already
// applied to `m`; `autoZone` when the zone is to come from the clock
// history). Returns the atlas place the atlas option named, if it did.
std::optional<AtlasPlace> ApplyPlace(const std::string& prefix, const PlaceOptions& o, const MomentRecord& m,
                                     bool autoZone, PlaceRecord& place, std::string& placeName) {
  std::optional<AtlasPlace> atlas;
  if (o.atlas) {
    atlas = FindAtlasPlace(prefix, AtlasPlaceQuery{*o.atlas, o.region, o.country, o.state});
    // A world place keeps no zone of its own: the standard zone its clocks
    // kept at the moment, as an atlas row gives its standard zone.
    if (atlas->world && !o.zone) atlas->place.zone = StandardZoneAt(prefix + "atlas", *atlas, m);
    place = atlas->place;
    placeName = atlas->name;
  } else if (o.country || o.state) {
    throw UsageError(prefix + (o.country ? "country" : "state") + ": narrows the name of " + prefix +
                     "atlas NAME, which is missing");
  }
  if ((o.lat || o.lon) && !o.zone && m.lmt == 0 && !o.atlas && !autoZone) {
    throw UsageError(prefix + "lat/" + prefix + "lon: a place given by coordinates needs " + prefix + "zone, " +
                     prefix + "lmt or " + prefix + "auto-zone");
  }
  if (o.lat) ApplyCoordinateOption(prefix + "lat", *o.lat, true, place);
  if (o.lon) ApplyCoordinateOption(prefix + "lon", *o.lon, false, place);
  // Coordinates of their own leave the main place behind: its name would
  // label another place's chart.
  if ((o.lat || o.lon) && !o.atlas) placeName.clear();
  if (o.zone) place.zone = ParseZoneOption(prefix + "zone", *o.zone, place.west != 0);
  if (o.region) place.region = static_cast<int32_t>(ParseIntegerOption(prefix + "region", *o.region, 0, 9));
  if (o.place) placeName = TextOption(prefix + "place", *o.place);
  return atlas;
}

// Where --auto-zone reads the clock history: the atlas place named, or the
// place the chart has otherwise when it is a place of either atlas: the main
// place or a place named with --place, found again by its name (and its
// coordinates, for a world place). Coordinates given with --place name a
// world place when they round to its own.
std::optional<ZoneSource> ZoneSourceOf(const std::optional<AtlasPlace>& atlas, const PlaceOptions& o,
                                       const PlaceRecord& place, const std::string& placeName) {
  if (atlas) return ZoneSource{atlas->timeZone, Cp1251ToUtf8(atlas->name)};
  if (o.zone) return std::nullopt;
  if (o.lat || o.lon) {
    if (!o.place || PlaceNameKey(placeName).empty()) return std::nullopt;
    const WorldAtlas& world = SharedWorldAtlas();
    const std::optional<int> found = FindWorldPlaceOfChart(world, placeName, place);
    if (!found) return std::nullopt;
    return ZoneSource{TimeZoneOf(world, world.places[*found]), Cp1251ToUtf8(placeName)};
  }
  const std::optional<PlaceTimeZone> zone = FindPlaceTimeZone(placeName, place);
  if (!zone) return std::nullopt;
  return ZoneSource{zone->timeZone, Cp1251ToUtf8(placeName)};
}

// What is not given keeps the value m came with: the current clock for the natal half, the natal
// moment for the transit.
void ApplyMoment(const std::string& prefix, const MomentOptions& o, MomentRecord& m) {
  if (o.date) ApplyDateOption(prefix + "date", *o.date, m);
  if (o.time) ApplyTimeOption(prefix + "time", *o.time, m);
}

// The names, the notes and the chart's options.
void ApplyChartFields(const BirthOptions& o, CTKDoc& doc) {
  if (o.surname) doc.surname = TextOption("--surname", *o.surname);
  if (o.given) doc.givenName = TextOption("--given", *o.given);
  if (o.notes) {
    doc.notes = TextOption("--notes", *o.notes);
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

// The birth fields as given, over those of a new chart.
void ApplyNatalOptions(const BirthOptions& o, CTKDoc& doc) {
  MomentRecord& natal = doc.natalMoment;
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
  const std::optional<AtlasPlace> atlas =
      ApplyPlace("--", o.natalPlace, natal, o.natalMoment.autoZone, doc.natalPlace, doc.placeName);
  if (o.natalMoment.autoZone) {
    ApplyAutoZone("--", ZoneSourceOf(atlas, o.natalPlace, doc.natalPlace, doc.placeName), o.natalMoment, o.natalPlace,
                  natal, doc.natalPlace);
  }
  ApplyChartFields(o, doc);
}

// The transit fields: the natal moment and place, then what is given.
void ApplyTransitOptions(const BirthOptions& o, CTKDoc& doc) {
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
  const std::optional<AtlasPlace> atlas = ApplyPlace("--transit-", o.transitPlace, transit, o.transitMoment.autoZone,
                                                     doc.transitPlace, doc.transitPlaceName);
  if (o.transitMoment.autoZone) {
    ApplyAutoZone("--transit-", ZoneSourceOf(atlas, o.transitPlace, doc.transitPlace, doc.transitPlaceName),
                  o.transitMoment, o.transitPlace, transit, doc.transitPlace);
  }
  if (o.transitTitle) doc.transitTitle = TextOption("--transit-title", *o.transitTitle);
  if (o.transitInterval) {
    doc.transitInterval =
        ParseDecimalOption("--transit-interval", *o.transitInterval, 0, 10000000, "from 0 to 10000000");
  }
}

}  // namespace

void ApplyBirthOptions(const BirthOptions& options, CTKDoc& doc) {
  ApplyNatalOptions(options, doc);
  ApplyTransitOptions(options, doc);
}

CTKDoc ChartFromBirthOptions(const BirthOptions& options, CTKDoc newChart) {
  CTKDoc doc = std::move(newChart);
  ApplyBirthOptions(options, doc);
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
         "  --atlas NAME [--region N]     a place of the built-in atlas (its coordinates and zone), or else\n"
         "    [--country C] [--state S]   of the world atlas (24,361 places; Russian, Latin or former names;\n"
         "                                its standard zone at the date): --country (name or ISO code) and\n"
         "                                --state (first-level region) pick one of several; see places\n"
         "  --auto-zone                   zone, DST and LMT of the atlas place (or of the main place, when\n"
         "                                it is an atlas place) at the date and time, from its time-zone\n"
         "                                history (tzdata); not with --zone, --dst, --lmt\n"
         "  --sex 0..2 --socionic 0..16 --ayanamsa 0..10 --year-kind 0..2 --number 0..1000000000\n"
         "  --notes TEXT\n"
         "Transit options: the same with the prefix --transit- (date, time, zone, dst, lmt, bc, lat,\n"
         "  lon, place, region, atlas, country, state, auto-zone), plus --transit-title TEXT and\n"
         "  --transit-interval DAYS (0..10000000).\n"
         "  Without them the transit is the natal moment and place.\n"
         "Numbers are digits with an optional sign, and a point and digits where a fraction is\n"
         "  allowed: --zone 5, --zone +1, --zone -3.5; no spaces or exponents.\n";
}

}  // namespace tarkon
