// The birth and transit options of the command line (and the columns of a
// batch table), turned into the entered fields of a chart record. Every field
// not given takes the value a new chart would have: the present moment, the
// main place, the default options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "cli/option_parser.h"
#include "document/app_settings.h"
#include "document/clock.h"

namespace tarkon {

// The options of a moment and of a place as given (UTF-8), before they are
// checked against each other.
struct MomentOptions {
  std::optional<std::string> date, time;
  bool bc = false, dst = false, lmt = false;
  bool autoZone = false;  // zone, DST and LMT from the clock history of the atlas place
  bool operator==(const MomentOptions&) const = default;
};

struct PlaceOptions {
  std::optional<std::string> lat, lon, zone, place, region, atlas;
  std::optional<std::string> country, state;  // narrow a world atlas name
  bool operator==(const PlaceOptions&) const = default;
};

struct BirthOptions {
  MomentOptions natalMoment, transitMoment;
  PlaceOptions natalPlace, transitPlace;
  std::optional<std::string> surname, given, sex, socionic, ayanamsa, yearKind, number, notes;
  std::optional<std::string> transitTitle, transitInterval;
  bool operator==(const BirthOptions&) const = default;
};

// The rows of the birth and transit options, appended to `table`, each
// storing into `into`.
void AddBirthOptions(std::vector<Option>& table, BirthOptions& into);

// The options applied to a new chart (NewChartFields: the present moment at
// the main place), whose fields stand for every option not given. Throws
// UsageError naming the option and its allowed range.
CTKDoc ChartFromBirthOptions(const BirthOptions& options, CTKDoc newChart);
// The same applied to `doc`, which holds a new chart's fields: a chart built
// in place, without moving the record.
void ApplyBirthOptions(const BirthOptions& options, CTKDoc& doc);

// Help of the birth and transit options.
std::string BirthOptionsHelp();

}  // namespace tarkon
