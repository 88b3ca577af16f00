// A computed chart for the tests of whole documents: Moscow, 10.05.1985
// 08:00, a woman of socionic type 4, Lahiri, the transit in 2024 with a
// forecast window of 30 days. Its transit falls in a mahadasha whose
// antardashas are interpreted, and among its yogas is Mooka (37), whose
// formula writes "not" as "^".
#pragma once

#include "chart/chart_record.h"
#include "document/chart_pipeline.h"

namespace tarkon {

inline CTKDoc Moscow1985Chart() {
  CTKDoc doc;
  doc.natalPlace = {0, "", 55, 45, 37, 37, 0, 0, 3};
  doc.natalMoment.year = 1985;
  doc.natalMoment.month = 5;
  doc.natalMoment.day = 10;
  doc.natalMoment.hour = 8;
  doc.transitPlace = doc.natalPlace;
  doc.transitMoment = doc.natalMoment;
  doc.transitMoment.year = 2024;
  doc.transitInterval = 30;
  doc.ayanamsaKind = 1;
  doc.sex = 2;
  doc.socionicType = 4;
  ComputeChart(doc);
  return doc;
}

}  // namespace tarkon
