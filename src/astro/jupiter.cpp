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

template <typename L>
series::Heliocentric<L> JupiterSeries(L T) {
  const L mj = series::MeanAnomaly(kJupiterMeanAnomaly, T);
  const L ms = series::MeanAnomaly(kSaturnMeanAnomaly, T);
  const L mu = series::MeanAnomaly(kUranusAsJupiterSaturnPerturber, T);
  series::MultiplesFor<L> own, saturn, uranus;
  series::BuildMultiples<L>({
      {&own, mj, series::MaxOwnMultiple(kTerms)},
      {&saturn, ms, series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
  });
  // The long-period term of Jupiter, Saturn and Uranus together,
  // φ = 2M_J − 6M_S + 3M_U, shares a register with Uranus's anomaly.
  const L phi = 2.0 * mj - 6.0 * ms + 3.0 * mu;
  lanes::SinCosOf<L> scUranus, scPhi;
  series::SinCosOfTwo(mu, phi, scUranus, scPhi);
  series::BuildMultiplesFrom<L>(uranus, scUranus.cos, scUranus.sin,
                                series::MaxPerturberMultiple(kTerms, Perturber::Uranus));
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Uranus, uranus);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // Of the term in φ Tarkon evaluates only the φ + M_J pair (the published
  // routine adds a pair in φ itself first); charts have always been computed
  // this way, and the pair costs a few arc-seconds at most.
  const series::CosSin<L> x = series::AddAngles(scPhi.cos, scPhi.sin, own.Cos(1), own.Sin(1));
  acc.dl += 0.4 * x.c + 0.5 * x.s;
  acc.dr += -0.7 * x.c + 0.5 * x.s;
  acc.db += -0.1 * x.c;

  series::Heliocentric<L> helio;
  helio.position.longitude = series::RevolutionsToDegrees(
      0.0388910 + mj / kTwoPi + ((5025.2 + 0.8 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.position.radius = 5.208873 + 0.000041 * T + acc.dr * 1e-5;
  helio.position.latitude = (227.3 - 0.3 * T + acc.db) / 3600.0;
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeJupiterPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Jupiter, body, JupiterSeries(T), ayanamsa, parts);
}

void ComputeJupiterAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Jupiter, first, second, JupiterSeries(two.T));
}

void ComputeJupiter(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeJupiterPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
