/*
 * Answers a place-name query from the world atlas: the arguments become checked options, the
 * search gives matches as indices into the atlas, and each match is written as a text line or a
 * JSON object. Text lines are joined in Windows-1251 and converted once at the end, while JSON
 * names are converted one by one as they are written. The report is complete before printing
 * starts, so a usage error leaves stdout empty. The clock matters only to the text form, which
 * tells today's rule.
 */
#include "cli/places_command.h"

#include <cstdio>
#include <optional>

#include "chart/world_atlas_search.h"
#include "chart/world_place.h"
#include "chart/zone_at_instant.h"
#include "cli/option_numbers.h"
#include "cli/option_parser.h"
#include "cli/output_file.h"
#include "cli/usage_error.h"
#include "cli/world_place_options.h"
#include "text/cp1251.h"
#include "text/format.h"
#include "text/json_writer.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

constexpr long kDefaultLimit = 10;
constexpr long kMaxLimit = 1000;
// Names are counted here, so two words typed without quotes get a message of their own.
constexpr std::size_t kMaxOperands = 64;

struct PlacesOptions {
  std::string query;  // Windows-1251
  long limit = kDefaultLimit;
  bool json = false;
  std::optional<std::string> country, state;  // UTF-8 as given
};

PlacesOptions ParseOptions(const std::vector<std::string>& args) {
  PlacesOptions o;
  // Held as text until the options are read, so that an absent --limit keeps the default and a
  // given one is checked against its range below.
  std::optional<std::string> limit;
  std::vector<std::string> operands;
  ReadOptions(args, CommandLine{"places",
                                {
                                    Value("--limit", limit),
                                    Value("--country", o.country),
                                    Value("--state", o.state),
                                    Flag("--json", o.json),
                                },
                                &operands,
                                kMaxOperands});
  if (operands.empty()) throw UsageError("places: the name to look for is missing (tarkon-cli places NAME)");
  // New York typed without quotes arrives as two operands, and the message shows both so that the
  // user sees where the name was split.
  if (operands.size() > 1) {
    throw UsageError("places: one name to look for, in quotes if it has spaces (got " + QuotedForMessage(operands[0]) +
                     " and " + QuotedForMessage(operands[1]) + ")");
  }
  if (limit) o.limit = ParseIntegerOption("--limit", *limit, 1, kMaxLimit);
  // Folds the name to the encoding the atlas is searched in and refuses one with nothing to search
  // for, so the query is never blank.
  o.query = WorldPlaceNameOption("places", operands.front());
  return o;
}

// What the clocks of the place keep today.
std::string TodaysRule(const WorldAtlas& atlas, const WorldPlace& place, const Clock& clock) {
  const ClockAtInstant now = ReadClockAt(TimeZoneOf(atlas, place), clock.Now());
  // A zone that cannot be read costs the place only its rule: the line is still written, with this
  // phrase at its end. The phrase joins Windows-1251 text, so the literals here must be in that
  // encoding too.
  if (now.error != ZoneLookupError::kNone) return "нет в базе поясов";
  return DescribeClockRule(now.rule);
}

std::string TextLine(const WorldAtlas& atlas, const WorldPlace& place, const Clock& clock) {
  return place.name + " | " + StateOf(atlas, place).name + " | " + CountryOf(atlas, place).name + " | " +
         Format("%.4f | %.4f", place.latitude, place.longitude) + " | " + TimeZoneOf(atlas, place) + " | " +
         TodaysRule(atlas, place, clock) + "\n";
}

// Writes one complete object, so the caller must have opened the array around it. The names pass
// through Cp1251ToUtf8; the country code and time zone are written as they stand.
void JsonPlace(JsonWriter& json, const WorldAtlas& atlas, const WorldPlace& place) {
  const WorldState& state = StateOf(atlas, place);
  const WorldCountry& country = CountryOf(atlas, place);
  json.BeginObject();
  json.Key("name").String(Cp1251ToUtf8(place.name));
  json.Key("state").String(Cp1251ToUtf8(state.name));
  json.Key("country").String(Cp1251ToUtf8(country.name));
  json.Key("countryCode").String(country.code);
  json.Key("latitude").Real(place.latitude);
  json.Key("longitude").Real(place.longitude);
  json.Key("timeZone").String(TimeZoneOf(atlas, place));
  json.Key("population").Int(place.population);
  json.Key("latinName").String(Cp1251ToUtf8(place.latinName));
  json.Key("latinState").String(Cp1251ToUtf8(state.latinName));
  json.Key("latinCountry").String(Cp1251ToUtf8(country.latinName));
  json.EndObject();
}

}  // namespace

std::string PlacesReport(const std::vector<std::string>& args, const WorldAtlas& atlas, const Clock& clock) {
  const PlacesOptions o = ParseOptions(args);
  const WorldPlaceFilter filter = WorldPlaceFilterOptions(atlas, o.country, o.state);
  const std::vector<WorldPlaceMatch> matches =
      SearchWorldAtlas(atlas, o.query, filter, static_cast<std::size_t>(o.limit));
  // With no match this form still gives an array, an empty one, while the text form gives an empty
  // report. Neither counts as an error.
  if (o.json) {
    JsonWriter json;
    json.BeginArray();
    for (const WorldPlaceMatch& m : matches) JsonPlace(json, atlas, atlas.places[m.place]);
    json.EndArray();
    return json.Text() + "\n";
  }
  std::string out;  // Windows-1251 until the end
  for (const WorldPlaceMatch& m : matches) out += TextLine(atlas, atlas.places[m.place], clock);
  return Cp1251ToUtf8(out);
}

int RunPlacesCommand(const std::vector<std::string>& args) {
  const SystemClock clock;
  // A UsageError is not caught here: it passes to the caller before anything has been written.
  const std::string report = PlacesReport(args, SharedWorldAtlas(), clock);
  if (!WriteStdout(report)) {
    std::fprintf(stderr, "tarkon-cli: the output could not be written\n");
    return kExitOutputFailed;
  }
  return kExitDone;
}

std::string PlacesCommandHelp() {
  return "  places NAME [--country C] [--state S] [--limit N] [--json]\n"
         "      The places of the world atlas (the GeoNames gazetteer, 24,361 places of at least 15,000\n"
         "      people) whose Russian, Latin or former name is or begins with NAME: whole names first,\n"
         "      then by population; one a line with state, country, latitude and longitude (degrees,\n"
         "      south and west negative), IANA time zone and today's rule, or with --json an array of\n"
         "      objects. --country (Russian or Latin name, or ISO code) and --state (first-level\n"
         "      region, Russian or Latin) narrow the search; --limit 1..1000 (10).\n";
}

}  // namespace tarkon
