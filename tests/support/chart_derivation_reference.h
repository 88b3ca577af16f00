// The reference chart records (tests/reference/charts.json) as inputs of the
// chart-derivation rules: a chart record holding only the positions the
// pipeline has set before those rules run, plus the reference values each
// rule is checked against.
#pragma once

#include <cmath>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "chart/chart_record.h"

namespace tarkon::testing {

using nlohmann::json;

inline const json& ReferenceCharts() {
  static const json charts = [] {
    std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/charts.json");
    return json::parse(in);
  }();
  return charts;
}

// The last body the reference places in every chart (Gulika).
inline constexpr int kLastReferenceBody = kGk;

// A chart record with the natal sidereal longitude, sign and house of bodies
// 0..18 and their longitude, sign and house in all 25 charts; nothing else.
inline std::unique_ptr<CTKDoc> PositionsOnly(const json& chart) {
  auto doc = std::make_unique<CTKDoc>();
  for (int b = kLa; b <= kLastReferenceBody; ++b) {
    const json& ref = chart["bodies"][b];
    CPlanet& body = doc->bodies[b];
    body.sidereal = ref["sidereal"].get<double>();
    body.sign = ref["sign"].get<int>();
    body.house = ref["house"].get<int>();
    for (int p = 0; p < kPlacementCount; ++p) {
      const json& rp = ref["placements"][p];
      body.placements[p].longitude = rp["longitude"].get<double>();
      body.placements[p].sign = rp["sign"].get<uint8_t>();
      body.placements[p].house = rp["house"].get<uint8_t>();
    }
  }
  return doc;
}

// Difference of two angles in degrees, across 0°/360°.
inline double AngleDifference(double a, double b) {
  double d = std::fabs(a - b);
  return d > 180.0 ? 360.0 - d : d;
}

inline std::string Where(int chart, int body, int placement = -1) {
  std::string s = "chart " + std::to_string(chart) + " body " + std::to_string(body);
  if (placement >= 0) s += " placement " + std::to_string(placement);
  return s;
}

}  // namespace tarkon::testing
