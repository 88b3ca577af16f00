#include "cli/chart_source.h"

#include <algorithm>
#include <ctime>

#include "chart/app_settings.h"
#include "chart/chart_document.h"
#include "chart/chart_file.h"
#include "chart/chart_pipeline.h"
#include "cli/birth_options.h"
#include "cli/usage_error.h"

namespace tarkon {

CTKDoc ChartFromCommandLine(const std::vector<std::string>& args, SettingsStore& settings, bool advanceCounter,
                            std::vector<std::string>& rest) {
  std::vector<std::string> others;
  std::string file;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--file") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError("--file: the chart file name is missing");
      file = args[++i];
    } else {
      others.push_back(args[i]);
    }
  }

  if (!file.empty()) {
    // A chart file holds the whole entered chart; options beside it would
    // silently change it, so they are refused.
    std::vector<std::string> unused;
    ChartFromOptions(others, DefaultAppSettings(), 0, unused);
    if (unused.size() != others.size()) {
      throw UsageError("--file: birth and transit options cannot be combined with a chart file");
    }
    CTKDoc doc;
    std::string error;
    if (!LoadChartFile(file, doc, settings, error)) throw UsageError(error);
    rest = others;
    return doc;
  }

  CTKDoc doc = ChartFromOptions(others, LoadAppSettings(settings), std::time(nullptr), rest);
  const bool numbered = std::find(others.begin(), others.end(), "--number") != others.end();
  if (advanceCounter && !numbered) doc.chartNumber = NextChartNumber(settings);
  ComputeChart(doc);
  return doc;
}

}  // namespace tarkon
