// JUP200: Jupiter, perturbed by Saturn and Uranus, with the long-period
// Jupiter–Saturn–Uranus term.
#include <iterator>

#include "astro/jupiter200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kJupiter200Terms;

static_assert(std::size(kTerms) == 50, "JUP200 has 50 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
static_assert(series::OnlyPerturbers(kTerms,
                                     [](Perturber p) { return p == Perturber::Saturn || p == Perturber::Uranus; }));
static_assert(series::MaxOwnMultiple(kTerms) >= 1 && series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Saturn) <= series::kMaxMultiple);

}  // namespace

void ComputeJupiter(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  series::BeginPlanet(ctx, T);
  const double mj = series::MeanAnomaly(kJupiterMeanAnomaly, T);
  const double ms = series::MeanAnomaly(kSaturnMeanAnomaly, T);
  const double mu = series::MeanAnomaly(kUranusAsJupiterSaturnPerturber, T);
  series::Multiples own, saturn, uranus;
  series::BuildMultiples(own, mj, series::MaxOwnMultiple(kTerms));
  series::BuildMultiples(saturn, ms, series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::BuildMultiples(uranus, mu, series::MaxPerturberMultiple(kTerms, Perturber::Uranus));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Uranus, uranus);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // The long-period term of Jupiter, Saturn and Uranus together,
  // φ = 2M_J − 6M_S + 3M_U. Tarkon evaluates only the φ + M_J pair (the
  // published routine adds a pair in φ itself first); charts have always been
  // computed this way, and the pair costs a few arc-seconds at most.
  const double phi = 2.0 * mj - 6.0 * ms + 3.0 * mu;
  const SineCosine scPhi = SinCos(phi);
  const series::CosSin x = series::AddAngles(scPhi.cos, scPhi.sin, own.Cos(1), own.Sin(1));
  acc.dl += 0.4 * x.c + 0.5 * x.s;
  acc.dr += -0.7 * x.c + 0.5 * x.s;
  acc.db += -0.1 * x.c;

  PolarPosition helio;
  helio.longitude = series::RevolutionsToDegrees(0.0388910 + mj / kTwoPi +
                                                 ((5025.2 + 0.8 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.radius = 5.208873 + 0.000041 * T + acc.dr * 1e-5;
  helio.latitude = (227.3 - 0.3 * T + acc.db) / 3600.0;
  series::FinishPlanet(ctx, PlanetIndex::Jupiter, body, helio, own, ayanamsa);
}

}  // namespace tarkon::scalar_reference
