// SUN200: the geocentric Sun from the theory of the Earth's orbit,
// with the Venus, Mars, Jupiter and Saturn terms, the Earth–Moon barycentre
// terms and the four long-period additions.
#include <iterator>

#include "astro/bodies.h"
#include "astro/frame.h"
#include "astro/planet_series.h"
#include "astro/sun200_terms.h"
#include "astro/trigonometry.h"

namespace tarkon {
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
// `moon` holds the cosines and sines of the Moon's mean elongation D, mean
// anomaly A and argument of latitude UU.
void AddEarthMoonTerms(const series::Multiples& earth, const SineCosine (&moon)[3], series::Accumulators& acc) {
  const double cd = moon[0].cos, sd = moon[0].sin;
  const double ca = moon[1].cos, sa = moon[1].sin;
  const double cu = moon[2].cos, su = moon[2].sin;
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

void ComputeSunPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  ctx.currentT = T;
  const double me = series::MeanAnomaly(kEarthMeanAnomaly, T);
  series::Multiples earth, venus, mars, jupiter, saturn;
  series::BuildMultiples({
      {&earth, me, kOwnMultiples},
      {&venus, series::MeanAnomaly({0.1387306, 162.5485917}, T), kVenusMultiples},
      {&mars, series::MeanAnomaly({0.0543250, 53.1666028}, T), kMarsMultiples},
      {&jupiter, series::MeanAnomaly({0.0551750, 8.4293972}, T), kJupiterMultiples},
  });
  // Saturn's anomaly shares a register with the Moon's mean elongation.
  const double d = series::MeanAnomaly({0.8274, 1236.8531}, T);   // Moon: mean elongation
  const double a = series::MeanAnomaly({0.3749, 1325.5524}, T);   // Moon: mean anomaly
  const double uu = series::MeanAnomaly({0.2591, 1342.2278}, T);  // Moon: argument of latitude
  const SineCosinePair saturnAndD = SinCos(DoublePair{series::MeanAnomaly({0.8816500, 3.3938722}, T), d});
  const SineCosinePair au = SinCos(DoublePair{a, uu});
  series::BuildMultiplesFrom(saturn, saturnAndD.cos[0], saturnAndD.sin[0], kSaturnMultiples);
  const SineCosine moon[3] = {{saturnAndD.sin[1], saturnAndD.cos[1]}, {au.sin[0], au.cos[0]}, {au.sin[1], au.cos[1]}};
  series::PerturberTables perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Mars, mars);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators acc;
  series::AddTerms(series::kSun200Terms, earth, perturbers, T, acc);
  AddEarthMoonTerms(earth, moon, acc);
  double longPeriod[4];
  series::SinesOfRevolutions({{0.6983, 0.0561}, {0.5764, 0.4174}, {0.4189, 0.3306}, {0.3581, 2.4814}}, T, longPeriod);
  acc.dl += 6.40 * longPeriod[0] + 1.87 * longPeriod[1] + 0.27 * longPeriod[2] + 0.20 * longPeriod[3];

  const double L = series::RevolutionsToDegrees(0.7859453 + me / kTwoPi +
                                                ((6191.2 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  const double R = 1.0001398 - 0.0000007 * T + acc.dr * 1e-6;
  const double B = acc.db / 3600.0;

  ctx.sun = {R, B, L};
  ctx.sunT = T;
  // The Sun is the origin of the heliocentric frame: a zero input, and the
  // Earth's heliocentric position kept for display.
  body.input = {0.0, 0.0, 0.0};
  body.helioLongitude = Reduce360(L + 180.0);
  body.helioLatitude = -B;
  body.helioRadius = R;
  if (parts == PlaceParts::kNone) return;
  // The Sun's rates use the Earth's mean anomaly, already in `earth`.
  ApparentFromHeliocentric(ctx, PlanetIndex::Sun, body, SineCosine{earth.Sin(1), earth.Cos(1)}, ayanamsa, parts);
}

void ComputeSun(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeSunPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
