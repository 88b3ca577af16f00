// Where a command's chart comes from: a ".ast" file given with --file, or the
// birth and transit options (every field not given as a new chart has it),
// and the transit commands applied to it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "cli/birth_options.h"
#include "cli/option_parser.h"
#include "document/settings_store.h"

namespace tarkon {

struct ChartSource {
  BirthOptions birth;
  std::optional<std::string> file;         // --file F.ast
  bool transitNow = false;                 // --transit-now
  std::optional<std::string> solarReturn;  // --solar-return YEAR
};

// The rows of the birth and transit options and of --file, --transit-now
// and --solar-return, appended to `table`, each storing into `into`.
void AddChartSourceOptions(std::vector<Option>& table, ChartSource& into);

// The computed chart of the command line. `--file F.ast` loads and computes
// that chart (its loader's message is bad input; birth and transit options
// beside it are refused); otherwise the options give it.
CTKDoc ChartFromSource(const ChartSource& source, SettingsStore& settings);

// Whether the new command numbers the chart with the next chart number: a
// chart made from options without --number (a chart file keeps its own).
bool TakesNextChartNumber(const ChartSource& source);

}  // namespace tarkon
