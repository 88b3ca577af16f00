// VEN200: Venus, perturbed by Mercury, the Earth, Mars, Jupiter and Saturn.
#include <iterator>

#include "astro/bodies.h"
#include "astro/planet_series.h"
#include "astro/venus200_terms.h"

namespace tarkon {
namespace {

using series::Perturber;
// Short name for the term table that the compile-time checks below and the series itself both
// read, so what is checked is what is summed.
constexpr auto& kTerms = series::kVenus200Terms;

static_assert(std::size(kTerms) == 42, "VEN200 has 42 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
// The five bodies accepted here are the five whose tables VenusSeries sets; a row naming another
// would be summed against a table that was never filled, so a new perturber has to be added in
// both places.
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Mercury || p == Perturber::Earth || p == Perturber::Mars || p == Perturber::Jupiter ||
         p == Perturber::Saturn;
}));
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

// L is double for one moment and DoublePair for two, so both entry points run the same formulas.
template <typename L>
series::Heliocentric<L> VenusSeries(L T) {
  const L m = series::MeanAnomaly(kVenusMeanAnomaly, T);
  series::MultiplesFor<L> own, mercury, earth, mars, jupiter, saturn;
  // Each table is asked for only up to the highest multiple its rows use, so an edit of the terms
  // adjusts the sizes by itself.
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&mercury, series::MeanAnomaly({0.4861431, 415.2018375}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Mercury)},
      {&earth, series::MeanAnomaly({0.9944153, 99.9982208}, T), series::MaxPerturberMultiple(kTerms, Perturber::Earth)},
      {&mars, series::MeanAnomaly({0.0556297, 53.1674631}, T), series::MaxPerturberMultiple(kTerms, Perturber::Mars)},
      {&jupiter, series::MeanAnomaly({0.0567028, 8.4305083}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&saturn, series::MeanAnomaly({0.8830539, 3.3947206}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
  });
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Mercury, mercury);
  perturbers.Set(Perturber::Earth, earth);
  perturbers.Set(Perturber::Mars, mars);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  L longPeriod[2];
  series::SinesOfRevolutions({{0.0764, 0.4174}, {0.9201, 0.3307}}, T, longPeriod);
  // These join acc.dl in arc-seconds and so must be added before the longitude is formed.
  acc.dl += 2.74 * longPeriod[0] + 0.27 * longPeriod[1] + 1.9 + 1.8 * T;

  series::Heliocentric<L> helio;
  // Summed in revolutions: m comes in radians and the rest in arc-seconds. At T = 1 the secular
  // part is 5071.2 + 1.1 = 5072.3 arc-seconds, about 1.409 degrees.
  helio.position.longitude = series::RevolutionsToDegrees(
      0.3654783 + m / kTwoPi + ((5071.2 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // A radius sum of 100 moves the result by 0.0001, as the terms count in millionths.
  helio.position.radius = 0.7233482 - 0.0000002 * T + acc.dr * 1e-6;
  helio.position.latitude = (-67.70 + (0.04 + 0.01 * T) * T + acc.db) / 3600.0;
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeVenusPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Venus, body, VenusSeries(T), ayanamsa, parts);
}

// There is no BeginPlanet step here: the times, ayanamsas and rotations come ready in `two`, whose
// Sun must already have been set.
void ComputeVenusAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Venus, first, second, VenusSeries(two.T));
}

void ComputeVenus(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeVenusPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
