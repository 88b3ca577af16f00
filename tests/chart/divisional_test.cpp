#include "chart/divisional.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/chart_derivation_reference.h"

namespace tarkon {
namespace {

enum Sign : int { Ari, Tau, Gem, Can, Leo, Vir, Lib, Sco, Sag, Cap, Aqu, Pis };

constexpr int kD2 = 2, kD3 = 3, kD4 = 4, kD5 = 5, kD6 = 6, kD7 = 7, kD8 = 8, kD9 = 9, kD10 = 10, kD11 = 11, kD12 = 12,
              kD16 = 13, kD20 = 14, kD24 = 15, kD27 = 16, kD30 = 17, kD40 = 18, kD45 = 19, kD60 = 20, kD81 = 21,
              kD108 = 22, kD144 = 23, kD150 = 24;

struct Case {
  int placement;
  double L;
  int sign;
  double longitude;
  int part;  // before the record's modulo 256
};

// clang-format off
constexpr Case kCases[] = {
    // Aries 0°: every division starts in Aries, except the horas (Leo first)
    // and the D-24 (from Leo in an even-index sign).
    {kD2, 0, Leo, 120, 0},
    {kD3, 0, Ari, 0, 0},
    {kD4, 0, Ari, 0, 0},
    {kD5, 0, Ari, 0, 0},
    {kD9, 0, Ari, 0, 0},
    {kD10, 0, Ari, 0, 0},
    {kD24, 0, Leo, 120, 0},
    {kD30, 0, Ari, 0, 0},
    {kD40, 0, Ari, 0, 0},
    {kD45, 0, Ari, 0, 0},
    {kD60, 0, Ari, 0, 0},
    // Taurus 0°: odd-index sign rules.
    {kD2, 30, Can, 300, 2},
    {kD7, 30, Sco, 210, 7},
    {kD9, 30, Cap, 270, 0},
    {kD10, 30, Cap, 270, 10},
    {kD24, 30, Can, 90, 24},
    {kD40, 30, Lib, 180, 40},
    {kD45, 30, Leo, 120, 45},
    // Aries 15°: the second hora is the Moon's; its longitude (300°, in
    // Aquarius) does not give its sign.
    {kD2, 15, Can, 300, 1},
    {kD3, 15, Leo, 135, 1},
    {kD30, 15, Sag, 258.75, 15},
    // Trimsamsa: a degree on a boundary belongs to the part that starts there.
    {kD30, 5, Aqu, 300, 5},
    {kD30, 10, Sag, 240, 10},
    {kD30, 12, Sag, 247.5, 12},
    {kD30, 18, Gem, 60, 18},
    {kD30, 20, Gem, 60 + 60.0 / 7, 20},
    {kD30, 25, Lib, 180, 25},
    {kD30, 4.999, Ari, 29.994, 4},
    {kD30, 35, Vir, 150, 35},
    {kD30, 40, Vir, 150 + 150.0 / 7, 40},
    {kD30, 42, Pis, 330, 42},
    {kD30, 48, Pis, 352.5, 48},
    {kD30, 50, Cap, 270, 50},
    {kD30, 55, Sco, 210, 55},
    {kD30, 59.5, Sco, 237, 59},
    // Gemini 5° (L = 65) through the other rules.
    {kD2, 65, Leo, 180, 4},
    {kD3, 65, Gem, 75, 6},
    {kD6, 65, Tau, 30, 13},
    {kD7, 65, Can, 95, 15},
    {kD8, 65, Vir, 160, 17},
    {kD10, 65, Can, 110, 21},
    {kD11, 65, Pis, 355, 23},
    {kD12, 65, Leo, 120, 26},
    {kD16, 65, Aqu, 320, 34},
    {kD20, 65, Sco, 220, 43},
    {kD24, 65, Sag, 240, 52},
    {kD27, 65, Aqu, 315, 58},
    {kD40, 65, Lib, 200, 86},
    {kD45, 65, Can, 105, 97},  // dual signs from Sagittarius: 8th part
    {kD60, 65, Ari, 0, 130},
    {kD81, 65, Sco, 225, 175},
    // Cancer 10° (L = 100): the second quarter goes to the 4th sign; the
    // D-108 and D-144 carry their extra sign counts.
    {kD4, 100, Lib, 190, 13},
    {kD108, 100, Lib, 180, 360},
    {kD144, 100, Sco, 210, 480},
    // Taurus 13°: third panchamsa of an odd-index sign.
    {kD5, 43, Pis, 335, 7},
    // Pisces 29°: the D-150 wraps to Aries; its part number exceeds 255.
    {kD150, 359, Ari, 0, 1795},
};
// clang-format on

TEST(DivisionalPlacement, FollowsTheRuleOfEachDivision) {
  for (const Case& c : kCases) {
    const DivisionalPosition pos = DivisionalPlacement(c.placement, c.L);
    const std::string what = "placement " + std::to_string(c.placement) + " L " + std::to_string(c.L);
    EXPECT_EQ(pos.sign, c.sign) << what;
    EXPECT_NEAR(pos.longitude, c.longitude, 1e-9) << what;
    EXPECT_EQ(pos.part, c.part) << what;
  }
}

// The rules written with plain divisions, truncations and fmod, as the
// table states them: the placement pass takes its whole quotients without
// dividing, and must give the same bits on every side of every boundary.
DivisionalPosition PlainPlacement(int p, double L) {
  const auto wrap = [](double x) { return std::fmod(x, 360.0); };
  const auto at = [&](double lambda, int part) {
    lambda = wrap(lambda);
    return DivisionalPosition{lambda, static_cast<int>(lambda / 30.0), part};
  };
  const int S = static_cast<int>(L / 30.0), odd = S % 2;
  const double d = L - 30.0 * S;
  const int five[2][5] = {{0, 10, 8, 2, 6}, {1, 5, 11, 9, 7}};
  const double bounds[2][6] = {{0, 5, 10, 18, 25, 30}, {0, 5, 12, 20, 25, 30}};
  const int n[25] = {0, 0, 0, 0, 0, 0, 6, 7, 8, 9, 0, 11, 0, 16, 20, 0, 27, 0, 0, 0, 0, 81};
  switch (p) {
    case 2: {
      DivisionalPosition pos = at(12.0 * d + 180.0 * odd + 120.0, static_cast<int>(L / 15.0));
      pos.sign = (odd + static_cast<int>(std::floor(d / 15.0))) % 2 == 0 ? Leo : Can;
      return pos;
    }
    case 3: {
      const double q = std::floor(L / 10.0);
      return at(30.0 * S + 120.0 * (static_cast<int>(q) % 3) + 3.0 * (L - 10.0 * q), static_cast<int>(L / 10.0));
    }
    case 4: {
      const double q = std::floor(L / 7.5);
      return at(30.0 * S + 90.0 * (static_cast<int>(q) % 4) + 4.0 * (L - 7.5 * q), static_cast<int>(L / 7.5));
    }
    case 5: {
      const int k = std::min(4, static_cast<int>(std::floor(d / 6.0)));
      return {30.0 * five[odd][k] + 5.0 * (d - 6.0 * k), five[odd][k], static_cast<int>(L / 6.0)};
    }
    case 6: return at(6 * L, static_cast<int>(L / 5.0));
    case 9: return at(9 * L, 0);
    case 10: return at(30.0 * S + 10.0 * d + 240.0 * odd, static_cast<int>(L / 3.0));
    case 12: return at(30.0 * S + 12.0 * d, static_cast<int>(12.0 * L / 30.0));
    case 14: return at(20 * L, static_cast<int>(2.0 * L / 3.0));
    case 15: return at(24.0 * d + 120.0 - 30.0 * odd, static_cast<int>(24.0 * L / 30.0));
    case 17: {
      const double* b = bounds[odd];
      int k = 0;
      while (k < 4 && d >= b[k + 1]) ++k;
      return {30.0 * five[odd][k] + 30.0 * (d - b[k]) / (b[k + 1] - b[k]), five[odd][k], static_cast<int>(L)};
    }
    case 18: return at(40.0 * d + 180.0 * odd, static_cast<int>(4.0 * L / 3.0));
    case 19: return at(45.0 * d + 120.0 * (S % 3), static_cast<int>(45.0 * L / 30.0));
    case 20: return at(30.0 * S + 60.0 * d, static_cast<int>(2.0 * L));
    case 22: return at(108.0 * L + 30.0 * std::floor(0.3 * L), static_cast<int>(108.0 * L / 30.0));
    case 23: return at(30.0 * S + 144.0 * d + 30.0 * std::floor(d / 2.5), static_cast<int>(144.0 * L / 30.0));
    case 24: return at(30.0 * S + 150.0 * d, static_cast<int>(5.0 * L));
    default: return at(n[p] * L, static_cast<int>(n[p] * L / 30.0));
  }
}

// Every multiple of a part's width (1/2160 of a degree covers them all but
// the D-7, D-11, D-27 and D-81, whose own widths are added), a few doubles
// either side of it, and random longitudes between.
TEST(DivisionalPlacement, GivesThePlainRulesBitsAtEveryBoundary) {
  std::vector<double> longitudes;
  for (const int perDegree : {2160, 7 * 4, 11 * 4, 27 * 4, 81 * 4})
    for (int k = 0; k < 360 * perDegree; ++k) {
      double up = static_cast<double>(k) / perDegree, down = up;
      for (int step = 0; step < 3; ++step) {
        longitudes.push_back(up);
        if (down > 0) longitudes.push_back(down);
        up = std::nextafter(up, 360.0);
        down = std::nextafter(down, 0.0);
      }
    }
  std::mt19937_64 random(15);
  std::uniform_real_distribution<double> anywhere(0.0, 360.0);
  for (int k = 0; k < 200000; ++k) longitudes.push_back(anywhere(random));

  int mismatches = 0;
  for (const double L : longitudes)
    for (int p = 2; p < kPlacementCount && mismatches < 10; ++p) {
      const DivisionalPosition got = DivisionalPlacement(p, L), want = PlainPlacement(p, L);
      if (std::memcmp(&got.longitude, &want.longitude, sizeof(double)) != 0 || got.sign != want.sign ||
          got.part != want.part) {
        ++mismatches;
        ADD_FAILURE() << "placement " << p << " L " << std::hexfloat << L << ": " << got.longitude << " " << got.sign
                      << " " << got.part << ", plain " << want.longitude << " " << want.sign << " " << want.part;
      }
    }
}

// A chart with the lagna at Aries 0° and one body at L.
struct PositionFixture {
  std::unique_ptr<CTKDoc> doc = std::make_unique<CTKDoc>();
  CPlanet& lagna = doc->bodies[kLa];
  CPlanet& body = doc->bodies[kMa];

  explicit PositionFixture(double L, int sign, int house) {
    body.sidereal = L;
    body.sign = sign;
    body.house = house;
    ComputePositionFields(lagna, lagna);
    ComputePositionFields(body, lagna);
  }
};

TEST(ComputePositionFields, CountsHousesFromTheLagnaInTheSameChart) {
  PositionFixture f(30.0, Tau, 1);
  // The lagna's own house is the first in every chart.
  for (int p = 2; p < kPlacementCount; ++p) EXPECT_EQ(f.lagna.placements[p].house, 0) << p;
  EXPECT_EQ(f.lagna.navamsaHouse, 0);

  const VargaPlacement& d2 = f.body.placements[kD2];  // lagna in Leo, body in Cancer
  EXPECT_EQ(d2.sign, Can);
  EXPECT_EQ(d2.house, 11);
  EXPECT_EQ(f.body.placements[kD7].house, 7);    // Aries to Scorpio
  EXPECT_EQ(f.body.placements[kD24].house, 11);  // Leo to Cancer
  EXPECT_NEAR(f.body.navamsaLongitude, 270, 1e-12);
  EXPECT_EQ(f.body.navamsaSign, Cap);
  EXPECT_EQ(f.body.navamsaHouse, 9);
  EXPECT_EQ(f.body.placements[kD9].part, 0);  // the navamsa has no part number

  // The rasi repeats the natal sign and house; its part is the sign.
  EXPECT_EQ(f.body.placements[1].sign, Tau);
  EXPECT_EQ(f.body.placements[1].house, 1);
  EXPECT_EQ(f.body.placements[1].part, Tau);
}

TEST(ComputePositionFields, FillsDegreeMinuteSecondsNakshatraAndPada) {
  struct FieldCase {
    double L;
    int degree, minute;
    double seconds;
    int nakshatra, pada;
  };
  // clang-format off
  constexpr FieldCase kFieldCases[] = {
      {60.0, 0, 0, 0.0, 4, 2},            // exactly Gemini 0°: Mrigashira, third pada
      {0.0, 0, 0, 0.0, 0, 0},             // Aries 0°: Ashvini, first pada
      {40.0, 10, 0, 0.0, 3, 0},           // Taurus 10°: the first point of Rohini
      {123.5125, 3, 30, 45.0, 9, 1},      // Leo 3°30'45": Magha, second pada
      {359.99, 29, 59, 24.0, 26, 3},      // the last pada of Revati
  };
  // clang-format on
  for (const FieldCase& c : kFieldCases) {
    PositionFixture f(c.L, static_cast<int>(c.L / 30), static_cast<int>(c.L / 30));
    const std::string what = "L " + std::to_string(c.L);
    EXPECT_EQ(f.body.degree, c.degree) << what;
    EXPECT_EQ(f.body.minute, c.minute) << what;
    EXPECT_NEAR(f.body.seconds, c.seconds, 1e-6) << what;
    EXPECT_EQ(f.body.nakshatra, c.nakshatra) << what;
    EXPECT_EQ(f.body.pada, c.pada) << what;
  }
}

TEST(ComputePositionFields, StoresPartNumbersModulo256) {
  PositionFixture f(359.0, Pis, 11);
  EXPECT_EQ(f.body.placements[kD150].part, 1795 % 256);
  EXPECT_EQ(f.body.placements[kD150].part, 3);
  EXPECT_EQ(f.body.placements[kD144].part, 1723 % 256);  // trunc(144 × 359 / 30)
}

// Every position-derived field of the reference charts, from the reference
// sidereal longitudes, signs and houses alone.
TEST(ComputePositionFields, MatchesTheReferenceCharts) {
  using namespace testing;
  const json& charts = ReferenceCharts();
  ASSERT_FALSE(charts.empty());
  for (size_t c = 0; c < charts.size(); ++c) {
    auto doc = std::make_unique<CTKDoc>();
    for (int b = kLa; b <= kLastReferenceBody; ++b) {
      const json& ref = charts[c]["bodies"][b];
      CPlanet& body = doc->bodies[b];
      body.sidereal = ref["sidereal"].get<double>();
      body.sign = ref["sign"].get<int>();
      body.house = ref["house"].get<int>();
      ComputePositionFields(body, doc->bodies[kLa]);
    }
    for (int b = kLa; b <= kLastReferenceBody; ++b) {
      const json& ref = charts[c]["bodies"][b];
      const CPlanet& body = doc->bodies[b];
      const std::string what = Where(static_cast<int>(c), b);
      EXPECT_EQ(body.degree, ref["degree"].get<int>()) << what;
      EXPECT_EQ(body.minute, ref["minute"].get<int>()) << what;
      EXPECT_NEAR(body.seconds, ref["seconds"].get<double>(), 1e-6) << what;
      EXPECT_LT(AngleDifference(body.navamsaLongitude, ref["navamsaLongitude"].get<double>()), 1e-9) << what;
      EXPECT_EQ(body.navamsaSign, ref["navamsaSign"].get<int>()) << what;
      EXPECT_EQ(body.navamsaHouse, ref["navamsaHouse"].get<int>()) << what;
      EXPECT_EQ(body.nakshatra, ref["nakshatra"].get<int>()) << what;
      EXPECT_EQ(body.pada, ref["pada"].get<int>()) << what;
      for (int p = 1; p < kPlacementCount; ++p) {
        const json& rp = ref["placements"][p];
        const VargaPlacement& vp = body.placements[p];
        const std::string where = Where(static_cast<int>(c), b, p);
        if (p > 1) {
          EXPECT_LT(AngleDifference(vp.longitude, rp["longitude"].get<double>()), 1e-9) << where;
        }
        EXPECT_EQ(vp.sign, rp["sign"].get<int>()) << where;
        EXPECT_EQ(vp.house, rp["house"].get<int>()) << where;
        EXPECT_EQ(vp.part, rp["part"].get<int>()) << where;
      }
    }
  }
}

}  // namespace
}  // namespace tarkon
