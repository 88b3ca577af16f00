// MER200: Mercury, perturbed by Venus, the Earth, Jupiter and Saturn.
#include <iterator>

#include "astro/bodies.h"
#include "astro/mercury200_terms.h"
#include "astro/planet_series.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kMercury200Terms;

// A row lost from or repeated in the table stops the build here instead of quietly moving the
// planet.
static_assert(std::size(kTerms) == 54, "MER200 has 54 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Venus || p == Perturber::Earth || p == Perturber::Jupiter || p == Perturber::Saturn;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

// The one body is instantiated for double and for DoublePair, so an edit to the arithmetic reaches
// the single and the paired computation alike.
template <typename L>
series::Heliocentric<L> MercurySeries(L T) {
  const L m = series::MeanAnomaly(kMercuryMeanAnomaly, T);
  series::MultiplesFor<L> own, venus, earth, jupiter, saturn;
  // Each table is built only as far as the largest multiple in the term list, so new rows with
  // higher multiples extend it by themselves; for Mercury's own anomaly the assertion above sets
  // the limit.
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&venus, series::MeanAnomaly({0.1394222, 162.5490444}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Venus)},
      {&earth, series::MeanAnomaly({0.9937861, 99.9978139}, T), series::MaxPerturberMultiple(kTerms, Perturber::Earth)},
      {&jupiter, series::MeanAnomaly({0.0558417, 8.4298417}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&saturn, series::MeanAnomaly({0.8823333, 3.3943333}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
  });
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Earth, earth);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // An arc-second correction to the longitude outside the term table: 2.8 at T = 0, 6.0 at T = 1.
  acc.dl += 2.8 + 3.2 * T;

  series::Heliocentric<L> helio;
  // Everything is brought to revolutions before the conversion to degrees. At T = 0, before
  // acc.dl, 0.2151379 + 0.4855407 = 0.7006786, about 252.244°.
  helio.position.longitude = series::RevolutionsToDegrees(
      0.2151379 + m / kTwoPi + ((5601.7 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.position.radius = 0.3952829 + 0.0000016 * T + acc.dr * 1e-6;
  // The polynomial and acc.db are arc-seconds, 3600 to the degree: at T = 0 the polynomial alone
  // gives −2522.15 / 3600, about −0.7006°.
  helio.position.latitude = (-2522.15 + (-30.18 + 0.04 * T) * T + acc.db) / 3600.0;
  // Sine first, then cosine. They are the first multiple of m, the angle of kMercuryMeanAnomaly,
  // and must stay so because the geocentric step takes its rates from them.
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeMercuryPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Mercury, body, MercurySeries(T), ayanamsa, parts);
}

// Both moments come from two.T in a single pass through the series; no AstroContext is passed, so
// BeginPlanet is not called here.
void ComputeMercuryAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Mercury, first, second, MercurySeries(two.T));
}

void ComputeMercury(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeMercuryPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
