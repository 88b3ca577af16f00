// The Moon: the Montenbruck–Pfleger series MOON (an abridgement of Brown's
// lunar theory), geocentric ecliptic coordinates of the mean equinox of date,
// then the apparent-place conversion.
#include <cmath>
#include <cstring>
#include <iterator>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"
#include "astro/moon_terms.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// sin(2π·Frac(phase + rate·T)) of N arguments given in revolutions, two at a time.
template <typename Term, std::size_t N>
void SinesOfRevolutions(const Term (&terms)[N], double T, double (&sines)[N]) {
  for (std::size_t k = 0; k < N; k += 2) {
    const Term& a = terms[k];
    const Term& b = terms[k + 1 < N ? k + 1 : k];
    const SineCosinePair sc =
        SinCos(DoublePair{kTwoPi * Frac(a.phase + a.rate * T), kTwoPi * Frac(b.phase + b.rate * T)});
    sines[k] = sc.sin[0];
    if (k + 1 < N) sines[k + 1] = sc.sin[1];
  }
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
  void Build(Argument a, SineCosine sc, double factor) {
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

// (cos, sin) of every p·l + q·l' + r·F of the plan.
struct PartialArguments {
  Pair second[kMaxPartials];

  explicit PartialArguments(const Multiples& m) {
    Pair first[kMaxPartials];
    for (int f = 0; f < kArgumentPlan.firstCount; ++f) {
      const PartialArgument& a = kArgumentPlan.first[f];
      first[f] = m.Turn(m.cs[kMoonAnomaly][a.from + kMaxMultiple], kSunAnomaly, a.multiple);
    }
    for (int s = 0; s < kArgumentPlan.secondCount; ++s) {
      const PartialArgument& a = kArgumentPlan.second[s];
      second[s] = m.Turn(first[a.from], kLatitudeArgument, a.multiple);
    }
  }
};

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

}  // namespace

void ComputeMoonPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  ctx.currentT = T;
  const double T2 = T * T;

  // Long-period corrections of the mean elements (arc-seconds) and of the
  // inclination factor.
  double dl0 = 0, dl = 0, dls = 0, df = 0;
  double longPeriod[std::size(moon::kLongPeriodTerms)];
  SinesOfRevolutions(moon::kLongPeriodTerms, T, longPeriod);
  for (std::size_t k = 0; k < std::size(moon::kLongPeriodTerms); ++k) {
    const moon::LongPeriodTerm& term = moon::kLongPeriodTerms[k];
    const double s = longPeriod[k];
    dl0 += term.dl0 * s;
    dl += term.dl * s;
    dls += term.dls * s;
    df += term.df * s;
  }
  const double dd = dl0 - dls;
  double dgam = 0;
  double inclination[std::size(moon::kInclinationTerms)];
  SinesOfRevolutions(moon::kInclinationTerms, T, inclination);
  for (std::size_t k = 0; k < std::size(moon::kInclinationTerms); ++k)
    dgam += moon::kInclinationTerms[k].coefficient * inclination[k];

  // Mean arguments of date, radians: the Moon's mean longitude, its mean
  // anomaly, the Sun's mean anomaly, the argument of latitude, the elongation.
  const double l0 = kTwoPi * Frac(0.60643382 + 1336.85522467 * T - 0.00000313 * T2) + dl0 / kArcsecondsPerRadian;
  const double l = kTwoPi * Frac(0.37489701 + 1325.55240982 * T + 0.00002565 * T2) + dl / kArcsecondsPerRadian;
  const double ls = kTwoPi * Frac(0.99312619 + 99.99735956 * T - 0.00000044 * T2) + dls / kArcsecondsPerRadian;
  const double f = kTwoPi * Frac(0.25909118 + 1342.22782980 * T - 0.00000892 * T2) + df / kArcsecondsPerRadian;
  const double d = kTwoPi * Frac(0.82736186 + 1236.85308708 * T - 0.00000397 * T2) + dd / kArcsecondsPerRadian;

  const double inclinationFactor = 1.000002708 + 139.978 * dgam;
  const SineCosinePair lls = SinCos(DoublePair{l, ls}), fd = SinCos(DoublePair{f, d});
  Multiples tables;
  tables.Build(kMoonAnomaly, {lls.sin[0], lls.cos[0]}, 1.000002208);
  tables.Build(kSunAnomaly, {lls.sin[1], lls.cos[1]}, 0.997504612 - 0.002495388 * T);
  tables.Build(kLatitudeArgument, {fd.sin[0], fd.cos[0]}, inclinationFactor);
  tables.Build(kElongation, {fd.sin[1], fd.cos[1]}, 1.0);

  // Solar perturbations: longitude, argument of latitude, latitude
  // coefficient and parallax (arc-seconds).
  // (DLAM, DS) take the sine and (GAM1C, SINPI) the cosine of each argument.
  const PartialArguments partial(tables);
  Pair sineSums = {0.0, 0.0}, cosineSums = {0.0, 3422.7};
  for (std::size_t k = 0; k < std::size(moon::kSolarTerms); ++k) {
    const moon::SolarTerm& term = moon::kSolarTerms[k];
    const Pair xy = tables.Turn(partial.second[kArgumentPlan.solar[k]], kElongation, term.s);
    sineSums += LoadPair(&term.dlam) * Pair{xy[1], xy[1]};
    cosineSums += LoadPair(&term.gam1c) * Pair{xy[0], xy[0]};
  }
  double dlam = sineSums[0], ds = sineSums[1], gam1c = cosineSums[0], sinpi = cosineSums[1];
  double n = 0;
  for (std::size_t k = 0; k < std::size(moon::kLatitudeTerms); ++k) {
    const moon::LatitudeTerm& term = moon::kLatitudeTerms[k];
    const Pair xy = tables.Turn(partial.second[kArgumentPlan.latitude[k]], kElongation, term.s);
    n += term.n * xy[1];
  }
  double planetary[std::size(moon::kPlanetaryTerms)];
  SinesOfRevolutions(moon::kPlanetaryTerms, T, planetary);
  for (std::size_t k = 0; k < std::size(moon::kPlanetaryTerms); ++k)
    dlam += moon::kPlanetaryTerms[k].amplitude * planetary[k];

  const double longitude = 360.0 * Frac((l0 + dlam / kArcsecondsPerRadian) / kTwoPi);
  const double s = f + ds / kArcsecondsPerRadian;
  const SineCosinePair s13 = SinCos(DoublePair{s, 3 * s});
  const double latitude =
      (inclinationFactor * (18518.511 + 1.189 + gam1c) * s13.sin[0] - 6.24 * s13.sin[1] + n) / 3600.0;
  sinpi *= 0.999953253;
  const double distance = kArcsecondsPerRadian / sinpi;  // Earth radii

  body.input = {distance, latitude, longitude};
  ApparentFromGeocentric(ctx, body, T, ayanamsa, parts);
}

void ComputeMoon(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeMoonPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
