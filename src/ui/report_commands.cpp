/*
 * Links commands to reports in two steps: kReportCommands turns a command id into a report name,
 * and FindReport turns that name into an entry of the report table. CommandReport does this lookup
 * and the other two functions rest on it, so all three agree on which ids are reports.
 */
#include "ui/report_commands.h"

#include <algorithm>
#include <iterator>

#include "catalog/report_table.h"
#include "ui/command_table.h"

namespace tarkon {
namespace {

// The report each command shows, by its name in the one report table.
struct ReportCommand {
  int id;
  // The key handed to FindReport, so it has to be spelled as in the report table.
  const char* report;
};

// clang-format off
constexpr ReportCommand kReportCommands[] = {
    {kCmdBasicInfo,        "basic"},
    {kCmdStrength,         "strength"},
    {kCmdPeriods,          "periods"},
    {kCmdYoginiPeriods,    "yogini"},
    {kCmdPanchanga,        "panchanga"},
    {kCmdAshtakavarga,     "ashtakavarga"},
    {kCmdSpecialPoints,    "special-points"},
    {kCmdAstroSocionics,   "astro-socionics"},
    {kCmdLagnaMoonSun,     "lagna-moon-sun"},
    {kCmdPlanetTexts,      "planets"},
    {kCmdHouseTexts,       "houses"},
    {kCmdYogaTexts,        "yogas"},
    {kCmdPeriodTexts,      "period-texts"},
    {kCmdSlowTransits,     "slow-transits"},
    {kCmdUpagrahaTexts,    "upagrahas"},
    {kCmdSocionics,        "socionics"},
    {kCmdTransitReport,    "transit"},
    {kCmdCompatibility,    "compatibility"},
    {kCmdHtmlReport,       "html"},
    {kCmdHtmlChart,        "html-chart"},
    {kCmdLatexReport,      "latex"},
    {kCmdLatexShortReport, "latex-short"},
};
// clang-format on

}  // namespace

const Report* CommandReport(int id) {
  const auto it = std::find_if(std::begin(kReportCommands), std::end(kReportCommands),
                               [id](const ReportCommand& r) { return r.id == id; });
  // An id without a row stops here with null and never reaches FindReport.
  return it == std::end(kReportCommands) ? nullptr : FindReport(it->report);
}

bool IsReportCommand(int id) { return CommandReport(id) != nullptr; }

std::string BuildCommandReport(int id, const CTKDoc& doc, const InterpretationLibrary& library) {
  const Report* report = CommandReport(id);
  // The null test lets callers pass the id of a command that shows no report; they get an empty
  // string.
  return report ? report->build(doc, library) : std::string();
}

}  // namespace tarkon
