// The series of the Sun and the planets Mercury..Pluto: the
// embedded term lists against the published lists, the tables of multiples,
// the closing formulas, the context's Sun and the golden positions.
#include "astro/planet_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "astro/bodies.h"
#include "astro/frame.h"
#include "astro/jupiter200_terms.h"
#include "astro/mars200_terms.h"
#include "astro/mercury200_terms.h"
#include "astro/neptune200_terms.h"
#include "astro/pluto200_terms.h"
#include "astro/saturn200_terms.h"
#include "astro/sun200_terms.h"
#include "astro/trigonometry.h"
#include "astro/uranus200_terms.h"
#include "astro/venus200_terms.h"

namespace tarkon {
namespace {

using series::Perturber;
using series::Term;

// A body's compute function with its name. The name is also the key looked up under "bodies" in
// positions.json, so it must match the spelling there.
struct PlanetCase {
  const char* name;
  // Compared with ComputeSun where a test has to leave the Sun out.
  BodyFunction compute;
};
// clang-format off
constexpr PlanetCase kPlanets[] = {
    {"Sun", ComputeSun},       {"Mercury", ComputeMercury}, {"Venus", ComputeVenus},
    {"Mars", ComputeMars},     {"Jupiter", ComputeJupiter}, {"Saturn", ComputeSaturn},
    {"Uranus", ComputeUranus}, {"Neptune", ComputeNeptune}, {"Pluto", ComputePluto},
};
// clang-format on

// ---- The embedded lists hold every published line (ephemeris README:
// the data rows of each published list; Saturn has 71).
TEST(PlanetSeriesTables, HoldEveryRowOfThePublishedLists) {
  // The counts catch a dropped or doubled row but not a wrong number in it; the row checks below
  // look at the numbers.
  EXPECT_EQ(std::size(series::kSun200Terms), 52u);
  EXPECT_EQ(std::size(series::kSun200MoonTerms), 6u);
  EXPECT_EQ(std::size(series::kMercury200Terms), 54u);
  EXPECT_EQ(std::size(series::kVenus200Terms), 42u);
  EXPECT_EQ(std::size(series::kMars200Terms), 106u);
  EXPECT_EQ(std::size(series::kJupiter200Terms), 50u);
  EXPECT_EQ(std::size(series::kSaturn200Terms), 71u);
  EXPECT_EQ(std::size(series::kUranus200Terms), 70u);
  EXPECT_EQ(std::size(series::kNeptune200Terms), 35u);
  EXPECT_EQ(std::size(series::kPluto200Terms), 26u);
  EXPECT_EQ(std::size(series::kPluto200JupSatTerms), 2u);
}

// Rows copied by hand from the .tsv files (row = 1-based data line).
struct RowCase {
  // The list and row serve the failure message only. Nothing compares the row with the pointer, so
  // keep them in step by hand: row 37 goes with index 36.
  const char* list;
  int row;
  const Term* term;
  Term expected;
};
// clang-format off
const RowCase kRows[] = {
    {"sun200", 1, &series::kSun200Terms[0], {Perturber::Venus, 1, 0, 0, -0.22, 6892.76, -16707.37, -0.54, 0.00, 0.00}},
    // The row one source misprints with i = +1; four sources have −1.
    {"sun200", 37, &series::kSun200Terms[36], {Perturber::Jupiter, -1, -1, 0, 0.01, 0.07, 0.18, -0.02, 0.00, -0.02}},
    {"sun200", 52, &series::kSun200Terms[51], {Perturber::Saturn, 2, -2, 0, 0.04, 0.10, -0.35, 0.13, 0.00, 0.00}},
    {"mer200", 1, &series::kMercury200Terms[0],
     {Perturber::Venus, 1, 0, 0, 259.74, 84547.39, -78342.34, 0.01, 11683.22, 21203.79}},
    {"mer200", 54, &series::kMercury200Terms[53], {Perturber::Saturn, 1, -2, 0, -0.19, 0.33, 0.00, 0.00, 0.00, 0.00}},
    {"ven200", 5, &series::kVenus200Terms[4],
     {Perturber::Earth, 1, 0, 0, 2.37, 2793.23, -4899.07, 0.11, 9995.27, 7027.22}},
    {"ven200", 42, &series::kVenus200Terms[41], {Perturber::Saturn, 1, -1, 0, -0.11, -0.14, 0.24, -0.20, 0.01, 0.00}},
    {"mar200", 13, &series::kMars200Terms[12],
     {Perturber::Earth, 1, 0, 0, -5.32, 38481.97, -141856.04, 0.40, -6321.67, 1876.89}},
    {"mar200", 65, &series::kMars200Terms[64], {Perturber::Earth, 16, -9, 0, 0.03, -0.06, -0.25, -0.11, 0.00, 0.00}},
    {"mar200", 106, &series::kMars200Terms[105], {Perturber::Saturn, 3, -2, 0, 0.07, -0.05, 0.16, 0.22, 0.01, 0.01}},
    {"jup200", 23, &series::kJupiter200Terms[22],
     {Perturber::Saturn, 2, -5, 0, 1066.2, -518.3, -1.3, -23.9, 1.8, -0.3}},
    {"jup200", 25, &series::kJupiter200Terms[24], {Perturber::Saturn, 2, -5, 2, -0.7, 0.5, 0.0, 0.0, 0.0, 0.0}},
    {"jup200", 50, &series::kJupiter200Terms[49], {Perturber::Uranus, 1, -2, 0, 0.4, 0.4, -0.4, 0.3, 0.0, 0.0}},
    {"sat200", 4, &series::kSaturn200Terms[3],
     {Perturber::Jupiter, 1, 0, 0, -348.3, 22907.7, -52915.5, -752.2, -3266.5, 8314.4}},
    {"sat200", 29, &series::kSaturn200Terms[28],
     {Perturber::Jupiter, 5, -2, 0, -2627.6, -1277.3, 117.4, -344.1, -13.8, -4.3}},
    {"sat200", 54, &series::kSaturn200Terms[53], {Perturber::Jupiter, 11, -4, 0, 1.6, -1.3, 3.0, 3.7, 0.8, -0.2}},
    {"sat200", 71, &series::kSaturn200Terms[70], {Perturber::Neptune, 2, -2, 0, 1.1, -0.1, 0.2, 3.3, 0.0, 0.0}},
    {"ura200", 30, &series::kUranus200Terms[29], {Perturber::Neptune, 1, 0, 3, 0.0, -0.5, 2.4, 0.0, 0.0, 0.0}},
    {"ura200", 62, &series::kUranus200Terms[61], {Perturber::JupSat, -2, -4, 0, -0.7, 0.4, -1.5, -2.5, 0.0, 0.0}},
    {"ura200", 70, &series::kUranus200Terms[69], {Perturber::JupSat, 4, -6, 0, 0.0, 1.3, -6.0, -0.1, 0.0, 0.0}},
    // NEP200's two (Uranus, 1, 0, 0) rows: the Keplerian and a perturbation term.
    {"nep200", 12, &series::kNeptune200Terms[11],
     {Perturber::Uranus, 1, 0, 0, 32.3, 3549.5, -25880.2, 235.8, -6360.5, 374.0}},
    {"nep200", 19, &series::kNeptune200Terms[18], {Perturber::Uranus, 1, 0, 0, 0.0, 0.0, 5.5, -6.9, 0.1, 0.0}},
    {"nep200", 35, &series::kNeptune200Terms[34], {Perturber::Uranus, 6, -6, 0, -0.1, 0.1, 1.4, 0.7, 0.0, 0.0}},
    {"plu200", 1, &series::kPluto200Terms[0],
     {Perturber::Jupiter, 1, 0, 0, 0.06, 100924.08, -960396.0, 15965.1, 51987.68, -24288.76}},
    {"plu200", 10, &series::kPluto200Terms[9], {Perturber::Jupiter, 0, 1, 0, -0.23, 4.43, 102.8, 63.2, 3.15, 0.34}},
    {"plu200", 26, &series::kPluto200Terms[25], {Perturber::Saturn, 0, -2, 0, 4.25, 2.48, -5.9, -3.3, 0.58, 0.02}},
};
// clang-format on

TEST(PlanetSeriesTables, SpotRowsMatchThePublishedLists) {
  // Exact comparison is right here: both sides come from decimal literals, with no arithmetic
  // between them, so any difference is a different coefficient or multiplier.
  for (const RowCase& c : kRows) {
    SCOPED_TRACE(std::string(c.list) + " row " + std::to_string(c.row));
    const Term& t = *c.term;
    EXPECT_EQ(t.p, c.expected.p);
    EXPECT_EQ(t.i, c.expected.i);
    EXPECT_EQ(t.j, c.expected.j);
    EXPECT_EQ(t.t, c.expected.t);
    EXPECT_EQ(t.dlc, c.expected.dlc);
    EXPECT_EQ(t.dls, c.expected.dls);
    EXPECT_EQ(t.drc, c.expected.drc);
    EXPECT_EQ(t.drs, c.expected.drs);
    EXPECT_EQ(t.dbc, c.expected.dbc);
    EXPECT_EQ(t.dbs, c.expected.dbs);
  }
}

// These two lists have row types of their own and so cannot go through kRows. The fields checked
// are the multipliers that pick the argument and some of the coefficients.
TEST(PlanetSeriesTables, SideListsMatchThePublishedLists) {
  // sun200_moon.tsv rows 1 and 6: 6.45 sin D, 30.76 cos D; 0.576 sin UU.
  const series::EarthMoonTerm& d = series::kSun200MoonTerms[0];
  EXPECT_EQ(d.kE, 0);
  EXPECT_EQ(d.kD, 1);
  EXPECT_EQ(d.kA, 0);
  EXPECT_EQ(d.dls, 6.45);
  EXPECT_EQ(d.drc, 30.76);
  const series::EarthMoonTerm& uu = series::kSun200MoonTerms[5];
  EXPECT_EQ(uu.kU, 1);
  EXPECT_EQ(uu.kD, 0);
  EXPECT_EQ(uu.dbs, 0.576);
  // A row that combines two multipliers and has negative coefficients, so a lost sign or a dropped
  // multiplier would show.
  const series::EarthMoonTerm& dm = series::kSun200MoonTerms[4];
  EXPECT_EQ(dm.kE, 1);
  EXPECT_EQ(dm.kD, 1);
  EXPECT_EQ(dm.dls, -0.06);
  EXPECT_EQ(dm.drc, -0.58);
  // plu200_jupsat.tsv: φ = M_J − M_S, then φ + M_P.
  const series::PlutoJupSatTerm& p0 = series::kPluto200JupSatTerms[0];
  EXPECT_EQ(p0.i, 0);
  EXPECT_EQ(p0.k, 1);
  EXPECT_EQ(p0.dlc, -9.11);
  EXPECT_EQ(p0.dbs, 0.78);
  const series::PlutoJupSatTerm& p1 = series::kPluto200JupSatTerms[1];
  EXPECT_EQ(p1.i, 1);
  EXPECT_EQ(p1.k, 1);
  EXPECT_EQ(p1.dlc, 5.92);
  EXPECT_EQ(p1.drs, -3.8);
}

// ---- The tables of multiples and the walk.

TEST(PlanetSeriesMultiples, AdditionTheoremMatchesDirectTrigonometry) {
  // The angles are in radians and spread over one turn; 0.0 is the case where every sine is zero.
  for (double m : {0.0, 0.3, 1.9, 3.1, 4.7, 6.2}) {
    series::Multiples t;
    series::BuildMultiples(t, m, series::kMaxMultiple);
    for (int k = -series::kMaxMultiple; k <= series::kMaxMultiple; ++k) {
      // The direct call on k * m is the yardstick. The tolerance leaves room for the rounding that
      // gathers when a multiple is reached by adding angles.
      EXPECT_NEAR(t.Cos(k), std::cos(k * m), 1e-13) << "m " << m << " k " << k;
      EXPECT_NEAR(t.Sin(k), std::sin(k * m), 1e-13) << "m " << m << " k " << k;
    }
    // Negative multiples are the mirror image, exactly.
    for (int k = 1; k <= series::kMaxMultiple; ++k) {
      // Cosine is even and sine is odd. Equality to the bit holds when the negative side takes the
      // positive side's values with the sign changed, and could fail if it were worked out by
      // itself.
      EXPECT_EQ(t.Cos(-k), t.Cos(k));
      EXPECT_EQ(t.Sin(-k), -t.Sin(k));
    }
  }
}

// Three rows of one argument (t = 0, 1, 2) equal one row with the
// coefficients weighted by 1, T, T².
// clang-format off
constexpr Term kThreeRowsOfOneArgument[] = {
    {Perturber::Venus, 2, -3, 0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0},
    {Perturber::Venus, 2, -3, 1, 10.0, 20.0, 30.0, 40.0, 50.0, 60.0},
    {Perturber::Venus, 2, -3, 2, 100.0, 200.0, 300.0, 400.0, 500.0, 600.0},
};
// clang-format on

TEST(PlanetSeriesWalk, TimeTermsReuseTheArgumentTimesT) {
  // T is neither 0 nor 1, so the weights 1, T and T² differ and a row given the wrong power of T
  // changes the sums.
  const double mOwn = 1.234, mVenus = 4.321, T = 0.7;
  series::Multiples own, venus;
  // The limits 2 and 3 are the largest multiples, by size, that the three rows use. A row added
  // with a larger multiple needs a larger limit here.
  series::BuildMultiples(own, mOwn, 2);
  series::BuildMultiples(venus, mVenus, 3);
  series::PerturberTables perturbers;
  // The rows name Venus as their only perturber, so no other table has to be set.
  perturbers.Set(Perturber::Venus, venus);
  series::Accumulators acc;
  series::AddTerms(kThreeRowsOfOneArgument, own, perturbers, T, acc);
  // The argument comes to 2 · 1.234 − 3 · 4.321 = −10.495 radians.
  const double a = 2 * mOwn - 3 * mVenus, u = std::cos(a), v = std::sin(a);
  // The rows' coefficients stand in the ratio 1 : 10 : 100, so one factor covers all three sums: 1
  // + 7 + 49 = 57 at T = 0.7.
  const double w = 1 + 10 * T + 100 * T * T;
  // The first two coefficients of a row are the cosine and sine parts of dl, the next two those of
  // dr and the last two those of db.
  EXPECT_NEAR(acc.dl, w * (1 * u + 2 * v), 1e-12);
  EXPECT_NEAR(acc.dr, w * (3 * u + 4 * v), 1e-12);
  EXPECT_NEAR(acc.db, w * (5 * u + 6 * v), 1e-12);
}

// The two-moment walk in 256-bit registers gives the bits of the walk in
// pairs, over every term list the series evaluate, at moments across the
// range and with T = 0, where every time term vanishes.
TEST(PlanetSeriesWalk, WideWalkGivesThePairsBits) {
  // The wide walk must not be called without this check: its instructions would stop the program
  // on a processor that lacks AVX2.
  if (!trig_detail::HasAvx2()) GTEST_SKIP() << "no AVX2 on this processor";
  // The nine lists share the row type Term. The Sun's Moon terms and Pluto's Jupiter-Saturn terms
  // have other types and do not go through this walk.
  const std::span<const Term> lists[] = {series::kSun200Terms,    series::kMercury200Terms, series::kVenus200Terms,
                                         series::kMars200Terms,   series::kJupiter200Terms, series::kSaturn200Terms,
                                         series::kUranus200Terms, series::kNeptune200Terms, series::kPluto200Terms};
  // The two lanes are two moments. 1/876600 of a century is one hour (36525 days of 24 hours), and
  // the last pair lies far apart, so a walk that used one lane's T for both would differ clearly.
  const DoublePair moments[] = {{0.0, 0.0}, {-1.0, -1.0 - 1.0 / 876600}, {0.8674, 0.8674 - 1.0 / 876600}, {1.0, -0.25}};
  // Runs on across lists and moments instead of starting again, so each combination gets other
  // angles.
  int seed = 0;
  for (const std::span<const Term> terms : lists) {
    for (const DoublePair T : moments) {
      // Tables of made-up anomalies: the walk's arithmetic, not the angles, is under test.
      series::MultiplesOfTwo own, tables[series::kPerturberCount];
      // The lanes move in opposite directions as the seed grows, so they do not stay equal. With
      // seed 0 and offset 0.1 the pair is 0.8 and 2.8; with seed 1 and offset 0.2 it is 2.2 and
      // 2.1.
      auto anomaly = [&seed](double lane) { return DoublePair{0.7 + 1.3 * seed + lane, 2.9 - 0.6 * seed - lane}; };
      const SineCosinePair ownSc = SinCos(anomaly(0.1));
      series::BuildMultiplesFrom<DoublePair>(own, ownSc.cos, ownSc.sin, series::kMaxMultiple);
      series::PerturberTables<DoublePair> perturbers;
      // Every perturber gets a table, whether or not the list at hand names it, so the same setup
      // serves all nine lists.
      for (int p = 0; p < series::kPerturberCount; ++p, ++seed) {
        const SineCosinePair sc = SinCos(anomaly(0.2 * p));
        series::BuildMultiplesFrom<DoublePair>(tables[p], sc.cos, sc.sin, series::kMaxMultiple);
        perturbers.Set(static_cast<Perturber>(p), tables[p]);
      }
      // Both walks start from the same bits, and the start is not plain zero, so a walk that
      // overwrote the sums instead of adding to them would differ from the other. The -0.0 shows
      // whether a zero was added, as -0.0 + 0.0 gives +0.0.
      series::Accumulators<DoublePair> wide{{1.5, -2.5}, {0.25, 0.0}, {-0.0, 3.0}}, pairs = wide;
      series::AddTermsAvx2(terms, own, perturbers, T, wide);
      series::AddTermsPortable(terms, own, perturbers, T, pairs);
      // Comparing bytes is stricter than ==, which takes 0.0 and -0.0 as equal.
      EXPECT_EQ(std::memcmp(&wide, &pairs, sizeof wide), 0) << terms.size() << " terms at T = " << T[0] << ", " << T[1];
    }
  }
}

// A time term reuses the argument of the row before it, so it must carry the same multiples. Here
// the second row has t = 1 but the argument (2, -2) after (2, -3), and would scale the wrong sine
// and cosine by T. The checks run at compile time, so a broken one stops the build and does not
// show as a failed test.
TEST(PlanetSeriesWalk, ATimeTermOutOfPlaceIsRejected) {
  // clang-format off
  constexpr Term kMisplaced[] = {
      {Perturber::Venus, 2, -3, 0, 1, 0, 0, 0, 0, 0},
      {Perturber::Venus, 2, -2, 1, 1, 0, 0, 0, 0, 0},
  };
  // clang-format on
  static_assert(!series::TimeTermsFollowTheirRow(kMisplaced));
  static_assert(series::MaxOwnMultiple(kMisplaced) == 2);
  // The sign is dropped before the maximum is taken: -3 and -2 give 3, the size the perturber's
  // table must reach.
  static_assert(series::MaxPerturberMultiple(kMisplaced, Perturber::Venus) == 3);
  SUCCEED();
}

// ---- The Sun.

TEST(ComputeSun, ClosingLongitudeAtJ2000IsNearTheUnperturbedValue) {
  // 360·Frac(0.7859453 + 0.9931266) = 280.466°; perturbations, aberration and
  // nutation move it by less than 0.2°.
  const double unperturbed = 360.0 * (0.7859453 + 0.9931266 - 1.0);
  // Taking off 1 does the work of Frac, since the sum is 1.7790719; 0.7790719 of a turn is
  // 280.4659°.
  EXPECT_NEAR(unperturbed, 280.466, 0.0005);
  AstroContext ctx;
  BodyPosition sun;
  ComputeSun(ctx, sun, 0.0, kTropical);
  // A plain difference is enough here, because 280° is far from the wrap at 360°.
  EXPECT_NEAR(ctx.sun.longitude, unperturbed, 0.2);
  EXPECT_NEAR(sun.tropical, unperturbed, 0.2);
  EXPECT_NEAR(ctx.sun.radius, 0.9833, 0.0005);  // perihelion is two days later
}

// One call fills two places: the context keeps the Sun as seen from the Earth, for the planets
// computed after it, and the record's heliocentric fields hold the Earth.
TEST(ComputeSun, StoresItsPositionInTheContextAndTheEarthsInTheRecord) {
  AstroContext ctx;
  BodyPosition sun;
  const double T = 0.123;
  ComputeSun(ctx, sun, T, Ayanamsa{23.85});
  // Tells which moment the stored Sun belongs to; a planet computed for another T must not use it.
  EXPECT_EQ(ctx.sunT, T);
  EXPECT_EQ(ctx.currentT, T);
  // The input is a heliocentric place, and the Sun's own is the origin, hence three exact zeros.
  EXPECT_EQ(sun.input.radius, 0.0);
  EXPECT_EQ(sun.input.latitude, 0.0);
  EXPECT_EQ(sun.input.longitude, 0.0);
  // The Earth seen from the Sun lies opposite the Sun seen from the Earth: half a turn on in
  // longitude, the latitude with its sign changed and the same radius. A Sun at 280.5° puts the
  // Earth at 100.5°.
  EXPECT_DOUBLE_EQ(sun.helioLongitude, Reduce360(ctx.sun.longitude + 180.0));
  EXPECT_EQ(sun.helioLatitude, -ctx.sun.latitude);
  EXPECT_EQ(sun.helioRadius, ctx.sun.radius);
  EXPECT_NEAR(sun.distance, ctx.sun.radius, 1e-5);  // aberration barely changes the length
  EXPECT_DOUBLE_EQ(sun.sidereal, Reduce360(sun.tropical - 23.85));
  EXPECT_EQ(sun.tropicalCopy, sun.tropical);
}

// ---- Every entry point.

TEST(PlanetSeries, PlanetsKeepTheirHeliocentricPositionForDisplay) {
  for (const PlanetCase& p : kPlanets) {
    // The Sun's record has a zero input and the Earth in its heliocentric fields, so the
    // equalities below do not hold for it.
    if (p.compute == ComputeSun) continue;
    // A new context for each planet, so the check of sunT shows that the planet's own call brought
    // in the Sun.
    AstroContext ctx;
    BodyPosition body;
    p.compute(ctx, body, -0.37, kTropical);
    SCOPED_TRACE(p.name);
    EXPECT_EQ(ctx.currentT, -0.37);
    EXPECT_EQ(ctx.sunT, -0.37);
    EXPECT_EQ(body.helioLongitude, body.input.longitude);
    EXPECT_EQ(body.helioLatitude, body.input.latitude);
    EXPECT_EQ(body.helioRadius, body.input.radius);
    // Mercury comes nearest to the Sun, at about 0.31 astronomical units, so 0.3 is a floor for
    // every planet in the list.
    EXPECT_GT(body.input.radius, 0.3);
  }
}

// Covers 3000 years on either side of J2000.0 in steps of about seven years, far enough for the
// mean longitudes to run through many turns in both directions.
TEST(PlanetSeries, AllLongitudesLieInTheCircle) {
  // Shared by the whole sweep, so the Sun it holds is replaced from one moment to the next.
  AstroContext ctx;
  const Ayanamsa ayanamsa{23.85686461};
  for (double T = -30.0; T <= 30.0; T += 0.0731) {
    for (const PlanetCase& p : kPlanets) {
      BodyPosition body;
      p.compute(ctx, body, T, ayanamsa);
      for (double lon : {body.tropical, body.sidereal, body.tropicalCopy, body.rightAscension, body.helioLongitude}) {
        // The upper bound is strict because a tiny negative angle plus 360 can round to exactly
        // 360. ASSERT ends the test at the first bad value, so one fault does not print thousands
        // of lines.
        ASSERT_GE(lon, 0.0) << p.name << " T " << T;
        ASSERT_LT(lon, 360.0) << p.name << " T " << T;
      }
      ASSERT_LE(std::fabs(body.latitude), 90.0) << p.name << " T " << T;
    }
  }
}

// The result must not depend on what the context held before the call. Each planet is computed
// three ways, after the right Sun, after the Sun of another moment and in a new context, and the
// results must be equal to the bit.
TEST(PlanetSeries, AStaleSunIsReplacedByTheSunOfTheMoment) {
  const double T = 0.2468;
  for (const PlanetCase& p : kPlanets) {
    if (p.compute == ComputeSun) continue;
    SCOPED_TRACE(p.name);
    // The pipeline's order: the Sun for T, then the planet.
    AstroContext fresh;
    BodyPosition sun, expected;
    ComputeSun(fresh, sun, T, kTropical);
    p.compute(fresh, expected, T, kTropical);
    // A context that holds the Sun of another moment, and one with none.
    AstroContext stale;
    BodyPosition other, got;
    // Only one hour earlier: the Sun moves about 0.04° in that time, so a planet that used the old
    // Sun would be slightly off, which the exact comparisons catch.
    ComputeSun(stale, other, T - 1.0 / 876600.0, kTropical);
    p.compute(stale, got, T, kTropical);
    // A context in its starting state must not pass for one that holds the Sun of T.
    AstroContext empty;
    BodyPosition gotFromEmpty;
    p.compute(empty, gotFromEmpty, T, kTropical);
    for (const BodyPosition* b : {&got, &gotFromEmpty}) {
      EXPECT_EQ(b->tropical, expected.tropical);
      EXPECT_EQ(b->latitude, expected.latitude);
      EXPECT_EQ(b->distance, expected.distance);
      EXPECT_EQ(b->rightAscension, expected.rightAscension);
      EXPECT_EQ(b->declination, expected.declination);
      EXPECT_EQ(b->input.longitude, expected.input.longitude);
    }
    // The call also leaves the right Sun behind in the context, not just a right planet.
    EXPECT_EQ(stale.sunT, T);
    EXPECT_EQ(stale.sun.longitude, fresh.sun.longitude);
  }
}

// ---- Golden values computed independently from the same rules
// (tests/reference/positions.json). The README promises about 1e-7°; a
// faithful evaluation of the same formulas agrees to rounding, so the bound
// here is 1e-9° (a wrong coefficient of 0.01″ would already show).

TEST(PlanetSeries, MatchTheGoldenPositions) {
  std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/positions.json");
  // Stops here with the file's name; parsing an unopened stream would throw an error that does not
  // mention it.
  ASSERT_TRUE(in) << "positions.json";
  const nlohmann::json moments = nlohmann::json::parse(in);
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_GE(moments.size(), 5u);
  for (const auto& moment : moments) {
    const double T = moment.at("T").get<double>();
    // One context per moment, shared by its bodies; the Sun stands first in kPlanets, so it is
    // computed before the planets.
    AstroContext ctx;
    const Ayanamsa ayanamsa{moment.at("ayanamsa").get<double>()};
    for (const PlanetCase& p : kPlanets) {
      SCOPED_TRACE(std::string(p.name) + " T " + std::to_string(T));
      // at() throws on a missing key, so a body or field absent from the file fails the test
      // instead of being read as some default.
      const auto& want = moment.at("bodies").at(p.name);
      BodyPosition body;
      p.compute(ctx, body, T, ayanamsa);
      // The difference is brought to between -180 and 180, so angles on either side of 0° compare
      // as near: 359.9999999999 against 0 gives about -1e-10, not almost 360.
      auto angle = [](double got, double expected) { return std::remainder(got - expected, 360.0); };
      EXPECT_NEAR(angle(body.tropical, want.at("tropical").get<double>()), 0.0, 1e-9);
      EXPECT_NEAR(angle(body.sidereal, want.at("sidereal").get<double>()), 0.0, 1e-9);
      // Latitude and declination do not wrap, so they are compared directly.
      EXPECT_NEAR(body.latitude, want.at("lat").get<double>(), 1e-9);
      EXPECT_NEAR(angle(body.rightAscension, want.at("ra").get<double>()), 0.0, 1e-9);
      EXPECT_NEAR(body.declination, want.at("dec").get<double>(), 1e-9);
      // The tolerance grows with the distance: at 30 it is 3e-11, at 1 it is 1e-12.
      EXPECT_NEAR(body.distance, want.at("dist").get<double>(), 1e-12 * want.at("dist").get<double>());
    }
  }
}

}  // namespace
}  // namespace tarkon
