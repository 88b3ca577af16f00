/*
 * Maps each report name to a function that builds its text from a chart record and the
 * interpretation library. The rows hold captureless lambdas, which convert to plain function
 * pointers, so builders with different parameters share one signature; those that need no library
 * leave that argument unnamed, and several are given the window's style. The lookup by name walks
 * the same table that is handed out as a whole, so a new row reaches both without further changes.
 * The table is constant and nothing here keeps state between calls.
 */
#include "catalog/report_table.h"

#include "jyotish/ashtakavarga_report.h"
#include "jyotish/astro_socionics_report.h"
#include "jyotish/basic_report.h"
#include "jyotish/compatibility_report.h"
#include "jyotish/panchanga_report.h"
#include "jyotish/shadbala_report.h"
#include "jyotish/special_points_report.h"
#include "jyotish/transit_report.h"
#include "jyotish/vimshottari_report.h"
#include "jyotish/yoga_report.h"
#include "jyotish/yogini_report.h"
#include "reports/html_report.h"
#include "reports/latex_report.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"

namespace tarkon {

namespace {

// The text window shows plain reports with their headings in capitals.
constexpr OutputStyle kWindowStyle = OutputStyle::PlainCaps;

// clang-format off
constexpr Report kReports[] = {
    {"periods",         [](const CTKDoc& d, const InterpretationLibrary&) { return PeriodReport(d); }},
    {"ashtakavarga",    [](const CTKDoc& d, const InterpretationLibrary&) { return AshtakavargaReport(d); }},
    {"strength",        [](const CTKDoc& d, const InterpretationLibrary&) { return StrengthReport(d); }},
    {"special-points",  [](const CTKDoc& d, const InterpretationLibrary&) { return SpecialPointsReport(d); }},
    {"yogas",           [](const CTKDoc& d, const InterpretationLibrary& l) { return YogaReport(d, kWindowStyle, l); }},
    {"basic",           [](const CTKDoc& d, const InterpretationLibrary&) { return BasicInformationReport(d); }},
    {"transit",         [](const CTKDoc& d, const InterpretationLibrary& l) { return CurrentTransitReport(d, l); }},
    {"compatibility",   [](const CTKDoc& d, const InterpretationLibrary&) { return CompatibilityReport(d); }},
    {"socionics",       [](const CTKDoc& d, const InterpretationLibrary& l) { return SocionicsReport(d, kWindowStyle, l); }},
    {"astro-socionics", [](const CTKDoc& d, const InterpretationLibrary&) { return AstroSocionicsReport(d); }},
    {"panchanga",       [](const CTKDoc& d, const InterpretationLibrary&) { return PanchangaReport(d, kWindowStyle); }},
    {"yogini",          [](const CTKDoc& d, const InterpretationLibrary&) { return YoginiReport(d, kWindowStyle); }},
    {"lagna-moon-sun",  [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLagnaMoonSunText(d, kWindowStyle, l); }},
    {"planets",         [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildPlanetsText(d, kWindowStyle, l); }},
    {"houses",          [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildHousesText(d, kWindowStyle, l); }},
    {"upagrahas",       [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildUpagrahasText(d, kWindowStyle, l); }},
    {"period-texts",    [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildPeriodText(d, kWindowStyle, l); }},
    {"slow-transits",   [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildSlowTransitText(d, kWindowStyle, l); }},
    {"html",            [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildHtmlReport(d, l); }},
    {"html-chart",      [](const CTKDoc& d, const InterpretationLibrary&) { return BuildHtmlChartPage(d); }},
    {"latex",           [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLatexReport(d, l); }},
    {"latex-short",     [](const CTKDoc& d, const InterpretationLibrary& l) { return BuildLatexShortReport(d, l); }},
};
// clang-format on

}  // namespace

// The span views the constant array itself and copies nothing, so it, and pointers to its rows,
// stay valid for the whole run of the program.
std::span<const Report> Reports() { return kReports; }

// A linear search with an exact, case-sensitive match of the whole name: "html" finds its own row
// and not "html-chart", while "HTML" finds none. If two rows shared a name, the earlier one would
// win.
const Report* FindReport(std::string_view name) {
  // The loop variable has to be a reference: with a copy, the address returned below would point
  // to a local that is gone after the return.
  for (const auto& r : Reports()) {
    // The comparison goes by the length of the view, so `name` may be a slice of a longer string
    // without a terminating zero.
    if (name == r.name) return &r;
  }
  // An empty name ends here too, since no row has one; the caller must test for null before using
  // `build`.
  return nullptr;
}

}  // namespace tarkon
