// NEP200: Neptune, perturbed by Jupiter, Saturn and Uranus.
#include <iterator>

#include "astro/bodies.h"
#include "astro/neptune200_terms.h"
#include "astro/planet_series.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kNeptune200Terms;

// Two rows read (Uranus, 1, 0, 0): the Keplerian term and a perturbation
// term; both are published and both are evaluated.
static_assert(std::size(kTerms) == 35, "NEP200 has 35 term lines");
// AddTerms ignores p, i and j on a row with t ≥ 1, so a misplaced time term would silently scale
// another argument's (U, V).
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// Any other perturber would make AddTerms dereference a table pointer that is still null.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Jupiter || p == Perturber::Saturn || p == Perturber::Uranus;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Uranus) <= series::kMaxMultiple);

template <typename L>
series::Heliocentric<L> NeptuneSeries(L T) {
  const L m = series::MeanAnomaly(kNeptuneMeanAnomaly, T);
  // PerturberTables keeps only pointers to these tables, so they must stay alive until AddTerms
  // returns.
  series::MultiplesFor<L> own, jupiter, saturn, uranus;
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&jupiter, series::MeanAnomaly({0.0563867, 8.4298907}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&saturn, series::MeanAnomaly({0.8825086, 3.3957748}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
      {&uranus, series::MeanAnomaly({0.3965358, 1.1902851}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Uranus)},
  });
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Uranus, uranus);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);

  series::Heliocentric<L> helio;
  // Dividing m by 2π gives revolutions again, and arc-seconds are scaled to match: a dl of 1296
  // adds 0.001 revolution, or 0.36 degrees. Whole turns are dropped last.
  helio.position.longitude = series::RevolutionsToDegrees(
      0.1254046 + m / kTwoPi + ((4982.8 - 21.3 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // A dr of 100 moves the radius by 0.001 AU.
  helio.position.radius = 30.072984 + (0.001234 + 0.000003 * T) * T + acc.dr * 1e-5;
  // Arc-seconds to degrees, left signed and unwrapped: with T and db both 0 this gives about
  // 0.0152.
  helio.position.latitude = (54.77 + (0.26 + 0.06 * T) * T + acc.db) / 3600.0;
  // Sine first, the reverse of the order Set takes. Entry 1 is filled only if the list's largest
  // own multiple is at least 1.
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeNeptunePlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  // Must precede FinishPlanet, whose geocentric step reads the T and Sun set here.
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Neptune, body, NeptuneSeries(T), ayanamsa, parts);
}

// Lane 0 of the series result goes to first and lane 1 to second.
void ComputeNeptuneAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Neptune, first, second, NeptuneSeries(two.T));
}

void ComputeNeptune(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeNeptunePlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
