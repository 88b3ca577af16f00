// SUN200: the geocentric Sun from the theory of the Earth's orbit,
// with the Venus, Mars, Jupiter and Saturn terms, the Earth–Moon barycentre
// terms and the four long-period additions.
#include <iterator>

#include "astro/sun200_terms.h"
#include "support/scalar_reference/engine.h"
#include "support/scalar_reference/planet_series.h"

namespace tarkon::scalar_reference {
namespace {

using series::Perturber;

constexpr int kOwnMultiples = series::MaxOwnMultiple(series::kSun200Terms);
constexpr int kVenusMultiples = series::MaxPerturberMultiple(series::kSun200Terms, Perturber::Venus);
constexpr int kMarsMultiples = series::MaxPerturberMultiple(series::kSun200Terms, Perturber::Mars);
constexpr int kJupiterMultiples = series::MaxPerturberMultiple(series::kSun200Terms, Perturber::Jupiter);
constexpr int kSaturnMultiples = series::MaxPerturberMultiple(series::kSun200Terms, Perturber::Saturn);

static_assert(std::size(series::kSun200Terms) == 52, "SUN200 has 52 term lines");
static_assert(std::size(series::kSun200MoonTerms) == 6, "SUN200 has 6 Earth-Moon terms");
static_assert(series::TimeTermsFollowTheirRow(series::kSun200Terms));
static_assert(series::OnlyPerturbers(series::kSun200Terms, [](Perturber p) {
  return p == Perturber::Venus || p == Perturber::Mars || p == Perturber::Jupiter || p == Perturber::Saturn;
}));
static_assert(kOwnMultiples >= 1 && kOwnMultiples <= series::kMaxMultiple);
static_assert(kMarsMultiples <= series::kMaxMultiple);

// The Earth–Moon terms combine M_E, D, A and UU with multipliers −1, 0, 1 only.
constexpr bool EarthMoonMultipliersAreUnit() {
  for (const series::EarthMoonTerm& t : series::kSun200MoonTerms) {
    for (int k : {int{t.kE}, int{t.kD}, int{t.kA}, int{t.kU}})
      if (k < -1 || k > 1) return false;
  }
  return true;
}
static_assert(EarthMoonMultipliersAreUnit());

// Turns (U, V) by k·x for k in {−1, 0, 1}, given cos x and sin x.
inline void Turn(series::CosSin& a, int k, double cx, double sx) {
  if (k == 0) return;
  a = series::AddAngles(a.c, a.s, cx, k > 0 ? sx : -sx);
}

// The Earth–Moon barycentre terms (published PERTMOO): the series describes
// the barycentre's orbit, these terms move it to the Earth's centre.
void AddEarthMoonTerms(const series::Multiples& earth, double T, series::Accumulators& acc) {
  const double d = series::MeanAnomaly({0.8274, 1236.8531}, T);   // Moon: mean elongation
  const double a = series::MeanAnomaly({0.3749, 1325.5524}, T);   // Moon: mean anomaly
  const double uu = series::MeanAnomaly({0.2591, 1342.2278}, T);  // Moon: argument of latitude
  const SineCosine scd = SinCos(d), sca = SinCos(a), scu = SinCos(uu);
  const double cd = scd.cos, sd = scd.sin;
  const double ca = sca.cos, sa = sca.sin;
  const double cu = scu.cos, su = scu.sin;
  for (const series::EarthMoonTerm& t : series::kSun200MoonTerms) {
    series::CosSin x;
    Turn(x, t.kE, earth.Cos(1), earth.Sin(1));
    Turn(x, t.kD, cd, sd);
    Turn(x, t.kA, ca, sa);
    Turn(x, t.kU, cu, su);
    acc.dl += t.dlc * x.c + t.dls * x.s;
    acc.dr += t.drc * x.c + t.drs * x.s;
    acc.db += t.dbc * x.c + t.dbs * x.s;
  }
}

}  // namespace

void ComputeSun(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  const double me = series::MeanAnomaly(kEarthMeanAnomaly, T);
  series::Multiples earth, venus, mars, jupiter, saturn;
  series::BuildMultiples(earth, me, kOwnMultiples);
  series::BuildMultiples(venus, series::MeanAnomaly({0.1387306, 162.5485917}, T), kVenusMultiples);
  series::BuildMultiples(mars, series::MeanAnomaly({0.0543250, 53.1666028}, T), kMarsMultiples);
  series::BuildMultiples(jupiter, series::MeanAnomaly({0.0551750, 8.4293972}, T), kJupiterMultiples);
  series::BuildMultiples(saturn, series::MeanAnomaly({0.8816500, 3.3938722}, T), kSaturnMultiples);
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Mars, mars);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators acc;
  series::AddTerms(series::kSun200Terms, earth, perturbers, T, acc);
  AddEarthMoonTerms(earth, T, acc);
  acc.dl += 6.40 * series::SinRevolutions(0.6983, 0.0561, T) + 1.87 * series::SinRevolutions(0.5764, 0.4174, T) +
            0.27 * series::SinRevolutions(0.4189, 0.3306, T) + 0.20 * series::SinRevolutions(0.3581, 2.4814, T);

  const double L = series::RevolutionsToDegrees(0.7859453 + me / kTwoPi +
                                                ((6191.2 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  const double R = 1.0001398 - 0.0000007 * T + acc.dr * 1e-6;
  const double B = acc.db / 3600.0;

  ctx.sun = {R, B, L};
  ctx.sunT = T;
  // The Sun is the origin of the heliocentric frame: a zero input, and the
  // Earth's heliocentric position kept for display.
  body.input = {0.0, 0.0, 0.0};
  body.helioLongitude = scalar_reference::Reduce360(L + 180.0);
  body.helioLatitude = -B;
  body.helioRadius = R;
  // The Sun's rates use the Earth's mean anomaly, already in `earth`.
  scalar_reference::ApparentFromHeliocentric(ctx, PlanetIndex::Sun, body, SineCosine{earth.Sin(1), earth.Cos(1)},
                                             ayanamsa);
}

}  // namespace tarkon::scalar_reference
