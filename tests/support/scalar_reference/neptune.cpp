// NEP200: Neptune, perturbed by Jupiter, Saturn and Uranus.
#include <iterator>

#include "astro/neptune200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;
// The row count, the perturber check and the sizes passed to BuildMultiples all come from this
// table at compile time.
constexpr auto& kTerms = series::kNeptune200Terms;

// Two rows read (Uranus, 1, 0, 0): the Keplerian term and a perturbation
// term; both are published and both are evaluated.
static_assert(std::size(kTerms) == 35, "NEP200 has 35 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// Admitting another perturber here also needs a BuildMultiples and a Set call in ComputeNeptune,
// since AddTerms works from the tables registered there.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Jupiter || p == Perturber::Saturn || p == Perturber::Uranus;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Uranus) <= series::kMaxMultiple);

}  // namespace

// Mean anomalies become tables of multiples, the rows are summed into acc, and the sums correct a
// mean orbit. BeginPlanet goes first so that FinishPlanet finds the Sun of the same T in the
// context.
void ComputeNeptune(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  series::BeginPlanet(ctx, T);
  const double m = series::MeanAnomaly(kNeptuneMeanAnomaly, T);
  series::Multiples own, jupiter, saturn, uranus;
  series::BuildMultiples(own, m, series::MaxOwnMultiple(kTerms));
  // These three pairs differ slightly from the ones other planets use for the same bodies, so they
  // can't be shared without changing the result.
  series::BuildMultiples(jupiter, series::MeanAnomaly({0.0563867, 8.4298907}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Jupiter));
  series::BuildMultiples(saturn, series::MeanAnomaly({0.8825086, 3.3957748}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::BuildMultiples(uranus, series::MeanAnomaly({0.3965358, 1.1902851}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Uranus));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Uranus, uranus);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);

  PolarPosition helio;
  // The sum is in revolutions, so m is divided by a full turn and the arcseconds by
  // kArcsecPerRevolution. At T = 1 the secular part is 4982.8 - 21.3 = 4961.5 arcseconds.
  helio.longitude = series::RevolutionsToDegrees(0.1254046 + m / kTwoPi +
                                                 ((4982.8 - 21.3 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // acc.dr counts units of 1e-5 here, not the 1e-6 of Mercury and Venus: a sum of 100 adds 0.001.
  helio.radius = 30.072984 + (0.001234 + 0.000003 * T) * T + acc.dr * 1e-5;
  helio.latitude = (54.77 + (0.26 + 0.06 * T) * T + acc.db) / 3600.0;
  series::FinishPlanet(ctx, PlanetIndex::Neptune, body, helio, own, ayanamsa);
}

}  // namespace tarkon::scalar_reference
