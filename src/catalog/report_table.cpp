#include "catalog/report_table.h"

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

namespace tarkon {

const std::vector<Report>& Reports() {
  // clang-format off
  static const std::vector<Report> reports = {
      {"periods", [](const CTKDoc& d, const InterpretationLibrary&) { return PeriodReport(d); }},
      {"ashtakavarga", [](const CTKDoc& d, const InterpretationLibrary&) { return AshtakavargaReport(d); }},
      {"strength", [](const CTKDoc& d, const InterpretationLibrary&) { return StrengthReport(d); }},
      {"special-points", [](const CTKDoc& d, const InterpretationLibrary&) { return SpecialPointsReport(d); }},
      {"yogas",
       [](const CTKDoc& d, const InterpretationLibrary& lib) { return YogaReport(d, OutputStyle::PlainCaps, lib); }},
      {"basic", [](const CTKDoc& d, const InterpretationLibrary&) { return BasicInformationReport(d); }},
      {"transit", [](const CTKDoc& d, const InterpretationLibrary& lib) { return CurrentTransitReport(d, lib); }},
      {"compatibility", [](const CTKDoc& d, const InterpretationLibrary&) { return CompatibilityReport(d); }},
      {"socionics",
       [](const CTKDoc& d, const InterpretationLibrary& lib) { return SocionicsReport(d, OutputStyle::PlainCaps, lib); }},
      {"astro-socionics", [](const CTKDoc& d, const InterpretationLibrary&) { return AstroSocionicsReport(d); }},
      {"lagna-moon-sun",
       [](const CTKDoc& d, const InterpretationLibrary& lib) {
         return BuildLagnaMoonSunText(d, OutputStyle::PlainCaps, lib);
       }},
      {"planets",
       [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildPlanetsText(d, OutputStyle::PlainCaps, lib); }},
      {"houses",
       [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildHousesText(d, OutputStyle::PlainCaps, lib); }},
      {"upagrahas",
       [](const CTKDoc& d, const InterpretationLibrary& lib) {
         return BuildUpagrahasText(d, OutputStyle::PlainCaps, lib);
       }},
      {"period-texts",
       [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildPeriodText(d, OutputStyle::PlainCaps, lib); }},
      {"slow-transits",
       [](const CTKDoc& d, const InterpretationLibrary& lib) {
         return BuildSlowTransitText(d, OutputStyle::PlainCaps, lib);
       }},
      {"html", [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildHtmlReport(d, lib); }},
      {"html-chart", [](const CTKDoc& d, const InterpretationLibrary&) { return BuildHtmlChartPage(d); }},
      {"latex", [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildLatexReport(d, lib); }},
      {"latex-short", [](const CTKDoc& d, const InterpretationLibrary& lib) { return BuildLatexShortReport(d, lib); }},
  };
  // clang-format on
  return reports;
}

const Report* FindReport(const std::string& name) {
  for (const auto& r : Reports()) {
    if (name == r.name) return &r;
  }
  return nullptr;
}

}  // namespace tarkon
