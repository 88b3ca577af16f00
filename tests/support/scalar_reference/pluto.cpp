// PLU200: Pluto, perturbed by Jupiter and Saturn, referred to the mean
// equinox and ecliptic of B1950 and then rotated to the ecliptic and equinox
// of date.
#include <iterator>

#include "astro/angles.h"
#include "astro/pluto200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kPluto200Terms;
constexpr auto& kJupSatTerms = series::kPluto200JupSatTerms;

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
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Jupiter) >= 1 &&
                  series::MaxPerturberMultiple(kTerms, Perturber::Saturn) >= 1,
              "M_J − M_S is read from the tables");
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
static_assert(JupSatOwnMultiplesWithin(series::MaxOwnMultiple(kTerms)));
static_assert(MaxJupSatMultiple() <= series::kMaxMultiple);

// The conversion factor of the precession step as published, degrees per
// radian to seven decimals; Pluto's place of date has always been computed
// with it, so it stays apart from the exact factor.
constexpr double kPublishedDegreesPerRadian = 57.2957795;

// The rotation of the B1950 ecliptic position to the ecliptic and equinox
// of date (τ in centuries from B1950).
PolarPosition B1950ToDate(const PolarPosition& b1950, double T) {
  const double tau = T + 0.5;
  const double eta = 0.000228 * tau;                      // inclination of the ecliptic of date
  const double node = 3.044;                              // longitude of its node, Π
  const double p = (0.0243764 + 0.00000539 * tau) * tau;  // general precession in longitude
  const double lambda = b1950.longitude / kPublishedDegreesPerRadian;
  const double beta = b1950.latitude / kPublishedDegreesPerRadian;
  const SineCosine nl = SinCos(node - lambda), b = SinCos(beta), e = SinCos(eta);
  const double s = nl.sin, c = nl.cos;
  const double cb = b.cos, sb = b.sin;
  const double ce = e.cos, se = e.sin;
  const double sinBeta = ce * sb + se * cb * s;
  const double betaDate = std::atan(sinBeta / std::sqrt(1.0 - sinBeta * sinBeta));
  const double denominator = c * cb;
  const double t = (cb * ce * s - sb * se) / denominator;
  double lambdaDate = p + node - std::atan(t);
  if (denominator <= 0) lambdaDate += kPi;
  PolarPosition date;
  date.radius = b1950.radius;
  date.latitude = betaDate * kPublishedDegreesPerRadian;
  date.longitude = scalar_reference::Reduce360(lambdaDate * kPublishedDegreesPerRadian);
  return date;
}

}  // namespace

void ComputePluto(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  series::BeginPlanet(ctx, T);
  const double m = series::MeanAnomaly(kPlutoMeanAnomaly, T);
  series::Multiples own, jupiter, saturn, jupsat;
  series::BuildMultiples(own, m, series::MaxOwnMultiple(kTerms));
  series::BuildMultiples(jupiter, series::MeanAnomaly(kJupiterMeanAnomaly, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Jupiter));
  series::BuildMultiples(saturn, series::MeanAnomaly(kSaturnMeanAnomaly, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // The Jupiter–Saturn terms (published PERTJUS), arguments i·M_P + k·(M_J − M_S).
  const series::CosSin phi = series::AddAngles(jupiter.Cos(1), jupiter.Sin(1), saturn.Cos(-1), saturn.Sin(-1));
  series::BuildMultiplesFrom(jupsat, phi.c, phi.s, MaxJupSatMultiple());
  for (const series::PlutoJupSatTerm& t : kJupSatTerms) {
    const series::CosSin a = series::AddAngles(own.Cos(t.i), own.Sin(t.i), jupsat.Cos(t.k), jupsat.Sin(t.k));
    acc.dl += t.dlc * a.c + t.dls * a.s;
    acc.dr += t.drc * a.c + t.drs * a.s;
    acc.db += t.dbc * a.c + t.dbs * a.s;
  }

  PolarPosition b1950;
  b1950.longitude = series::RevolutionsToDegrees(0.6232469 + m / kTwoPi + acc.dl / series::kArcsecPerRevolution);
  b1950.radius = 40.7247248 + acc.dr * 1e-5;
  b1950.latitude = -3.909434 + acc.db / 3600.0;
  series::FinishPlanet(ctx, PlanetIndex::Pluto, body, B1950ToDate(b1950, T), own, ayanamsa);
}

}  // namespace tarkon::scalar_reference
