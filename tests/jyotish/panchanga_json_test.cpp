/*
 * Checks the panchanga and Yogini JSON by parsing it back and looking members up by key, so
 * spacing and key order do not matter. The first two tests hand one writer input filled by hand;
 * the last sends a birth through ComputeChart and compares the combined object with the plain
 * chart object. Doubles are compared exactly, so the checked values must be printed with enough
 * digits to read back as the same double.
 */
#include "jyotish/panchanga_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "chart/chart_json.h"
#include "document/chart_pipeline.h"

namespace tarkon {
namespace {

using nlohmann::json;

// The writers emit a named member rather than a whole document, so the enclosing object is opened
// and closed here. The parameter is a plain function pointer: a lambda passed in cannot capture
// and has to build its data inside.
json Parsed(void (*write)(JsonWriter&)) {
  JsonWriter w;
  w.BeginObject();
  write(w);
  w.EndObject();
  return json::parse(w.Text());
}

TEST(PanchangaJson, WritesEveryKeyOfThePanchanga) {
  const json j = Parsed([](JsonWriter& w) {
    Panchanga p;
    p.vara = 3;
    p.sunrise = 46759.9;
    p.sunset = 46760.2;
    p.tithi = {25, 46760.1, 46761.1};
    p.nakshatra = {13, 46761.0, 46762.0};
    p.yoga = {2, 46760.5, 46761.5};
    p.karana = {50, 46760.6, 46761.1};
    p.rahuKalam = {46760.01, 46760.02};
    p.gulikaKalam = {46760.03, 46760.04};
    p.yamaganda = {46760.05, 46760.06};
    p.abhijit = {46760.07, 46760.08};
    WritePanchangaJson(w, p);
  });
  // This must stay ahead of the lookup, since operator[] on a const json object is undefined for a
  // missing key.
  ASSERT_TRUE(j.contains("panchanga"));
  const json& p = j["panchanga"];
  std::set<std::string> keys;
  for (const auto& item : p.items()) keys.insert(item.key());
  const std::set<std::string> expected = {"vara",      "sunrise",     "sunset",         "tithi",        "tithiStart",
                                          "tithiEnd",  "nakshatra",   "nakshatraStart", "nakshatraEnd", "yoga",
                                          "yogaStart", "yogaEnd",     "karana",         "karanaStart",  "karanaEnd",
                                          "rahuKalam", "gulikaKalam", "yamaganda",      "abhijit"};
  // Comparing whole sets fails on an added key as well as on a dropped one.
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(p["vara"], 3);
  EXPECT_EQ(p["tithi"], 25);
  EXPECT_EQ(p["nakshatra"], 13);
  EXPECT_EQ(p["yoga"], 2);
  EXPECT_EQ(p["karana"], 50);
  EXPECT_EQ(p["sunrise"].get<double>(), 46759.9);
  EXPECT_EQ(p["tithiStart"].get<double>(), 46760.1);
  EXPECT_EQ(p["karanaEnd"].get<double>(), 46761.1);
  EXPECT_EQ(p["rahuKalam"], json::array({46760.01, 46760.02}));
  EXPECT_EQ(p["abhijit"], json::array({46760.07, 46760.08}));
}

TEST(PanchangaJson, WritesThePeriodsWithTheirSubPeriods) {
  const json j = Parsed([](JsonWriter& w) {
    CTKDoc doc;
    doc.natalMoment.mjd = 51544.5;
    // 70° is 5.25 nakshatras of 13°20', so a quarter of the nakshatra with index 5 has passed. The
    // first period lasts one 360-day year and so began 90 days before birth: 51544.5 - 90 =
    // 51454.5.
    doc.bodies[kMo].sidereal = 70.0;
    doc.bodies[kMo].nakshatra = 5;
    doc.yearLength = 360;
    WriteYoginiJson(w, YoginiPeriods(doc));
  });
  const json& periods = j["yogini"];
  ASSERT_EQ(periods.size(), 29u);
  EXPECT_EQ(periods[0]["yogini"], 1);
  EXPECT_EQ(periods[0]["start"].get<double>(), 51454.5);
  EXPECT_EQ(periods[0]["end"].get<double>(), 51814.5);
  ASSERT_EQ(periods[0]["sub"].size(), 8u);
  // Sub-periods divide the 360 days in the ratio 1 : 2 : ... : 8, 36 parts in all. The first takes
  // 10 days and the second 20, hence 51464.5 to 51484.5.
  EXPECT_EQ(periods[0]["sub"][1]["yogini"], 2);
  EXPECT_EQ(periods[0]["sub"][1]["start"].get<double>(), 51464.5);
  EXPECT_EQ(periods[0]["sub"][1]["end"].get<double>(), 51484.5);
  // A period's sub-periods open with its own yogini, not with number 1.
  EXPECT_EQ(periods[1]["sub"][0]["yogini"], 2);
}

TEST(PanchangaJson, TheChartObjectGainsThePanchangaAndTheYoginiPeriods) {
  CTKDoc doc;
  doc.natalPlace.latDeg = 55;
  doc.natalPlace.lonDeg = 37;
  doc.natalPlace.zone = 3;
  doc.natalMoment.day = 27;
  doc.natalMoment.month = 11;
  doc.natalMoment.year = 1986;
  doc.natalMoment.hour = 6;
  doc.natalMoment.minute = 42;
  doc.transitPlace = doc.natalPlace;
  doc.transitMoment = doc.natalMoment;
  doc.ayanamsaKind = 1;
  ComputeChart(doc);

  json with = json::parse(ChartToJsonWithPanchanga(doc));
  const json chart = json::parse(ChartToJson(doc));
  ASSERT_TRUE(with.contains("panchanga"));
  ASSERT_TRUE(with.contains("yogini"));
  const Panchanga p = ComputePanchanga(doc);
  EXPECT_EQ(with["panchanga"]["tithi"], p.tithi.number);
  EXPECT_EQ(with["panchanga"]["nakshatraEnd"].get<double>(), p.nakshatra.end);
  EXPECT_EQ(with["yogini"].size(), YoginiPeriods(doc).size());
  // Everything else is the chart's own object, unchanged.
  with.erase("panchanga");
  with.erase("yogini");
  EXPECT_EQ(with, chart);
}

}  // namespace
}  // namespace tarkon
