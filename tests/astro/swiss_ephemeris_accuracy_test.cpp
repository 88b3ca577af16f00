// The engine's apparent geocentric positions against the Swiss Ephemeris
// (with its JPL-based data files) over 1800–2200: the stated accuracy of the
// series with the engine's apparent-place rules.
//
// Our T is read as Terrestrial Time (jd = 2451545 + 36525·T): the engine
// applies no ΔT on purpose, so comparing at the same TT isolates the theory.
// The comparison is tropical (ayanamsa 0): apparent ecliptic longitude and
// latitude of date. A transcription error in a term list breaks these bounds.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

#include "astro/bodies.h"

namespace tarkon {
namespace {

// The three spans of the test: the series' own range 1890–2100, where the
// published accuracy applies, and the centuries on either side.
enum Span { kBefore1890 = 0, k1890To2100 = 1, kAfter2100 = 2, kSpanCount = 3 };
constexpr const char* kSpanNames[kSpanCount] = {"1800-1890", "1890-2100", "2100-2200"};

struct BodyCase {
  const char* name;
  BodyFunction compute;
  int swissBody;
  // Worst differences allowed, in arc-seconds, per span: longitude, latitude.
  double longitude[kSpanCount];
  double latitude[kSpanCount];
};

// 1890–2100: the accuracy a faithful evaluation of the engine's formulas
// reaches. Outside it the series (fits to 1890–2100) drift; there the bound
// is the larger of the 1890–2100 bound and the maximum measured over 300 000
// instants of the span plus about 10 %. Measured maxima 1800–1890 / 2100–2200,
// longitude: Sun 2.2″/3.9″, Moon 12.2″/8.4″, Mercury 3.1″/7.2″, Venus 7.2″/13.1″, Mars
// 14.0″/29.1″ (with the engine's radius term −0.0000131·T), Jupiter
// 12.4″/16.4″, Saturn 43.7″/52.9″ (with the engine's sign of the
// (27.8 − 0.4T)·Y term), Uranus 5.0″/10.9″, Neptune 7.1″/37.6″, Pluto
// 2076″/2100″; latitude at most 13.4″ for every body but Pluto (497″/663″).
// About 10″ of every latitude difference is the engine's rule
// that turns the nutated equatorial vector back to the ecliptic with the
// mean obliquity, where the Swiss Ephemeris refers to the true ecliptic.
// clang-format off
const BodyCase kBodies[] = {
    {"Sun", ComputeSun, SE_SUN, {4, 4, 4.5}, {15, 15, 15}},
    {"Moon", ComputeMoon, SE_MOON, {13.5, 7, 9.5}, {15, 15, 15}},
    {"Mercury", ComputeMercury, SE_MERCURY, {6, 6, 8}, {15, 15, 15}},
    {"Venus", ComputeVenus, SE_VENUS, {11, 11, 14.5}, {15, 15, 15}},
    {"Mars", ComputeMars, SE_MARS, {15.5, 15, 32}, {15, 15, 15}},
    {"Jupiter", ComputeJupiter, SE_JUPITER, {15, 15, 18}, {15, 15, 15}},
    {"Saturn", ComputeSaturn, SE_SATURN, {48, 40, 58}, {15, 15, 15}},
    {"Uranus", ComputeUranus, SE_URANUS, {12, 12, 12}, {15, 15, 15}},
    {"Neptune", ComputeNeptune, SE_NEPTUNE, {25, 25, 42}, {15, 15, 15}},
    {"Pluto", ComputePluto, SE_PLUTO, {2300, 20, 2300}, {550, 15, 730}},
};
// clang-format on
constexpr int kBodyCount = sizeof kBodies / sizeof kBodies[0];

// Instants per span, drawn with a fixed seed from the raw 64-bit output of
// the generator (std::mt19937_64's sequence is fixed by the standard; the
// distributions are not), so every run checks the same moments.
constexpr int kInstants[kSpanCount] = {100, 300, 100};
constexpr double kSpanStartYear[kSpanCount] = {1800, 1890, 2100};
constexpr double kSpanYears[kSpanCount] = {90, 210, 100};
constexpr std::uint64_t kSeed = 0x7a6b0e1890210ull;

double Uniform01(std::mt19937_64& rng) { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

class SwissEphemerisAccuracy : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>(TARKON_SWE_EPHE_DIR)); }
  static void TearDownTestSuite() { swe_close(); }
};

TEST_F(SwissEphemerisAccuracy, ApparentLongitudeAndLatitudeWithinTheStatedBounds) {
  double worstLongitude[kBodyCount][kSpanCount] = {};
  double worstLatitude[kBodyCount][kSpanCount] = {};
  double worstLongitudeAt[kBodyCount][kSpanCount] = {};
  std::mt19937_64 rng(kSeed);
  for (int span = 0; span < kSpanCount; ++span) {
    for (int n = 0; n < kInstants[span]; ++n) {
      const double year = kSpanStartYear[span] + kSpanYears[span] * Uniform01(rng);
      const double T = (year - 2000.0) / 100.0;
      const double jdTT = 2451545.0 + 36525.0 * T;
      AstroContext ctx;
      for (int b = 0; b < kBodyCount; ++b) {
        BodyPosition ours;
        kBodies[b].compute(ctx, ours, T, kTropical);
        double swiss[6] = {};
        char error[AS_MAXCH] = {};
        const int32 flags = swe_calc(jdTT, kBodies[b].swissBody, SEFLG_SWIEPH, swiss, error);
        ASSERT_GE(flags, 0) << kBodies[b].name << ": " << error;
        // The data files must be in use, not the fallback analytic theory.
        ASSERT_NE(flags & SEFLG_SWIEPH, 0) << kBodies[b].name << " at " << year << ": " << error;
        const double dLon = std::fabs(std::remainder(ours.tropical - swiss[0], 360.0)) * 3600.0;
        const double dLat = std::fabs(ours.latitude - swiss[1]) * 3600.0;
        if (dLon > worstLongitude[b][span]) {
          worstLongitude[b][span] = dLon;
          worstLongitudeAt[b][span] = year;
        }
        worstLatitude[b][span] = std::fmax(worstLatitude[b][span], dLat);
      }
    }
  }
  for (int b = 0; b < kBodyCount; ++b) {
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << std::left << std::setw(8) << kBodies[b].name << std::right;
    for (int span = 0; span < kSpanCount; ++span) {
      line << "  " << kSpanNames[span] << ": lon " << std::setw(7) << worstLongitude[b][span] << "\" lat "
           << std::setw(6) << worstLatitude[b][span] << "\"";
      EXPECT_LE(worstLongitude[b][span], kBodies[b].longitude[span])
          << kBodies[b].name << " " << kSpanNames[span] << ", worst at year " << worstLongitudeAt[b][span];
      EXPECT_LE(worstLatitude[b][span], kBodies[b].latitude[span]) << kBodies[b].name << " " << kSpanNames[span];
    }
    std::cout << "worst error vs Swiss Ephemeris: " << line.str() << "\n";
    RecordProperty(std::string(kBodies[b].name) + "_worst_longitude_arcsec_1890_2100",
                   std::to_string(worstLongitude[b][k1890To2100]));
  }
}

}  // namespace
}  // namespace tarkon
