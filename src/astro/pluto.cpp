// PLU200: Pluto, perturbed by Jupiter and Saturn, referred to the mean
// equinox and ecliptic of B1950 and then rotated to the ecliptic and equinox
// of date.
#include <iterator>

#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/planet_series.h"
#include "astro/pluto200_terms.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kPluto200Terms;
constexpr auto& kJupSatTerms = series::kPluto200JupSatTerms;

// The largest |k| of the list, which sets how far the jupsat table is filled; k = −2 and k = 1
// would give 2.
constexpr int MaxJupSatMultiple() {
  int n = 0;
  for (const series::PlutoJupSatTerm& t : kJupSatTerms) n = t.k < 0 ? (-t.k > n ? -t.k : n) : (t.k > n ? t.k : n);
  return n;
}
constexpr bool JupSatOwnMultiplesWithin(int n) {
  for (const series::PlutoJupSatTerm& t : kJupSatTerms)
    if (t.i > n || t.i < -n) return false;
  return true;
}

static_assert(std::size(kTerms) == 26, "PLU200 has 26 term lines");
static_assert(std::size(kJupSatTerms) == 2, "PLU200 has 2 Jupiter-Saturn terms");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
static_assert(series::OnlyPerturbers(kTerms,
                                     [](Perturber p) { return p == Perturber::Jupiter || p == Perturber::Saturn; }));
// BuildMultiples fills entries −n..n only; with n = 0 the entries 1 of Jupiter and −1 of Saturn
// would be read unset.
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Jupiter) >= 1 &&
                  series::MaxPerturberMultiple(kTerms, Perturber::Saturn) >= 1,
              "M_J − M_S is read from the tables");
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
// The own table is sized from kTerms alone, yet the Jupiter–Saturn loop reads it at t.i as well,
// so those rows must not reach further.
static_assert(JupSatOwnMultiplesWithin(series::MaxOwnMultiple(kTerms)));
static_assert(MaxJupSatMultiple() <= series::kMaxMultiple);

// The conversion factor of the precession step as published, degrees per
// radian to seven decimals; Pluto's place of date has always been computed
// with it, so it stays apart from the exact factor.
constexpr double kPublishedDegreesPerRadian = 57.2957795;

// The inclination of the ecliptic of date to the ecliptic of B1950, η, in
// radians (τ = T + 0.5 centuries from B1950).
template <typename L>
L EclipticInclination(L T) {
  return 0.000228 * (T + 0.5);
}

// The rotation of the B1950 ecliptic position to the ecliptic and equinox
// of date; `inclination` holds sin η and cos η.
template <typename L>
lanes::Polar<L> B1950ToDate(const lanes::Polar<L>& b1950, L T, lanes::SinCosOf<L> inclination) {
  const L tau = T + 0.5;
  const double node = 3.044;                         // longitude of its node, Π
  const L p = (0.0243764 + 0.00000539 * tau) * tau;  // general precession in longitude
  const L lambda = b1950.longitude / kPublishedDegreesPerRadian;
  const L beta = b1950.latitude / kPublishedDegreesPerRadian;
  lanes::SinCosOf<L> nl, b;
  series::SinCosOfTwo(node - lambda, beta, nl, b);
  const L s = nl.sin, c = nl.cos;
  const L cb = b.cos, sb = b.sin;
  const L ce = inclination.cos, se = inclination.sin;
  const L sinBeta = ce * sb + se * cb * s;
  const L denominator = c * cb;
  const L t = (cb * ce * s - sb * se) / denominator;
  // Both arc tangents (atan q = atan2(q, 1)), for one moment in one register.
  const L q = sinBeta / lanes::Sqrt(1.0 - sinBeta * sinBeta);
  L betaDate, arc;
  if constexpr (std::is_same_v<L, double>) {
    const DoublePair arcs = Atan2(DoublePair{q, t}, DoublePair{1.0, 1.0});
    betaDate = arcs[0];
    arc = arcs[1];
  } else {
    betaDate = Atan2(q, lanes::Splat<L>(1.0));
    arc = Atan2(t, lanes::Splat<L>(1.0));
  }
  L lambdaDate = p + node - arc;
  lambdaDate = lanes::Choose(lanes::LessEqual(denominator, lanes::Splat<L>(0.0)), lambdaDate + kPi, lambdaDate);
  lanes::Polar<L> date;
  date.radius = b1950.radius;
  date.latitude = betaDate * kPublishedDegreesPerRadian;
  date.longitude = lanes::Reduce360(lambdaDate * kPublishedDegreesPerRadian);
  return date;
}

template <typename L>
series::Heliocentric<L> PlutoSeries(L T) {
  const L m = series::MeanAnomaly(kPlutoMeanAnomaly, T);
  series::MultiplesFor<L> own, jupiter, saturn, jupsat;
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&jupiter, series::MeanAnomaly(kJupiterMeanAnomaly, T), series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
  });
  // Saturn's anomaly shares a register with the inclination of the ecliptic.
  lanes::SinCosOf<L> scSaturn, scEta;
  series::SinCosOfTwo(series::MeanAnomaly(kSaturnMeanAnomaly, T), EclipticInclination(T), scSaturn, scEta);
  series::BuildMultiplesFrom<L>(saturn, scSaturn.cos, scSaturn.sin,
                                series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // The Jupiter–Saturn terms (published PERTJUS), arguments i·M_P + k·(M_J − M_S).
  const series::CosSin<L> phi = series::AddAngles(jupiter.Cos(1), jupiter.Sin(1), saturn.Cos(-1), saturn.Sin(-1));
  series::BuildMultiplesFrom<L>(jupsat, phi.c, phi.s, MaxJupSatMultiple());
  for (const series::PlutoJupSatTerm& t : kJupSatTerms) {
    const series::CosSin<L> a = series::AddAngles(own.Cos(t.i), own.Sin(t.i), jupsat.Cos(t.k), jupsat.Sin(t.k));
    acc.dl += t.dlc * a.c + t.dls * a.s;
    acc.dr += t.drc * a.c + t.drs * a.s;
    acc.db += t.dbc * a.c + t.dbs * a.s;
  }

  lanes::Polar<L> b1950;
  b1950.longitude = series::RevolutionsToDegrees(0.6232469 + m / kTwoPi + acc.dl / series::kArcsecPerRevolution);
  b1950.radius = 40.7247248 + acc.dr * 1e-5;
  b1950.latitude = -3.909434 + acc.db / 3600.0;
  series::Heliocentric<L> helio;
  helio.position = B1950ToDate(b1950, T, scEta);
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputePlutoPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Pluto, body, PlutoSeries(T), ayanamsa, parts);
}

void ComputePlutoAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Pluto, first, second, PlutoSeries(two.T));
}

void ComputePluto(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputePlutoPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
