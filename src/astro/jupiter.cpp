// JUP200: Jupiter, perturbed by Saturn and Uranus, with the long-period
// Jupiter–Saturn–Uranus term.
#include <iterator>

#include "astro/bodies.h"
#include "astro/jupiter200_terms.h"
#include "astro/planet_series.h"
#include "astro/trigonometry.h"

namespace tarkon {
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

void ComputeJupiterPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  const double mj = series::MeanAnomaly(kJupiterMeanAnomaly, T);
  const double ms = series::MeanAnomaly(kSaturnMeanAnomaly, T);
  const double mu = series::MeanAnomaly(kUranusAsJupiterSaturnPerturber, T);
  series::Multiples own, saturn, uranus;
  series::BuildMultiples({
      {&own, mj, series::MaxOwnMultiple(kTerms)},
      {&saturn, ms, series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
  });
  // The long-period term of Jupiter, Saturn and Uranus together,
  // φ = 2M_J − 6M_S + 3M_U, shares a register with Uranus's anomaly.
  const double phi = 2.0 * mj - 6.0 * ms + 3.0 * mu;
  const SineCosinePair uranusAndPhi = SinCos(DoublePair{mu, phi});
  series::BuildMultiplesFrom(uranus, uranusAndPhi.cos[0], uranusAndPhi.sin[0],
                             series::MaxPerturberMultiple(kTerms, Perturber::Uranus));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Uranus, uranus);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // Of the term in φ Tarkon evaluates only the φ + M_J pair (the published
  // routine adds a pair in φ itself first); charts have always been computed
  // this way, and the pair costs a few arc-seconds at most.
  const series::CosSin x = series::AddAngles(uranusAndPhi.cos[1], uranusAndPhi.sin[1], own.Cos(1), own.Sin(1));
  acc.dl += 0.4 * x.c + 0.5 * x.s;
  acc.dr += -0.7 * x.c + 0.5 * x.s;
  acc.db += -0.1 * x.c;

  PolarPosition helio;
  helio.longitude = series::RevolutionsToDegrees(0.0388910 + mj / kTwoPi +
                                                 ((5025.2 + 0.8 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.radius = 5.208873 + 0.000041 * T + acc.dr * 1e-5;
  helio.latitude = (227.3 - 0.3 * T + acc.db) / 3600.0;
  series::FinishPlanet(ctx, PlanetIndex::Jupiter, body, helio, own, ayanamsa, parts);
}

void ComputeJupiter(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeJupiterPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
