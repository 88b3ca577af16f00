#include "cli/chart_source.h"

#include "cli/auto_zone_option.h"
#include "cli/option_numbers.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/chart_file_io.h"
#include "document/chart_pipeline.h"
#include "document/clock.h"
#include "document/new_chart.h"
#include "document/solar_return.h"
#include "document/transit_commands.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {
namespace {

// The year of --solar-return, 1..9999 (BC with --transit-bc).
std::optional<long> SolarReturnYear(const ChartSource& source) {
  if (!source.solarReturn) return std::nullopt;
  const std::optional<long> year = ReadWholeNumber(*source.solarReturn);
  if (!year || *year < 1 || *year > 9999) {
    throw UsageError("--solar-return: expected a year from 1 to 9999 (BC with --transit-bc), got " +
                     QuotedForMessage(*source.solarReturn));
  }
  return year;
}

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

void AddChartSourceOptions(std::vector<Option>& table, ChartSource& into) {
  AddBirthOptions(table, into.birth);
  table.insert(table.end(), {
                                NonEmptyValue("--file", into.file, "the chart file name"),
                                Flag("--transit-now", into.transitNow),
                                Option{.name = "--solar-return", .value = &into.solarReturn, .missing = "the year"},
                            });
}

CTKDoc ChartFromSource(const ChartSource& source, SettingsStore& settings) {
  const std::optional<long> solarReturnYear = SolarReturnYear(source);
  if (source.transitNow && solarReturnYear) throw UsageError("--transit-now and --solar-return exclude each other");

  if (source.file) {
    // A chart file holds the whole entered chart; options beside it would
    // silently change it, so they are refused. The zones may be taken from
    // the clock history of the chart's places.
    BirthOptions others = source.birth;
    others.natalMoment.autoZone = others.transitMoment.autoZone = false;
    if (others != BirthOptions{}) {
      throw UsageError(
          "--file: birth and transit options cannot be combined with a chart file (--auto-zone and "
          "--transit-auto-zone can)");
    }
    CTKDoc doc;
    std::string error;
    if (!LoadChartFile(*source.file, doc, settings, error)) throw UsageError(error);
    if (source.birth.natalMoment.autoZone) {
      ApplyAutoZoneToChartPlace("--", doc.placeName, doc.natalMoment, doc.natalPlace);
    }
    if (source.birth.transitMoment.autoZone) {
      ApplyAutoZoneToChartPlace("--transit-", doc.transitPlaceName, doc.transitMoment, doc.transitPlace);
    }
    if (source.birth.natalMoment.autoZone || source.birth.transitMoment.autoZone) ComputeChart(doc);
    ApplyTransitCommand(doc, settings, source.transitNow, solarReturnYear, false);
    return doc;
  }

  CTKDoc doc = ChartFromBirthOptions(source.birth, NewChartFields(LoadAppSettings(settings), SystemClock()));
  ComputeChart(doc);
  ApplyTransitCommand(doc, settings, source.transitNow, solarReturnYear, source.birth.transitMoment.bc);
  return doc;
}

bool TakesNextChartNumber(const ChartSource& source) { return !source.file && !source.birth.number; }

}  // namespace tarkon
