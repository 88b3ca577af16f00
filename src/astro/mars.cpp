// MAR200: Mars, perturbed by Venus, the Earth, Jupiter and Saturn.
#include <iterator>

#include "astro/bodies.h"
#include "astro/mars200_terms.h"
#include "astro/planet_series.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kMars200Terms;

static_assert(std::size(kTerms) == 106, "MAR200 has 106 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// The four planets admitted here are the ones given a table in MarsSeries; a row with another
// perturber would have no multiples to read, so a new one needs both places changed.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Venus || p == Perturber::Earth || p == Perturber::Jupiter || p == Perturber::Saturn;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

// L is double for one moment or DoublePair for two. A choice that depends on T has to go through
// lanes::Choose, since the two lanes may need different answers.
template <typename L>
series::Heliocentric<L> MarsSeries(L T) {
  const L m = series::MeanAnomaly(kMarsMeanAnomaly, T);
  series::MultiplesFor<L> own, venus, earth, jupiter, saturn;
  // These perturber elements belong to this series and differ slightly from the shared ones: the
  // Earth's rate is 99.9970236 here, 99.9973604 in kEarthMeanAnomaly. Swapping in the shared
  // constants would shift the arguments of the perturbation terms.
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&venus, series::MeanAnomaly({0.1382208, 162.5482542}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Venus)},
      {&earth, series::MeanAnomaly({0.9926208, 99.9970236}, T), series::MaxPerturberMultiple(kTerms, Perturber::Earth)},
      {&jupiter, series::MeanAnomaly({0.0548944, 8.4290611}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&saturn, series::MeanAnomaly({0.8811167, 3.3935250}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
  });
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Earth, earth);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  // dl and db gather arc-seconds and dr units of 1e-6 of the radius, so everything must be added
  // before the position is formed below.
  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // Each sine is weighted by index, so the pairs and the coefficients of dl must keep the same
  // order.
  L longPeriod[4];
  series::SinesOfRevolutions({{0.1868, 0.0549}, {0.9220, 0.3307}, {0.4731, 2.1485}, {0.9467, 0.1133}}, T, longPeriod);
  acc.dl += 52.49 * longPeriod[0] + 0.61 * longPeriod[1] + 0.32 * longPeriod[2] + 0.28 * longPeriod[3] + 0.14 +
            0.87 * T - 0.11 * T * T;

  series::Heliocentric<L> helio;
  // The sum is in revolutions, hence the division of the arc-second part. At T = 0, before acc.dl,
  // it is 0.9334591 + 0.0538553 = 0.9873144, about 355.433°.
  helio.position.longitude = series::RevolutionsToDegrees(
      0.9334591 + m / kTwoPi + ((6615.5 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // The secular term of the radius is −0.0000131·T as Tarkon has always
  // computed it (the published routine has +); it costs a few arc-seconds
  // near oppositions late in the range.
  helio.position.radius = 1.5303352 - 0.0000131 * T + acc.dr * 1e-6;
  helio.position.latitude = (596.32 + (-2.92 - 0.10 * T) * T + acc.db) / 3600.0;
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeMarsPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  // BeginPlanet comes first because it alone receives T for the context; FinishPlanet is given
  // none.
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Mars, body, MarsSeries(T), ayanamsa, parts);
}

void ComputeMarsAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Mars, first, second, MarsSeries(two.T));
}

void ComputeMars(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeMarsPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
