#include "ui/report_commands.h"

#include <algorithm>
#include <iterator>

#include "jyotish/ashtakavarga_report.h"
#include "jyotish/astro_socionics_report.h"
#include "jyotish/basic_report.h"
#include "jyotish/compatibility_report.h"
#include "jyotish/shadbala_report.h"
#include "jyotish/special_points_report.h"
#include "jyotish/transit_report.h"
#include "jyotish/vimshottari_report.h"
#include "jyotish/yoga_report.h"
#include "reports/html_report.h"
#include "reports/latex_report.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"
#include "ui/command_table.h"

namespace tarkon {
namespace {

using Builder = std::string (*)(const CTKDoc&, const InterpretationLibrary&);

struct ReportCommand {
  int id;
  Builder build;
};

// The text window shows plain reports with their headings in capitals.
constexpr OutputStyle kWindowStyle = OutputStyle::PlainCaps;

// clang-format off
constexpr ReportCommand kReportCommands[] = {
    {kCmdBasicInfo, [](const CTKDoc& d, const InterpretationLibrary&) { return BasicInformationReport(d); }},
    {kCmdStrength, [](const CTKDoc& d, const InterpretationLibrary&) { return StrengthReport(d); }},
    {kCmdPeriods, [](const CTKDoc& d, const InterpretationLibrary&) { return PeriodReport(d); }},
    {kCmdAshtakavarga, [](const CTKDoc& d, const InterpretationLibrary&) { return AshtakavargaReport(d); }},
    {kCmdSpecialPoints, [](const CTKDoc& d, const InterpretationLibrary&) { return SpecialPointsReport(d); }},
    {kCmdAstroSocionics, [](const CTKDoc& d, const InterpretationLibrary&) { return AstroSocionicsReport(d); }},
    {kCmdLagnaMoonSun,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLagnaMoonSunText(d, kWindowStyle, l); }},
    {kCmdPlanetTexts,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildPlanetsText(d, kWindowStyle, l); }},
    {kCmdHouseTexts,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildHousesText(d, kWindowStyle, l); }},
    {kCmdYogaTexts, [](const CTKDoc& d, const InterpretationLibrary& l) { return YogaReport(d, kWindowStyle, l); }},
    {kCmdPeriodTexts,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildPeriodText(d, kWindowStyle, l); }},
    {kCmdSlowTransits,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildSlowTransitText(d, kWindowStyle, l); }},
    {kCmdUpagrahaTexts,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildUpagrahasText(d, kWindowStyle, l); }},
    {kCmdSocionics,
     [](const CTKDoc& d, const InterpretationLibrary& l) { return SocionicsReport(d, kWindowStyle, l); }},
    {kCmdTransitReport, [](const CTKDoc& d, const InterpretationLibrary& l) { return CurrentTransitReport(d, l); }},
    {kCmdCompatibility, [](const CTKDoc& d, const InterpretationLibrary&) { return CompatibilityReport(d); }},
    {kCmdHtmlReport, [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildHtmlReport(d, l); }},
    {kCmdHtmlChart, [](const CTKDoc& d, const InterpretationLibrary&) { return BuildHtmlChartPage(d); }},
    {kCmdLatexReport, [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLatexReport(d, l); }},
    {kCmdLatexShortReport, [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLatexShortReport(d, l); }},
};
// clang-format on

const ReportCommand* FindReportCommand(int id) {
  const auto it = std::find_if(std::begin(kReportCommands), std::end(kReportCommands),
                               [id](const ReportCommand& r) { return r.id == id; });
  return it == std::end(kReportCommands) ? nullptr : &*it;
}

}  // namespace

bool IsReportCommand(int id) { return FindReportCommand(id) != nullptr; }

std::string BuildCommandReport(int id, const CTKDoc& doc, const InterpretationLibrary& library) {
  const ReportCommand* command = FindReportCommand(id);
  return command ? command->build(doc, library) : std::string();
}

}  // namespace tarkon
