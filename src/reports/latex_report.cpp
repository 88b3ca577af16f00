// The full LaTeX report: its preamble, title and section titles come from
// the template file "ac-tex.txt" of the interpretation library; between them
// stand the passport, the tables and pictures of the chart and every
// interpretation section.
#include "reports/latex_report.h"

#include <string>

#include "jyotish/astro_socionics_report.h"
#include "jyotish/chart_passport.h"
#include "jyotish/panchanga_report.h"
#include "jyotish/yoga_report.h"
#include "jyotish/yogini_report.h"
#include "reports/latex_name_title.h"
#include "reports/latex_picture_titles.h"
#include "reports/natal_texts.h"
#include "reports/period_texts.h"
#include "reports/slow_transit_texts.h"

namespace tarkon {
namespace {

// A template piece, raw LaTeX by design: the reader's plain style passes it
// through with only its paragraph processing.
std::string Template(const InterpretationLibrary& library, int entry) {
  return ReadInterpretation(library, "INT\\ac-tex.txt", entry, OutputStyle::Plain);
}

}  // namespace

std::string BuildLatexReport(const CTKDoc& doc, const InterpretationLibrary& library) {
  constexpr OutputStyle kKind = OutputStyle::LatexSubsection;
  std::string out = Template(library, 1);
  out += LatexNameTitle(doc);
  out += Template(library, 2);
  out += FormatChartPassport(doc, kKind);
  out += Template(library, 3);
  out += Template(library, 15);

  out += BuildLatexPlanetTable(doc);
  out += BuildLatexPictures(doc, LatexMainPictures(), /*withCaptions=*/true);
  out += BuildLatexVargaTable(doc);
  out += BuildLatexAshtakavargaTable(doc);
  out += Template(library, 18) + PanchangaReport(doc, kKind);

  out += Template(library, 4);
  out += Template(library, 5) + BuildLagnaMoonSunText(doc, kKind, library);
  out += Template(library, 6) + BuildPlanetsText(doc, kKind, library);
  out += Template(library, 17) + BuildUpagrahasText(doc, kKind, library);
  out += Template(library, 7) + BuildHousesText(doc, kKind, library);
  out += Template(library, 8) + YogaReport(doc, kKind, library);
  out += Template(library, 9) + BuildPeriodText(doc, kKind, library);
  out += Template(library, 19) + YoginiReport(doc, kKind);
  out += Template(library, 11) + BuildSlowTransitText(doc, kKind, library);
  out += Template(library, 12) + SocionicsReport(doc, kKind, library);
  out += Template(library, 16) + BuildLatexPictures(doc, LatexFurtherPictures(), /*withCaptions=*/false);
  out += Template(library, 13);
  return out;
}

}  // namespace tarkon
