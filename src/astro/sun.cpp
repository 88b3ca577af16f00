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
template <typename L>
void Turn(series::CosSin<L>& a, int k, L cx, L sx) {
  if (k == 0) return;
  a = series::AddAngles(a.c, a.s, cx, k > 0 ? sx : -sx);
}

// The Earth–Moon barycentre terms (published PERTMOO): the series describes
// the barycentre's orbit, these terms move it to the Earth's centre.
// `moon` holds the cosines and sines of the Moon's mean elongation D, mean
// anomaly A and argument of latitude UU.
template <typename L>
void AddEarthMoonTerms(const series::MultiplesFor<L>& earth, const lanes::SinCosOf<L> (&moon)[3],
                       series::Accumulators<L>& acc) {
  const L cd = moon[0].cos, sd = moon[0].sin;
  const L ca = moon[1].cos, sa = moon[1].sin;
  const L cu = moon[2].cos, su = moon[2].sin;
  for (const series::EarthMoonTerm& t : series::kSun200MoonTerms) {
    series::CosSin<L> x{lanes::Splat<L>(1.0), lanes::Splat<L>(0.0)};
    Turn(x, t.kE, earth.Cos(1), earth.Sin(1));
    Turn(x, t.kD, cd, sd);
    Turn(x, t.kA, ca, sa);
    Turn(x, t.kU, cu, su);
    acc.dl += t.dlc * x.c + t.dls * x.s;
    acc.dr += t.drc * x.c + t.drs * x.s;
    acc.db += t.dbc * x.c + t.dbs * x.s;
  }
}

// The Sun's geocentric position of date (R in AU, B and L in degrees) and
// the cosine and sine of the Earth's mean anomaly, which its rates use.
template <typename L>
series::Heliocentric<L> SunSeries(L T) {
  const L me = series::MeanAnomaly(kEarthMeanAnomaly, T);
  series::MultiplesFor<L> earth, venus, mars, jupiter, saturn;
  series::BuildMultiples<L>({
      {&earth, me, kOwnMultiples},
      {&venus, series::MeanAnomaly({0.1387306, 162.5485917}, T), kVenusMultiples},
      {&mars, series::MeanAnomaly({0.0543250, 53.1666028}, T), kMarsMultiples},
      {&jupiter, series::MeanAnomaly({0.0551750, 8.4293972}, T), kJupiterMultiples},
  });
  // Saturn's anomaly shares a pass with the Moon's three arguments.
  const L d = series::MeanAnomaly({0.8274, 1236.8531}, T);   // Moon: mean elongation
  const L a = series::MeanAnomaly({0.3749, 1325.5524}, T);   // Moon: mean anomaly
  const L uu = series::MeanAnomaly({0.2591, 1342.2278}, T);  // Moon: argument of latitude
  lanes::SinCosOf<L> sc[4];
  series::SinCosOfFour<L>({series::MeanAnomaly({0.8816500, 3.3938722}, T), d, a, uu}, sc);
  const lanes::SinCosOf<L> moon[3] = {sc[1], sc[2], sc[3]};
  series::BuildMultiplesFrom<L>(saturn, sc[0].cos, sc[0].sin, kSaturnMultiples);
  series::PerturberTables<L> perturbers;
  perturbers.Set(Perturber::Venus, venus);
  perturbers.Set(Perturber::Mars, mars);
  perturbers.Set(Perturber::Jupiter, jupiter);
  perturbers.Set(Perturber::Saturn, saturn);

  series::Accumulators<L> acc;
  series::AddTerms(series::kSun200Terms, earth, perturbers, T, acc);
  AddEarthMoonTerms<L>(earth, moon, acc);
  L longPeriod[4];
  series::SinesOfRevolutions({{0.6983, 0.0561}, {0.5764, 0.4174}, {0.4189, 0.3306}, {0.3581, 2.4814}}, T, longPeriod);
  acc.dl += 6.40 * longPeriod[0] + 1.87 * longPeriod[1] + 0.27 * longPeriod[2] + 0.20 * longPeriod[3];

  series::Heliocentric<L> sun;
  sun.position.longitude = series::RevolutionsToDegrees(
      0.7859453 + me / kTwoPi + ((6191.2 + 1.1 * T) * T + acc.dl) / series::kArcsecPerRevolution);
  sun.position.radius = 1.0001398 - 0.0000007 * T + acc.dr * 1e-6;
  sun.position.latitude = acc.db / 3600.0;
  sun.anomaly = {earth.Sin(1), earth.Cos(1)};
  return sun;
}

// The Sun is the origin of the heliocentric frame: a zero input, and the
// Earth's heliocentric position kept for display.
void KeepEarth(BodyPosition& body, double R, double B, double L) {
  body.input = {0.0, 0.0, 0.0};
  body.helioLongitude = Reduce360(L + 180.0);
  body.helioLatitude = -B;
  body.helioRadius = R;
}

}  // namespace

void ComputeSunPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  ctx.currentT = T;
  const series::Heliocentric<double> sun = SunSeries(T);
  const lanes::Polar<double>& p = sun.position;
  ctx.sun = {p.radius, p.latitude, p.longitude};
  ctx.sunT = T;
  KeepEarth(body, p.radius, p.latitude, p.longitude);
  if (parts == PlaceParts::kNone) return;
  // The Sun's rates use the Earth's mean anomaly, already in its table.
  ApparentFromHeliocentric(ctx, PlanetIndex::Sun, body, SineCosine{sun.anomaly.sin, sun.anomaly.cos}, ayanamsa, parts);
}

void ComputeSunAtTwoMoments(TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  const series::Heliocentric<DoublePair> sun = SunSeries(two.T);
  const lanes::Polar<DoublePair>& p = sun.position;
  SetSunOfTwoMoments(two, p, sun.anomaly);
  KeepEarth(first, p.radius[0], p.latitude[0], p.longitude[0]);
  KeepEarth(second, p.radius[1], p.latitude[1], p.longitude[1]);
  ApparentFromHeliocentric(two, PlanetIndex::Sun, first, second, lanes::Polar<DoublePair>{}, sun.anomaly);
}

void ComputeSun(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeSunPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
