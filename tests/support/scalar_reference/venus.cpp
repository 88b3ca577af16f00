// VEN200: Venus, perturbed by Mercury, the Earth, Mars, Jupiter and Saturn.
#include <iterator>

#include "astro/venus200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;
// Being constexpr, the reference can feed both the compile-time checks and the multiple limits
// used in ComputeVenus.
constexpr auto& kTerms = series::kVenus200Terms;

static_assert(std::size(kTerms) == 42, "VEN200 has 42 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// The list matches the five Set calls in ComputeVenus; extend both together, or a new row would
// have no multiples to combine with.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Mercury || p == Perturber::Earth || p == Perturber::Mars || p == Perturber::Jupiter ||
         p == Perturber::Saturn;
}));
// Bounds the highest multiple of Venus's own anomaly that ComputeVenus asks BuildMultiples to
// fill.
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

}  // namespace

// BeginPlanet runs before anything else because it may compute the Sun for T, which the closing
// FinishPlanet relies on. In between, acc gathers the periodic corrections in longitude, radius
// and latitude, and these are added to the mean orbit.
void ComputeVenus(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  series::BeginPlanet(ctx, T);
  const double m = series::MeanAnomaly(kVenusMeanAnomaly, T);
  series::Multiples own, mercury, earth, mars, jupiter, saturn;
  series::BuildMultiples(own, m, series::MaxOwnMultiple(kTerms));
  // Each table is filled only up to the largest multiple the rows use for that body, so a new row
  // with a higher multiple enlarges it without an edit here.
  series::BuildMultiples(mercury, series::MeanAnomaly({0.4861431, 415.2018375}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Mercury));
  series::BuildMultiples(earth, series::MeanAnomaly({0.9944153, 99.9982208}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Earth));
  series::BuildMultiples(mars, series::MeanAnomaly({0.0556297, 53.1674631}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Mars));
  series::BuildMultiples(jupiter, series::MeanAnomaly({0.0567028, 8.4305083}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Jupiter));
  series::BuildMultiples(saturn, series::MeanAnomaly({0.8830539, 3.3947206}, T),
                         series::MaxPerturberMultiple(kTerms, Perturber::Saturn));
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Mercury, mercury);
  perturbers.Set(Perturber::Earth, earth);
  perturbers.Set(Perturber::Mars, mars);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // These additions are not rows of the table, so they join acc.dl after AddTerms and before the
  // longitude uses it. All are arcseconds: the two sines contribute at most 2.74 + 0.27 = 3.01,
  // while the rest grows with T, reaching 3.7 at T = 1.
  acc.dl += 2.74 * series::SinRevolutions(0.0764, 0.4174, T) + 0.27 * series::SinRevolutions(0.9201, 0.3307, T) + 1.9 +
            1.8 * T;

  PolarPosition helio;
  helio.longitude = series::RevolutionsToDegrees(0.3654783 + m / kTwoPi +
                                                 ((5071.2 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // acc.dr is in units of 1e-6, so a sum of 500 moves the radius by 0.0005.
  helio.radius = 0.7233482 - 0.0000002 * T + acc.dr * 1e-6;
  helio.latitude = (-67.70 + (0.04 + 0.01 * T) * T + acc.db) / 3600.0;
  // own is passed on because its first sine and cosine go into the apparent-place step.
  series::FinishPlanet(ctx, PlanetIndex::Venus, body, helio, own, ayanamsa);
}

}  // namespace tarkon::scalar_reference
