// SAT200: Saturn, perturbed by Jupiter, Uranus and Neptune, with the
// long-period Jupiter–Saturn–Uranus terms.
#include <iterator>

#include "astro/bodies.h"
#include "astro/planet_series.h"
#include "astro/saturn200_terms.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kSaturn200Terms;

// Every published form has 71 lines (54 Jupiter, 14 Uranus, 3 Neptune),
// none a duplicate, and all are evaluated.
static_assert(std::size(kTerms) == 71, "SAT200 has 71 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Jupiter || p == Perturber::Uranus || p == Perturber::Neptune;
}));
static_assert(series::MaxOwnMultiple(kTerms) >= 2 && series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);

template <typename L>
series::Heliocentric<L> SaturnSeries(L T) {
  const L ms = series::MeanAnomaly(kSaturnMeanAnomaly, T);
  const L mj = series::MeanAnomaly(kJupiterMeanAnomaly, T);
  const L mu = series::MeanAnomaly(kUranusAsJupiterSaturnPerturber, T);
  series::MultiplesFor<L> own, jupiter, uranus, neptune;
  series::BuildMultiples<L>({
      {&own, ms, series::MaxOwnMultiple(kTerms)},
      {&jupiter, mj, series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&uranus, mu, series::MaxPerturberMultiple(kTerms, Perturber::Uranus)},
      {&neptune, series::MeanAnomaly({0.7208473, 0.6068623}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Neptune)},
  });
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Uranus, uranus);
  perturbers.Set(Perturber::Neptune, neptune);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);
  // The long-period terms of φ = −2M_J + 5M_S − 3M_U and of φ + M_S,
  // φ + 2M_S. The sign of the (27.8 − 0.4T)·Y term is − as Tarkon has
  // always computed it (the published routine has +); it costs about 30″.
  const L phi = -2.0 * mj + 5.0 * ms - 3.0 * mu;
  const lanes::SinCosOf<L> scPhi = lanes::SinCosLanes(phi);
  series::CosSin<L> x{scPhi.cos, scPhi.sin};
  acc.dl += -0.8 * x.c - 0.1 * x.s;
  acc.dr += -0.2 * x.c + 1.8 * x.s;
  acc.db += 0.3 * x.c + 0.5 * x.s;
  x = series::AddAngles(x.c, x.s, own.Cos(1), own.Sin(1));
  acc.dl += (2.4 - 0.7 * T) * x.c - (27.8 - 0.4 * T) * x.s;
  acc.dr += 2.1 * x.c - 0.2 * x.s;
  x = series::AddAngles(x.c, x.s, own.Cos(1), own.Sin(1));
  acc.dl += 0.1 * x.c + 1.6 * x.s;
  acc.dr += -3.6 * x.c + 0.3 * x.s;
  acc.db += -0.2 * x.c + 0.6 * x.s;

  series::Heliocentric<L> helio;
  helio.position.longitude = series::RevolutionsToDegrees(
      0.2561136 + ms / kTwoPi + ((5018.6 + 1.9 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  helio.position.radius = 9.557584 - 0.000186 * T + acc.dr * 1e-5;
  helio.position.latitude = (175.1 - 10.2 * T + acc.db) / 3600.0;
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeSaturnPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Saturn, body, SaturnSeries(T), ayanamsa, parts);
}

void ComputeSaturnAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Saturn, first, second, SaturnSeries(two.T));
}

void ComputeSaturn(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeSaturnPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
