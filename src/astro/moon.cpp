// The Moon: the Montenbruck–Pfleger series MOON (an abridgement of Brown's
// lunar theory), geocentric ecliptic coordinates of the mean equinox of date,
// then the apparent-place conversion.
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"
#include "astro/lanes.h"
#include "astro/moon_terms.h"
#include "astro/planet_series.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// sin(2π·Frac(phase + rate·T)) of N arguments given in revolutions.
template <typename L, typename Term, std::size_t N>
void SinesOfRevolutions(const Term (&terms)[N], L T, L (&sines)[N]) {
  series::SinesOfAngles<N>([&](std::size_t k) { return kTwoPi * lanes::Frac(terms[k].phase + terms[k].rate * T); },
                           sines);
}

// Largest multiples of the four fundamental arguments the term lists use.
constexpr int kMaxMultiple = 6;
enum Argument { kMoonAnomaly = 0, kSunAnomaly = 1, kLatitudeArgument = 2, kElongation = 3 };
constexpr int kArgumentCount = 4;
constexpr int kTableSize[kArgumentCount] = {4, 3, 4, 6};

// A (cos, sin) pair, or two coefficients of one term, in one register.
using Pair = DoublePair;

inline Pair LoadPair(const double* first) {
  Pair p;
  std::memcpy(&p, first, sizeof p);
  return p;
}

// cos and sin of the multiples −n..n of the four arguments. Each table is
// grown from its first multiple already multiplied by the argument's factor,
// so multiple k carries the factor to the power |k|: this is how the series
// applies the corrections for the eccentricities and the inclination. Each
// entry is held as (cos, sin) and turned by 90°, (−sin, cos), the two halves
// of the addition theorem; entries beyond a table's n stay (1, 0).
struct Multiples {
  Pair cs[kArgumentCount][2 * kMaxMultiple + 1];
  Pair turned[kArgumentCount][2 * kMaxMultiple + 1];

  // `sc` holds the sine and cosine of the argument.
  void Build(Argument a, lanes::SinCosOf<double> sc, double factor) {
    double co[2 * kMaxMultiple + 1], si[2 * kMaxMultiple + 1];
    double* c = co + kMaxMultiple;
    double* s = si + kMaxMultiple;
    const int n = kTableSize[a];
    c[0] = 1.0;
    s[0] = 0.0;
    c[1] = sc.cos * factor;
    s[1] = sc.sin * factor;
    for (int k = 2; k <= n; ++k) {
      c[k] = c[k - 1] * c[1] - s[k - 1] * s[1];
      s[k] = s[k - 1] * c[1] + c[k - 1] * s[1];
    }
    for (int k = 1; k <= n; ++k) {
      c[-k] = c[k];
      s[-k] = -s[k];
    }
    for (int k = -kMaxMultiple; k <= kMaxMultiple; ++k) {
      const bool inTable = k >= -n && k <= n;
      const double ck = inTable ? c[k] : 1.0, sk = inTable ? s[k] : 0.0;
      cs[a][k + kMaxMultiple] = Pair{ck, sk};
      turned[a][k + kMaxMultiple] = Pair{-sk, ck};
    }
  }

  // (cos, sin) of xy's angle plus multiple k of argument a, by the addition
  // theorem.
  Pair Turn(Pair xy, Argument a, int k) const {
    const Pair x = {xy[0], xy[0]}, y = {xy[1], xy[1]};
    return x * cs[a][k + kMaxMultiple] + y * turned[a][k + kMaxMultiple];
  }
};

// The arguments p·l + q·l' + r·F + s·D of the solar and latitude terms are
// combined in the order l, l', F, D. Many terms share their first two or
// three multiples, so each distinct p·l + q·l' and p·l + q·l' + r·F is
// combined once and the terms start from it: the same products in the same
// order, a third of them.
struct PartialArgument {
  std::int8_t from;  // the shorter partial argument it extends (or p, for the first)
  std::int8_t multiple;
};

constexpr int kMaxPartials = 64;

struct ArgumentPlan {
  int firstCount = 0, secondCount = 0;
  PartialArgument first[kMaxPartials] = {};   // p·l + q·l': from = p, multiple = q
  PartialArgument second[kMaxPartials] = {};  // + r·F: from = index into first, multiple = r
  std::uint8_t solar[std::size(moon::kSolarTerms)] = {};
  std::uint8_t latitude[std::size(moon::kLatitudeTerms)] = {};

  constexpr int Second(int p, int q, int r) {
    int f = 0;
    while (f < firstCount && !(first[f].from == p && first[f].multiple == q)) ++f;
    if (f == firstCount) first[firstCount++] = {static_cast<std::int8_t>(p), static_cast<std::int8_t>(q)};
    int s = 0;
    while (s < secondCount && !(second[s].from == f && second[s].multiple == r)) ++s;
    if (s == secondCount) second[secondCount++] = {static_cast<std::int8_t>(f), static_cast<std::int8_t>(r)};
    return s;
  }
};

constexpr ArgumentPlan MakeArgumentPlan() {
  ArgumentPlan plan;
  for (std::size_t k = 0; k < std::size(moon::kSolarTerms); ++k) {
    const moon::SolarTerm& t = moon::kSolarTerms[k];
    plan.solar[k] = static_cast<std::uint8_t>(plan.Second(t.p, t.q, t.r));
  }
  for (std::size_t k = 0; k < std::size(moon::kLatitudeTerms); ++k) {
    const moon::LatitudeTerm& t = moon::kLatitudeTerms[k];
    plan.latitude[k] = static_cast<std::uint8_t>(plan.Second(t.p, t.q, t.r));
  }
  return plan;
}

constexpr ArgumentPlan kArgumentPlan = MakeArgumentPlan();
static_assert(kArgumentPlan.firstCount < kMaxPartials && kArgumentPlan.secondCount < kMaxPartials);

// The same tables for two moments, each entry holding both moments' values.
struct MultiplesOfTwo {
  DoublePair c[kArgumentCount][2 * kMaxMultiple + 1];
  DoublePair s[kArgumentCount][2 * kMaxMultiple + 1];

  void Build(Argument a, lanes::SinCosOf<DoublePair> sc, DoublePair factor) {
    DoublePair co[2 * kMaxMultiple + 1], si[2 * kMaxMultiple + 1];
    DoublePair* cc = co + kMaxMultiple;
    DoublePair* ss = si + kMaxMultiple;
    const int n = kTableSize[a];
    cc[0] = DoublePair{1.0, 1.0};
    ss[0] = DoublePair{0.0, 0.0};
    cc[1] = sc.cos * factor;
    ss[1] = sc.sin * factor;
    for (int k = 2; k <= n; ++k) {
      cc[k] = cc[k - 1] * cc[1] - ss[k - 1] * ss[1];
      ss[k] = ss[k - 1] * cc[1] + cc[k - 1] * ss[1];
    }
    for (int k = -kMaxMultiple; k <= kMaxMultiple; ++k) {
      const bool inTable = k >= -n && k <= n;
      c[a][k + kMaxMultiple] = inTable ? cc[k < 0 ? -k : k] : DoublePair{1.0, 1.0};
      s[a][k + kMaxMultiple] = inTable ? (k < 0 ? -ss[-k] : ss[k]) : DoublePair{0.0, 0.0};
    }
  }

  // The one-moment table's Turn, lane by lane: x·cos + y·(−sin), x·sin + y·cos.
  lanes::SinCosOf<DoublePair> Turn(lanes::SinCosOf<DoublePair> xy, Argument a, int k) const {
    const DoublePair ck = c[a][k + kMaxMultiple], sk = s[a][k + kMaxMultiple];
    return {xy.cos * sk + xy.sin * ck, xy.cos * ck + xy.sin * (-sk)};
  }
};

// (cos, sin) of every p·l + q·l' + r·F of the plan, for one moment as a
// (cos, sin) register, for two as the sines and cosines of both.
template <typename L>
using MoonTables = std::conditional_t<std::is_same_v<L, double>, Multiples, MultiplesOfTwo>;
template <typename L>
using Angle = std::conditional_t<std::is_same_v<L, double>, Pair, lanes::SinCosOf<DoublePair>>;

inline Pair Multiple(const Multiples& m, Argument a, int k) { return m.cs[a][k + kMaxMultiple]; }
inline lanes::SinCosOf<DoublePair> Multiple(const MultiplesOfTwo& m, Argument a, int k) {
  return {m.s[a][k + kMaxMultiple], m.c[a][k + kMaxMultiple]};
}

template <typename L>
struct PartialArguments {
  Angle<L> second[kMaxPartials];

  explicit PartialArguments(const MoonTables<L>& m) {
    Angle<L> first[kMaxPartials];
    for (int f = 0; f < kArgumentPlan.firstCount; ++f) {
      const PartialArgument& a = kArgumentPlan.first[f];
      first[f] = m.Turn(Multiple(m, kMoonAnomaly, a.from), kSunAnomaly, a.multiple);
    }
    for (int s = 0; s < kArgumentPlan.secondCount; ++s) {
      const PartialArgument& a = kArgumentPlan.second[s];
      second[s] = m.Turn(first[a.from], kLatitudeArgument, a.multiple);
    }
  }
};

// The sums of the solar and latitude terms (arc-seconds): the sine of each
// argument feeds DLAM and DS, its cosine GAM1C and SINPI (which starts at
// 3422.7); the latitude terms' sines feed N.
template <typename L>
struct SolarSums {
  L dlam, ds, gam1c, sinpi, n;
};

SolarSums<double> SumSolarTerms(const Multiples& tables) {
  const PartialArguments<double> partial(tables);
  Pair sineSums = {0.0, 0.0}, cosineSums = {0.0, 3422.7};
  for (std::size_t k = 0; k < std::size(moon::kSolarTerms); ++k) {
    const moon::SolarTerm& term = moon::kSolarTerms[k];
    const Pair xy = tables.Turn(partial.second[kArgumentPlan.solar[k]], kElongation, term.s);
    sineSums += LoadPair(&term.dlam) * Pair{xy[1], xy[1]};
    cosineSums += LoadPair(&term.gam1c) * Pair{xy[0], xy[0]};
  }
  double n = 0;
  for (std::size_t k = 0; k < std::size(moon::kLatitudeTerms); ++k) {
    const moon::LatitudeTerm& term = moon::kLatitudeTerms[k];
    const Pair xy = tables.Turn(partial.second[kArgumentPlan.latitude[k]], kElongation, term.s);
    n += term.n * xy[1];
  }
  return {sineSums[0], sineSums[1], cosineSums[0], cosineSums[1], n};
}

// The same for two moments, lane by lane what the one-moment sums do.
SolarSums<DoublePair> SumSolarTerms(const MultiplesOfTwo& tables) {
  const PartialArguments<DoublePair> partial(tables);
  SolarSums<DoublePair> sums{{0.0, 0.0}, {0.0, 0.0}, {0.0, 0.0}, {3422.7, 3422.7}, {0.0, 0.0}};
  for (std::size_t k = 0; k < std::size(moon::kSolarTerms); ++k) {
    const moon::SolarTerm& term = moon::kSolarTerms[k];
    const lanes::SinCosOf<DoublePair> xy = tables.Turn(partial.second[kArgumentPlan.solar[k]], kElongation, term.s);
    sums.dlam += term.dlam * xy.sin;
    sums.ds += term.ds * xy.sin;
    sums.gam1c += term.gam1c * xy.cos;
    sums.sinpi += term.sinpi * xy.cos;
  }
  for (std::size_t k = 0; k < std::size(moon::kLatitudeTerms); ++k) {
    const moon::LatitudeTerm& term = moon::kLatitudeTerms[k];
    sums.n += term.n * tables.Turn(partial.second[kArgumentPlan.latitude[k]], kElongation, term.s).sin;
  }
  return sums;
}

// A term list whose multiples exceed the tables could not be evaluated.
constexpr bool TermsFitTables() {
  auto fits = [](int k, int a) { return k >= -kTableSize[a] && k <= kTableSize[a]; };
  for (const moon::SolarTerm& t : moon::kSolarTerms)
    if (!fits(t.p, 0) || !fits(t.q, 1) || !fits(t.r, 2) || !fits(t.s, 3)) return false;
  for (const moon::LatitudeTerm& t : moon::kLatitudeTerms)
    if (!fits(t.p, 0) || !fits(t.q, 1) || !fits(t.r, 2) || !fits(t.s, 3)) return false;
  return true;
}
static_assert(TermsFitTables(), "a Moon term uses a multiple beyond its table");
static_assert(std::size(moon::kSolarTerms) == 104 && std::size(moon::kLatitudeTerms) == 10 &&
                  std::size(moon::kPlanetaryTerms) == 11 && std::size(moon::kLongPeriodTerms) == 7 &&
                  std::size(moon::kInclinationTerms) == 3,
              "the Moon's term lists are evaluated in full");

// The Moon's geocentric position of the mean equinox of date: distance in
// Earth radii, latitude and longitude in degrees.
template <typename L>
lanes::Polar<L> MoonSeries(L T) {
  const L T2 = T * T;

  // Long-period corrections of the mean elements (arc-seconds) and of the
  // inclination factor.
  L dl0{}, dl{}, dls{}, df{};
  L longPeriod[std::size(moon::kLongPeriodTerms)];
  SinesOfRevolutions(moon::kLongPeriodTerms, T, longPeriod);
  for (std::size_t k = 0; k < std::size(moon::kLongPeriodTerms); ++k) {
    const moon::LongPeriodTerm& term = moon::kLongPeriodTerms[k];
    const L s = longPeriod[k];
    dl0 += term.dl0 * s;
    dl += term.dl * s;
    dls += term.dls * s;
    df += term.df * s;
  }
  const L dd = dl0 - dls;
  L dgam{};
  L inclination[std::size(moon::kInclinationTerms)];
  SinesOfRevolutions(moon::kInclinationTerms, T, inclination);
  for (std::size_t k = 0; k < std::size(moon::kInclinationTerms); ++k)
    dgam += moon::kInclinationTerms[k].coefficient * inclination[k];

  // Mean arguments of date, radians: the Moon's mean longitude, its mean
  // anomaly, the Sun's mean anomaly, the argument of latitude, the elongation.
  using lanes::Frac;
  const L l0 = kTwoPi * Frac(0.60643382 + 1336.85522467 * T - 0.00000313 * T2) + dl0 / kArcsecondsPerRadian;
  const L l = kTwoPi * Frac(0.37489701 + 1325.55240982 * T + 0.00002565 * T2) + dl / kArcsecondsPerRadian;
  const L ls = kTwoPi * Frac(0.99312619 + 99.99735956 * T - 0.00000044 * T2) + dls / kArcsecondsPerRadian;
  const L f = kTwoPi * Frac(0.25909118 + 1342.22782980 * T - 0.00000892 * T2) + df / kArcsecondsPerRadian;
  const L d = kTwoPi * Frac(0.82736186 + 1236.85308708 * T - 0.00000397 * T2) + dd / kArcsecondsPerRadian;

  const L inclinationFactor = 1.000002708 + 139.978 * dgam;
  lanes::SinCosOf<L> sc[4];
  series::SinCosOfFour<L>({l, ls, f, d}, sc);
  const lanes::SinCosOf<L> scl = sc[0], scls = sc[1], scf = sc[2], scd = sc[3];
  MoonTables<L> tables;
  tables.Build(kMoonAnomaly, {scl.sin, scl.cos}, lanes::Splat<L>(1.000002208));
  tables.Build(kSunAnomaly, {scls.sin, scls.cos}, 0.997504612 - 0.002495388 * T);
  tables.Build(kLatitudeArgument, {scf.sin, scf.cos}, inclinationFactor);
  tables.Build(kElongation, {scd.sin, scd.cos}, lanes::Splat<L>(1.0));

  // Solar perturbations: longitude, argument of latitude, latitude
  // coefficient and parallax (arc-seconds), and the latitude term N.
  const SolarSums<L> sums = SumSolarTerms(tables);
  L dlam = sums.dlam;
  L planetary[std::size(moon::kPlanetaryTerms)];
  SinesOfRevolutions(moon::kPlanetaryTerms, T, planetary);
  for (std::size_t k = 0; k < std::size(moon::kPlanetaryTerms); ++k)
    dlam += moon::kPlanetaryTerms[k].amplitude * planetary[k];

  const L longitude = 360.0 * Frac((l0 + dlam / kArcsecondsPerRadian) / kTwoPi);
  const L s = f + sums.ds / kArcsecondsPerRadian;
  lanes::SinCosOf<L> sc1, sc3;
  series::SinCosOfTwo(s, 3 * s, sc1, sc3);
  const L latitude =
      (inclinationFactor * (18518.511 + 1.189 + sums.gam1c) * sc1.sin - 6.24 * sc3.sin + sums.n) / 3600.0;
  const L sinpi = sums.sinpi * 0.999953253;
  const L distance = kArcsecondsPerRadian / sinpi;  // Earth radii
  return {distance, latitude, longitude};
}

}  // namespace

void ComputeMoonPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  ctx.currentT = T;
  const lanes::Polar<double> p = MoonSeries(T);
  body.input = {p.radius, p.latitude, p.longitude};
  ApparentFromGeocentric(ctx, body, T, ayanamsa, parts);
}

void ComputeMoonAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  const lanes::Polar<DoublePair> p = MoonSeries(two.T);
  first.input = {p.radius[0], p.latitude[0], p.longitude[0]};
  second.input = {p.radius[1], p.latitude[1], p.longitude[1]};
  ApparentFromGeocentric(two, first, second, p);
}

void ComputeMoon(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeMoonPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
