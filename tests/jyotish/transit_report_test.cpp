#include "jyotish/transit_report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/chart_fixture.h"
#include "support/expected_text.h"

namespace tarkon {
namespace {

// Lagna .. Pluto at the transit moment: longitude, its sign and nakshatra.
struct TransitBody {
  double longitude;
  int sign, nakshatra;
};

// clang-format off
constexpr TransitBody kTransitBodies[13] = {
    {15.5, 0, 1},     {277.5, 9, 20},   {100.0, 3, 7},   {200.75, 6, 15}, {46.25, 1, 3},
    {330.5, 11, 24},  {93.5, 3, 7},     {340.25, 11, 25}, {5.75, 0, 0},   {185.75, 6, 13},
    {60.5, 2, 4},     {359.75, 11, 26}, {240.25, 8, 18},
};
// clang-format on

// Bindus before and after the reductions of Sun .. Rahu in their own natal
// ashtakavarga at their transit sign; every other sign holds 9, which no
// column or entry may show.
struct Bindus {
  int before, after;
};
constexpr Bindus kBindusAtTransitSign[8] = {{5, 2}, {4, 1}, {3, 0}, {8, 8}, {0, 0}, {6, 3}, {2, 1}, {7, 4}};

// Natal Moon in Cancer, nakshatra Pushya (7). The transit moment 15.06.2024
// 10:30 at 23n02 72e35 in zone 6 (the birth place is in zone 3), with sunrise
// at 00:00 UT and sunset at 12:00 UT.
CTKDoc TransitChart() {
  CTKDoc doc;
  doc.natalMoment.zoneHours = 3.0;
  doc.natalPlace.zone = 3.0f;
  doc.bodies[kMo].placements[1].sign = 3;
  doc.bodies[kMo].nakshatra = 7;
  doc.transitTitle = "Текущий Транзит";
  doc.transitPlaceName = "Ахмадабад";
  doc.transitPlace = PlaceAt("23n02", "72e35", 6);
  doc.transitMoment = MomentAt("15.06.2024", "10:30:00", {.weekday = 6, .zoneHours = 6.0, .mjd = 60476.4375});
  doc.transitSunEvents = SunEvents{60476.0, 60476.5, 60476.0, 60.0};
  for (int b = 0; b < 13; ++b) {
    VargaPlacement& t = doc.bodies[b].placements[0];
    t.longitude = kTransitBodies[b].longitude;
    t.sign = static_cast<uint8_t>(kTransitBodies[b].sign);
    t.part = static_cast<uint8_t>(kTransitBodies[b].nakshatra);
  }
  for (int b = kSu; b <= kRa; ++b) {
    VargaPlacement& natal = doc.bodies[b].placements[1];
    natal.bindus.fill(9);
    natal.reducedBindus.fill(9);
    natal.bindus[kTransitBodies[b].sign] = static_cast<uint8_t>(kBindusAtTransitSign[b - kSu].before);
    natal.reducedBindus[kTransitBodies[b].sign] = static_cast<uint8_t>(kBindusAtTransitSign[b - kSu].after);
  }
  return doc;
}

// The fixture library: entry N of each file has the heading "<word> N" and
// the body "Текст <word> N."; it has no ve-t.txt.
InterpretationLibrary FixtureLibrary() { return {std::string(TARKON_TEST_DATA_DIR) + "/INT2"}; }

TEST(CurrentTransitReport, WholeReport) {
  // The Moon in Pushya (nature class 2) is tara 1 from the natal Moon; at
  // elongation 182.5° lunar day 16 takes the entry of lunar day 1; the library
  // has no ve-t.txt, so Venus shows the failure line at each entry's place;
  // Rahu has the house entry only.
  const std::string expected = ExpectedText("transit_report.expected.txt");
  EXPECT_EQ(CurrentTransitReport(TransitChart(), FixtureLibrary()), expected);
}

}  // namespace
}  // namespace tarkon
