#include "cli/chart_source.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "chart/chart_file.h"
#include "cli/birth_options.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/clock.h"
#include "document/new_chart.h"
#include "document/solar_return.h"
#include "document/transit_commands.h"
#include "text/format.h"

namespace tarkon {
namespace {

// The transit commands of the command line, on a computed chart: the present
// moment at the main place, or the solar return of a year at the transit place.
void ApplyTransitCommand(CTKDoc& doc, const SettingsStore& settings, bool transitNow,
                         std::optional<long> solarReturnYear, bool bc) {
  AstroContext ctx;
  if (transitNow) {
    CurrentTransit(doc, LoadAppSettings(settings), SystemClock(), ctx);
  } else if (solarReturnYear) {
    doc.transitMoment.year = static_cast<int32_t>(*solarReturnYear);
    doc.transitMoment.bc = bc ? 1 : 0;
    SetSolarReturnTransit(doc, ctx);
    // Near the ends of the calendar the return may fall in the year beyond
    // 9999 AD or 9999 BC, which a chart cannot hold (its file would not open).
    const MomentRecord& t = doc.transitMoment;
    if (t.year < 1 || t.year > 9999) {
      throw UsageError("--solar-return: the return of " + std::to_string(*solarReturnYear) + (bc ? " BC" : "") +
                       " falls on " + Format("%02d.%02d.%d%s", t.day, t.month, t.year, t.bc != 0 ? " BC" : "") +
                       ", outside the years 1 to 9999 (BC with --transit-bc) a chart can hold");
    }
    ComputeTransit(doc, ctx);
  }
}

}  // namespace

CTKDoc ChartFromCommandLine(const std::vector<std::string>& args, SettingsStore& settings, bool advanceCounter,
                            std::vector<std::string>& rest) {
  std::vector<std::string> others;
  std::string file;
  bool transitNow = false;
  std::optional<long> solarReturnYear;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--file") {
      if (i + 1 >= args.size() || args[i + 1].empty()) throw UsageError("--file: the chart file name is missing");
      file = args[++i];
    } else if (args[i] == "--transit-now") {
      transitNow = true;
    } else if (args[i] == "--solar-return") {
      if (i + 1 >= args.size()) throw UsageError("--solar-return: the year is missing");
      char* end = nullptr;
      const long year = std::strtol(args[i + 1].c_str(), &end, 10);
      if (args[i + 1].empty() || *end != '\0' || year < 1 || year > 9999) {
        throw UsageError("--solar-return: expected a year from 1 to 9999 (BC with --transit-bc), got \"" + args[i + 1] +
                         "\"");
      }
      solarReturnYear = year;
      ++i;
    } else {
      others.push_back(args[i]);
    }
  }
  if (transitNow && solarReturnYear) throw UsageError("--transit-now and --solar-return exclude each other");
  const bool transitBc = std::find(others.begin(), others.end(), "--transit-bc") != others.end();

  if (!file.empty()) {
    // A chart file holds the whole entered chart; options beside it would
    // silently change it, so they are refused.
    std::vector<std::string> unused;
    ChartFromOptions(others, DefaultAppSettings(), StoppedClock(0), unused);
    if (unused.size() != others.size()) {
      throw UsageError("--file: birth and transit options cannot be combined with a chart file");
    }
    CTKDoc doc;
    std::string error;
    if (!LoadChartFile(file, doc, settings, error)) throw UsageError(error);
    rest = others;
    ApplyTransitCommand(doc, settings, transitNow, solarReturnYear, false);
    return doc;
  }

  CTKDoc doc = ChartFromOptions(others, LoadAppSettings(settings), SystemClock(), rest);
  const bool numbered = std::find(others.begin(), others.end(), "--number") != others.end();
  if (advanceCounter && !numbered) doc.chartNumber = NextChartNumber(settings);
  ComputeChart(doc);
  ApplyTransitCommand(doc, settings, transitNow, solarReturnYear, transitBc);
  return doc;
}

}  // namespace tarkon
