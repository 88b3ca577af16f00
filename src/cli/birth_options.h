// The birth and transit options of the command line, turned into the entered
// fields of a chart record. Every field not given takes the value a new chart
// would have: the present moment, the main place, the default options.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "chart/chart_record.h"

namespace tarkon {

// What a new chart starts from (the settings' values).
struct NewChartDefaults {
  PlaceRecord mainPlace;       // signed zone
  std::string mainPlaceName;   // Windows-1251
  int dst = 0;
  int lmt = 0;
  int bc = 0;
  int ayanamsaKind = 1;
  int yearKind = 1;
  int zoom = 6;               // the views' zoom step
};

// The built-in defaults: Vladivostok 43°08′N 131°54′E, zone 10, Lahiri, 360-day year.
NewChartDefaults BuiltInNewChartDefaults();

// The options after the command name (UTF-8 arguments). `now` is the clock's
// reading, used for every date or time not given. Throws UsageError naming the
// option and its allowed range. Options it does not know are returned in
// `rest` in order, for the command to handle.
CTKDoc ChartFromOptions(const std::vector<std::string>& args, const NewChartDefaults& defaults, std::time_t now,
                        std::vector<std::string>& rest);

// One-line help of the birth and transit options.
std::string BirthOptionsHelp();

}  // namespace tarkon
