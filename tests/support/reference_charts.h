// The reference chart records of tests/reference/charts.json, the entered
// fields that produce each of them and the chart computed from those.
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "chart/chart_record.h"
#include "support/chart_fixture.h"

namespace tarkon {

inline nlohmann::json LoadReferenceCharts() {
  std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/charts.json");
  return nlohmann::json::parse(in);
}

inline PlaceRecord ReferencePlace(const nlohmann::json& j) {
  PlaceRecord p;
  p.region = j["region"];
  p.latDeg = j["latDeg"];
  p.latMin = j["latMin"];
  p.lonDeg = j["lonDeg"];
  p.lonMin = j["lonMin"];
  p.west = j["west"];
  p.south = j["south"];
  p.zone = j["zone"].get<float>();
  return p;
}

inline MomentRecord ReferenceMoment(const nlohmann::json& j) {
  MomentRecord m;
  m.year = j["year"];
  m.month = j["month"];
  m.day = j["day"];
  m.hour = j["hour"];
  m.minute = j["minute"];
  m.second = j["second"];
  m.dst = j["dst"];
  m.lmt = j["lmt"];
  m.bc = j["bc"];
  return m;
}

// A chart with only the entered fields of a reference record.
inline CTKDoc ReferenceEnteredChart(const nlohmann::json& ref) {
  CTKDoc doc;
  doc.natalPlace = ReferencePlace(ref["natalPlace"]);
  doc.transitPlace = ReferencePlace(ref["transitPlace"]);
  doc.natalMoment = ReferenceMoment(ref["natalMoment"]);
  doc.transitMoment = ReferenceMoment(ref["transitMoment"]);
  doc.ayanamsaKind = ref["ayanamsaKind"];
  doc.yearKind = ref["yearKind"];
  doc.transitInterval = ref["transitInterval"];
  doc.chartNumber = ref["chartNumber"];
  return doc;
}

// The chart the pipeline computes from the entered fields of a reference record.
inline CTKDoc ComputedReferenceChart(const nlohmann::json& ref) { return ComputedChart(ReferenceEnteredChart(ref)); }

}  // namespace tarkon
