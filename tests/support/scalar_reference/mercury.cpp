// MER200: Mercury, perturbed by Venus, the Earth, Jupiter and Saturn.
#include <iterator>

#include "astro/mercury200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;
// The checks below and the table sizes in ComputeMercury read this one constexpr reference, so the
// sizes follow the rows when the table changes.
constexpr auto& kTerms = series::kMercury200Terms;

static_assert(std::size(kTerms) == 54, "MER200 has 54 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// These are the four bodies ComputeMercury registers with Set; a row naming a fifth stops the
// build here, before AddTerms could look for multiples that were not built.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Venus || p == Perturber::Earth || p == Perturber::Jupiter || p == Perturber::Saturn;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

}  // namespace

// BeginPlanet must come first, because it makes the context's Sun match T for the geocentric step
// in FinishPlanet. The multiples are then built, AddTerms sums the rows into acc, and own is used
// again at the end, where FinishPlanet reads its first sine and cosine.
void ComputeMercury(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  series::BeginPlanet(ctx, T);
  const double m = series::MeanAnomaly(kMercuryMeanAnomaly, T);
  series::Multiples own, venus, earth, jupiter, saturn;
  series::BuildMultiples(own, m, series::MaxOwnMultiple(kTerms));
  // The perturber anomalies are written out because they belong to this theory: its Jupiter pair
  // differs from those in the Neptune, Venus and Sun routines.
  series::BuildMultiples(venus, series::MeanAnomaly({0.1394222, 162.5490444}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Venus));
  series::BuildMultiples(earth, series::MeanAnomaly({0.9937861, 99.9978139}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Earth));
  series::BuildMultiples(jupiter, series::MeanAnomaly({0.0558417, 8.4298417}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Jupiter));
  series::BuildMultiples(saturn, series::MeanAnomaly({0.8823333, 3.3943333}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Earth, earth);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // Arcseconds, added before the longitude is formed; at T = 0.5 this gives 2.8 + 1.6 = 4.4.
  acc.dl += 2.8 + 3.2 * T;

  PolarPosition helio;
  helio.longitude = series::RevolutionsToDegrees(0.2151379 + m / kTwoPi +
                                                 ((5601.7 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.radius = 0.3952829 + 0.0000016 * T + acc.dr * 1e-6;
  // Arcseconds to degrees: at T = 0 with acc.db zero, -2522.15 / 3600 is about -0.7006.
  helio.latitude = (-2522.15 + (-30.18 + 0.04 * T) * T + acc.db) / 3600.0;
  series::FinishPlanet(ctx, PlanetIndex::Mercury, body, helio, own, ayanamsa);
}

}  // namespace tarkon::scalar_reference
