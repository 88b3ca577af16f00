// The HTML report: the document frame and section titles come from the
// template file "ac-html.txt" of the interpretation library, so its look is
// edited there; between them stand the passport, fourteen divisional charts,
// the birth panchanga and the natal, yoga, period (Vimshottari and Yogini),
// transit and socionic sections.
#include "reports/html_report.h"

#include <string>

#include "jyotish/astro_socionics_report.h"
#include "jyotish/chart_passport.h"
#include "jyotish/panchanga_report.h"
#include "jyotish/yoga_report.h"
#include "jyotish/yogini_report.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"

namespace tarkon {
namespace {

// D-1, D-9, D-3, D-7, D-10, D-12, D-16, D-20, D-24, D-27, D-30, D-40, D-45, D-60.
constexpr int kReportCharts[] = {1, 9, 3, 7, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20};

constexpr const char* kGap = "\r\n<p><br>\r\n<p><br>";

// A template piece, raw HTML by design: the reader's plain style passes it
// through with only its paragraph processing.
std::string Template(const InterpretationLibrary& library, int entry) {
  return ReadInterpretation(library, "INT\\ac-html.txt", entry, OutputStyle::Plain);
}

}  // namespace

std::string BuildHtmlReport(const CTKDoc& doc, const InterpretationLibrary& library) {
  constexpr OutputStyle kKind = OutputStyle::HtmlH3;
  std::string out = Template(library, 1);
  out += FormatChartPassport(doc, kKind);
  out += Template(library, 3);
  out += Template(library, 4);

  out += "\r\n\r\n<center>";
  out += kGap;
  for (int placement : kReportCharts) {
    out += BuildHtmlChartTable(doc, placement, HtmlChartLook::Report);
    out += kGap;
  }
  out += "\r\n</center>";

  out += Template(library, 13) + PanchangaReport(doc, kKind);
  out += Template(library, 5) + BuildLagnaMoonSunText(doc, kKind, library);
  out += Template(library, 6) + BuildPlanetsText(doc, kKind, library);
  out += Template(library, 7) + BuildHousesText(doc, kKind, library);
  out += Template(library, 8) + YogaReport(doc, kKind, library);
  out += Template(library, 9) + BuildPeriodText(doc, kKind, library);
  out += Template(library, 14) + YoginiReport(doc, kKind);
  out += Template(library, 11) + BuildSlowTransitText(doc, kKind, library);
  out += Template(library, 12) + SocionicsReport(doc, kKind, library);
  out += Template(library, 2);
  return out;
}

}  // namespace tarkon
