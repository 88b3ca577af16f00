// URA200: Uranus, perturbed by Jupiter, Saturn and Neptune and by the
// combined Jupiter–Saturn arguments 2M_J + j·M_S.
#include <iterator>

#include "astro/bodies.h"
#include "astro/planet_series.h"
#include "astro/uranus200_terms.h"

namespace tarkon {
namespace {

using series::Perturber;
constexpr auto& kTerms = series::kUranus200Terms;

// The combined Jupiter–Saturn rows use j = −4, −5, −6 in 2M_J + j·M_S.
constexpr int kJupSatFirst = -4;
constexpr int kJupSatLast = -6;

constexpr bool JupSatRowsWithinTheirTable() {
  for (const series::Term& t : kTerms)
    if (t.p == Perturber::JupSat && (t.j > kJupSatFirst || t.j < kJupSatLast)) return false;
  return true;
}

static_assert(std::size(kTerms) == 70, "URA200 has 70 term lines");
static_assert(series::TimeTermsFollowTheirRow(kTerms));
static_assert(series::OnlyPerturbers(kTerms, [](Perturber p) {
  return p == Perturber::Jupiter || p == Perturber::Saturn || p == Perturber::Neptune || p == Perturber::JupSat;
}));
static_assert(JupSatRowsWithinTheirTable());
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Jupiter) >= 2, "2M_J is read from Jupiter's table");
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Saturn) >= -kJupSatFirst,
              "4M_S is read from Saturn's table");
static_assert(series::MaxOwnMultiple(kTerms) <= series::kMaxMultiple);
static_assert(series::MaxPerturberMultiple(kTerms, Perturber::Neptune) <= series::kMaxMultiple);

template <typename L>
series::Heliocentric<L> UranusSeries(L T) {
  const L m = series::MeanAnomaly(kUranusMeanAnomaly, T);
  series::MultiplesFor<L> own, jupiter, saturn, neptune, jupsat;
  series::BuildMultiples<L>({
      {&own, m, series::MaxOwnMultiple(kTerms)},
      {&jupiter, series::MeanAnomaly({0.0564472, 8.4302889}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Jupiter)},
      {&saturn, series::MeanAnomaly({0.8829611, 3.3947583}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Saturn)},
      {&neptune, series::MeanAnomaly({0.7216833, 0.6068528}, T),
       series::MaxPerturberMultiple(kTerms, Perturber::Neptune)},
  });
  // The combined table: entry j holds cos/sin(2M_J + j·M_S), started at
  // 2M_J − 4M_S and stepped by −M_S (not multiples of 2M_J − 4M_S).
  series::CosSin<L> x =
      series::AddAngles(jupiter.Cos(2), jupiter.Sin(2), saturn.Cos(kJupSatFirst), saturn.Sin(kJupSatFirst));
  for (int j = kJupSatFirst; j >= kJupSatLast; --j) {
    jupsat.Set(j, x.c, x.s);
    x = series::AddAngles(x.c, x.s, saturn.Cos(-1), saturn.Sin(-1));
  }
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);
  perturbers.Set(Perturber::Neptune, neptune);
  perturbers.Set(Perturber::JupSat, jupsat);

  series::Accumulators<L> acc;
  series::AddTerms(kTerms, own, perturbers, T, acc);

  series::Heliocentric<L> helio;
  helio.position.longitude = series::RevolutionsToDegrees(
      0.4734843 + m / kTwoPi + ((5082.3 + 34.2 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  // The secular terms of the radius and the latitude have the signs Tarkon
  // has always computed with (the published routine has the opposite
  // signs); they cost a few arc-seconds.
  helio.position.radius = 19.211991 + (0.000333 + 0.000005 * T) * T + acc.dr * 1e-5;
  helio.position.latitude = (-130.61 + (0.54 - 0.04 * T) * T + acc.db) / 3600.0;
  helio.anomaly = {own.Sin(1), own.Cos(1)};
  return helio;
}

}  // namespace

void ComputeUranusPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  series::BeginPlanet(ctx, T);
  series::FinishPlanet(ctx, PlanetIndex::Uranus, body, UranusSeries(T), ayanamsa, parts);
}

void ComputeUranusAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  series::FinishPlanet(two, PlanetIndex::Uranus, first, second, UranusSeries(two.T));
}

void ComputeUranus(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeUranusPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
