#include "astro/frame.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/lanes.h"
#include "astro/mean_anomalies.h"
#include "astro/trigonometry.h"
#include "astro/two_moments.h"

namespace tarkon {
namespace {

using lanes::Choose;
using lanes::Less;
using lanes::SinCosLanes;
using lanes::SinCosOf;

// The conversion is written once for one moment (L = double) or two at once
// (L = DoublePair, lanes.h).

// Daily rates of a heliocentric (planet) or geocentric (Sun) position in the
// units of the light-time step: longitude and latitude in 1e-4 radian per day,
// radius in 1e-4 AU per day.
template <typename L>
struct Rates {
  L dl{};
  L dr{};
  L db{};
};

// cos kM and sin kM for k = 0..4.
template <typename L>
struct Multiples4 {
  L c[5], s[5];
};

// The mean anomaly of each body's rates, by PlanetIndex: the series' own
// anomalies; the Sun's is the Earth's, which moves the Sun's own position.
constexpr MeanAnomalyElements kRateAnomalies[9] = {
    kEarthMeanAnomaly,  kMercuryMeanAnomaly, kVenusMeanAnomaly,   kMarsMeanAnomaly,  kJupiterMeanAnomaly,
    kSaturnMeanAnomaly, kUranusMeanAnomaly,  kNeptuneMeanAnomaly, kPlutoMeanAnomaly,
};

// Multiples 1..4 from the cosine and sine of the anomaly, by the addition theorem.
template <typename L>
Multiples4<L> MultiplesFrom(SinCosOf<L> m) {
  Multiples4<L> t;
  t.c[0] = lanes::Splat<L>(1.0);
  t.s[0] = lanes::Splat<L>(0.0);
  t.c[1] = m.cos;
  t.s[1] = m.sin;
  for (int k = 2; k <= 4; ++k) {
    t.c[k] = t.c[k - 1] * t.c[1] - t.s[k - 1] * t.s[1];
    t.s[k] = t.s[k - 1] * t.c[1] + t.c[k - 1] * t.s[1];
  }
  return t;
}

template <typename L>
Rates<L> PlanetRates(PlanetIndex planet, const Multiples4<L>& m) {
  Rates<L> r;
  switch (planet) {
    case PlanetIndex::Sun: break;
    case PlanetIndex::Mercury: {
      r.dl = 714.00 + 292.66 * m.c[1] + 71.96 * m.c[2] + 18.16 * m.c[3] + 4.61 * m.c[4] + 3.81 * m.s[2] +
             2.43 * m.s[3] + 1.08 * m.s[4];
      r.dr = 55.94 * m.s[1] + 11.36 * m.s[2] + 2.60 * m.s[3];
      r.db = 73.40 * m.c[1] + 29.82 * m.c[2] + 10.22 * m.c[3] + 3.28 * m.c[4] - 40.44 * m.s[1] - 16.55 * m.s[2] -
             5.56 * m.s[3] - 1.72 * m.s[4];
      break;
    }
    case PlanetIndex::Venus: {
      r.dl = 280.00 + 3.79 * m.c[1];
      r.dr = 1.37 * m.s[1];
      r.db = 9.54 * m.c[1] - 13.57 * m.s[1];
      break;
    }
    case PlanetIndex::Mars: {
      r.dl = 91.50 + 17.07 * m.c[1] + 2.03 * m.c[2];
      r.dr = 12.98 * m.s[1] + 1.21 * m.c[2];
      r.db = 0.83 * m.c[1] + 2.80 * m.s[1];
      break;
    }
    case PlanetIndex::Jupiter: {
      r.dl = 14.50 + 1.41 * m.c[1];
      r.dr = 3.66 * m.s[1];
      r.db = 0.33 * m.s[1];
      break;
    }
    case PlanetIndex::Saturn: {
      // The rate of the latitude is 0.24 sin M as Tarkon computes it (the
      // published routine has cos; the difference is below 0.1″).
      r.dl = 5.84 + 0.65 * m.c[1];
      r.dr = 3.09 * m.s[1];
      r.db = 0.24 * m.s[1];
      break;
    }
    case PlanetIndex::Uranus: {
      r.dl = 2.05 + 0.19 * m.c[1];
      r.dr = 1.86 * m.s[1];
      r.db = -0.03 * m.s[1];
      break;
    }
    case PlanetIndex::Neptune: {
      r.dl = 1.04 + 0.02 * m.c[1];
      r.dr = 0.27 * m.s[1];
      r.db = 0.03 * m.s[1];
      break;
    }
    case PlanetIndex::Pluto: {
      r.dl = 0.69 + 0.34 * m.c[1] + 0.12 * m.c[2] + 0.05 * m.c[3];
      r.dr = 6.66 * m.s[1] + 1.64 * m.s[2];
      r.db = -0.08 * m.c[1] - 0.17 * m.s[1] - 0.09 * m.s[2];
      break;
    }
  }
  return r;
}

// The cosines and sines of a position's longitude and latitude: for one
// moment both in one register.
template <typename L>
void LongitudeAndLatitude(const lanes::Polar<L>& p, SinCosOf<L>& l, SinCosOf<L>& b) {
  if constexpr (std::is_same_v<L, double>) {
    const SineCosinePair lb = SinCos(DoublePair{p.longitude * kRadiansPerDegree, p.latitude * kRadiansPerDegree});
    l = {lb.sin[0], lb.cos[0]};
    b = {lb.sin[1], lb.cos[1]};
  } else {
    SineCosinePair longitude, latitude;
    SinCos(p.longitude * kRadiansPerDegree, p.latitude * kRadiansPerDegree, longitude, latitude);
    l = {longitude.sin, longitude.cos};
    b = {latitude.sin, latitude.cos};
  }
}

// Cartesian position and velocity of a polar position with its rates.
template <typename L>
void PositionAndVelocity(const lanes::Polar<L>& p, const Rates<L>& r, lanes::Vector<L>& x, lanes::Vector<L>& v) {
  SinCosOf<L> l, b;
  LongitudeAndLatitude(p, l, b);
  const L cl = l.cos, sl = l.sin;
  const L cb = b.cos, sb = b.sin;
  const L R = p.radius;
  x = {R * cl * cb, R * sl * cb, R * sb};
  v = {r.dr * cl * cb - r.dl * R * sl * cb - r.db * R * cl * sb,
       r.dr * sl * cb + r.dl * R * cl * cb - r.db * R * sl * sb, r.dr * sb + r.db * R * cb};
}

// An angle from atan2 in degrees [0, 360).
template <typename L>
L LongitudeDegrees(L radians) {
  const L degrees = radians / kRadiansPerDegree;
  return Choose(Less(degrees, lanes::Splat<L>(0.0)), degrees + 360.0, degrees);
}

// The apparent place a conversion gives, in degrees (the distance in the
// unit of the input).
template <typename L>
struct Apparent {
  L rightAscension, declination, tropical, latitude, distance, sidereal;
};

// Equatorial frame with nutation, then back to the ecliptic with the mean
// obliquity. The same arithmetic as EclipticToEquatorial, NutateEquatorial,
// EquatorialToEcliptic and CartesianToPolar, with the rotations of T taken
// once for all bodies and the four arc tangents two at a time for one moment.
template <typename L>
void Rotate(lanes::Vector<L> x, const FrameRotations<L>& f, lanes::Vector<L>& e, lanes::Vector<L>& c) {
  x = {x.x, f.cosEps * x.y - f.sinEps * x.z, f.sinEps * x.y + f.cosEps * x.z};
  e = {x.x - (f.nutCos * x.y + f.nutSin * x.z), x.y + (f.nutCos * x.x - f.deltaEps * x.z),
       x.z + (f.nutSin * x.x + f.deltaEps * x.y)};
  c = {e.x, f.cosEps * e.y + f.sinEps * e.z, -f.sinEps * e.y + f.cosEps * e.z};
}

Apparent<double> TailOf(const lanes::Vector<double>& e, const lanes::Vector<double>& c, double ayanamsa) {
  // Right ascension with longitude, declination with latitude.
  DoublePair along, across;
  Atan2(DoublePair{e.y, c.y}, DoublePair{e.x, c.x}, DoublePair{e.z, c.z},
        DoublePair{std::sqrt(e.x * e.x + e.y * e.y), std::sqrt(c.x * c.x + c.y * c.y)}, along, across);
  Apparent<double> a;
  a.rightAscension = LongitudeDegrees(along[0]);
  a.declination = across[0] / kRadiansPerDegree;
  a.tropical = LongitudeDegrees(along[1]);
  a.latitude = across[1] / kRadiansPerDegree;
  a.distance = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
  a.sidereal = lanes::Reduce360(a.tropical - ayanamsa);
  return a;
}

Apparent<DoublePair> TailOf(const lanes::Vector<DoublePair>& e, const lanes::Vector<DoublePair>& c,
                            DoublePair ayanamsa) {
  using lanes::Sqrt;
  Apparent<DoublePair> a;
  DoublePair rightAscension, tropical, declination, latitude;
  Atan2(e.y, e.x, c.y, c.x, rightAscension, tropical);
  Atan2(e.z, Sqrt(e.x * e.x + e.y * e.y), c.z, Sqrt(c.x * c.x + c.y * c.y), declination, latitude);
  a.rightAscension = LongitudeDegrees(rightAscension);
  a.declination = declination / kRadiansPerDegree;
  a.tropical = LongitudeDegrees(tropical);
  a.latitude = latitude / kRadiansPerDegree;
  a.distance = Sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
  a.sidereal = lanes::Reduce360(a.tropical - ayanamsa);
  return a;
}

// Writes the apparent place, or the part of it `parts` asks for.
void Write(const Apparent<double>& a, PlaceParts parts, BodyPosition& body) {
  if (parts != PlaceParts::kEquatorialOnly) {
    body.tropical = a.tropical;
    body.tropicalCopy = a.tropical;
    body.sidereal = a.sidereal;
  }
  if (parts == PlaceParts::kLongitudeOnly) return;
  body.rightAscension = a.rightAscension;
  body.declination = a.declination;
  if (parts == PlaceParts::kEquatorialOnly) return;
  body.latitude = a.latitude;
  body.distance = a.distance;
}

// Lane `lane` of a two-moment place into one body record.
void Write(const Apparent<DoublePair>& a, int lane, BodyPosition& body) {
  Write(Apparent<double>{a.rightAscension[lane], a.declination[lane], a.tropical[lane], a.latitude[lane],
                         a.distance[lane], a.sidereal[lane]},
        PlaceParts::kAll, body);
}

FrameRotations<double> RotationsOf(const FrameRotation& f) {
  return {f.cosEps, f.sinEps, f.nutCos, f.nutSin, f.deltaEps};
}

void CommonTail(AstroContext& ctx, const lanes::Vector<double>& x, double T, Ayanamsa ayanamsa, BodyPosition& body,
                PlaceParts parts) {
  if (parts == PlaceParts::kNone) return;
  lanes::Vector<double> e, c;
  Rotate(x, RotationsOf(FrameRotationAt(ctx, T)), e, c);
  if (parts == PlaceParts::kLongitudeOnly) {
    body.tropical = LongitudeDegrees(Atan2(c.y, c.x));
    body.tropicalCopy = body.tropical;
    body.sidereal = Reduce360(body.tropical - ayanamsa.degrees);
    return;
  }
  Write(TailOf(e, c, ayanamsa.degrees), parts, body);
}

template <typename L>
struct Nutation {
  L dpsi;  // in longitude, radians
  L deps;  // in obliquity, radians
  L eps;   // the obliquity the nutation is rotated with, radians
};

// The five arguments' sines and cosines: for one moment two angles to a
// register, for two moments one angle's two lanes.
template <typename L>
void NutationSines(L N, L FDN, L FN, L N2, L ls, SinCosOf<L> (&sc)[4], L& sinLs) {
  if constexpr (std::is_same_v<L, double>) {
    SineCosinePair a, b;
    SinCos(DoublePair{N, FDN}, DoublePair{FN, N2}, a, b);
    sc[0] = {a.sin[0], a.cos[0]};
    sc[1] = {a.sin[1], a.cos[1]};
    sc[2] = {b.sin[0], b.cos[0]};
    sc[3] = {b.sin[1], b.cos[1]};
    sinLs = Sin(ls);
  } else {
    SineCosinePair r[4];
    SinCos(N, FDN, r[0], r[1]);
    SinCos(FN, N2, r[2], r[3]);
    for (int k = 0; k < 4; ++k) sc[k] = {r[k].sin, r[k].cos};
    sinLs = SinCosLanes(ls).sin;
  }
}

template <typename L>
Nutation<L> NutationAt(L T) {
  const L ls = kTwoPi * lanes::Frac(0.993133 + 99.997306 * T);
  const L D = kTwoPi * lanes::Frac(0.827362 + 1236.853087 * T);
  const L F = kTwoPi * lanes::Frac(0.259089 + 1342.227862 * T);
  const L N = kTwoPi * lanes::Frac(0.347346 - 5.372447 * T);
  Nutation<L> n;
  n.eps = 0.4090928 - 0.00022696 * T;
  SinCosOf<L> sc[4];
  L sinLs;
  NutationSines<L>(N, 2 * (F - D + N), 2 * (F + N), 2 * N, ls, sc, sinLs);
  n.dpsi = (-17.200 * sc[0].sin - 1.319 * sc[1].sin - 0.227 * sc[2].sin + 0.206 * sc[3].sin + 0.143 * sinLs) /
           kArcsecondsPerRadian;
  n.deps = (9.203 * sc[0].cos + 0.574 * sc[1].cos + 0.098 * sc[2].cos - 0.090 * sc[3].cos) / kArcsecondsPerRadian;
  return n;
}

template <typename L>
L MeanObliquityOf(L T) {
  return 23.43929111 - (46.815 + (0.00059 - 0.001813 * T) * T) * T / 3600.0;
}

// The rotations of T: the mean obliquity's and the nutation's.
template <typename L>
FrameRotations<L> RotationsAt(L T) {
  const Nutation<L> n = NutationAt(T);
  SinCosOf<L> mean, nutated;
  if constexpr (std::is_same_v<L, double>) {
    const SineCosinePair e = SinCos(DoublePair{MeanObliquityOf(T) * kRadiansPerDegree, n.eps});
    mean = {e.sin[0], e.cos[0]};
    nutated = {e.sin[1], e.cos[1]};
  } else {
    SineCosinePair m, e;
    SinCos(MeanObliquityOf(T) * kRadiansPerDegree, n.eps, m, e);
    mean = {m.sin, m.cos};
    nutated = {e.sin, e.cos};
  }
  return {mean.cos, mean.sin, n.dpsi * nutated.cos, n.dpsi * nutated.sin, n.deps};
}

// The Sun's position and motion for the light-time step, from its geocentric
// position and the Earth's mean anomaly.
template <typename L>
void SunMotionOf(const lanes::Polar<L>& sun, SinCosOf<L> m, lanes::Vector<L>& x, lanes::Vector<L>& v) {
  const Rates<L> sunRates{172.00 + 5.75 * m.sin, 2.87 * m.cos, lanes::Splat<L>(0.0)};
  PositionAndVelocity(sun, sunRates, x, v);
}

// True when every lane of every coordinate is +0 (not −0, whose sine
// keeps its sign).
template <typename L>
bool IsPositiveZero(const lanes::Polar<L>& p) {
  constexpr int kLanes = std::is_same_v<L, double> ? 1 : 2;
  for (int lane = 0; lane < kLanes; ++lane) {
    for (const L& v : {p.radius, p.latitude, p.longitude})
      if (std::bit_cast<std::uint64_t>(lanes::Lane(v, lane)) != 0) return false;
  }
  return true;
}

// The geometric geocentric vector of a planet, moved back along the combined
// motion by the light time of its length (light time and aberration together).
template <typename L>
lanes::Vector<L> LightTimeCorrected(PlanetIndex planet, const lanes::Polar<L>& input, SinCosOf<L> anomaly,
                                    const lanes::Vector<L>& xs, const lanes::Vector<L>& vs) {
  lanes::Vector<L> xp, vp;
  if (planet == PlanetIndex::Sun && IsPositiveZero(input)) {
    // The Sun stands at the origin of the heliocentric frame with no rates
    // of its own: its position and motion are +0, as the conversion of the
    // zero input gives them, without the sines and cosines of zero angles.
    const L zero = lanes::Splat<L>(0.0);
    xp = vp = {zero, zero, zero};
  } else {
    PositionAndVelocity(input, PlanetRates(planet, MultiplesFrom(anomaly)), xp, vp);
  }
  lanes::Vector<L> x{xp.x + xs.x, xp.y + xs.y, xp.z + xs.z};
  const L delta0 = lanes::Sqrt(x.x * x.x + x.y * x.y + x.z * x.z);
  const L f = 0.00578 * delta0 * 1e-4;
  return {x.x - f * (vp.x + vs.x), x.y - f * (vp.y + vs.y), x.z - f * (vp.z + vs.z)};
}

lanes::Polar<double> LanesOf(const PolarPosition& p) { return {p.radius, p.latitude, p.longitude}; }

template <typename L>
lanes::Vector<L> CartesianOf(const lanes::Polar<L>& p) {
  SinCosOf<L> l, b;
  LongitudeAndLatitude(p, l, b);
  return {p.radius * b.cos * l.cos, p.radius * b.cos * l.sin, p.radius * b.sin};
}

}  // namespace

Vector3 PolarToCartesian(const PolarPosition& p) {
  const lanes::Vector<double> v = CartesianOf(LanesOf(p));
  return {v.x, v.y, v.z};
}

PolarPosition CartesianToPolar(const Vector3& v) {
  PolarPosition p;
  p.radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const DoublePair angles = Atan2(DoublePair{v.y, v.z}, DoublePair{v.x, std::sqrt(v.x * v.x + v.y * v.y)});
  p.longitude = LongitudeDegrees(angles[0]);
  p.latitude = angles[1] / kRadiansPerDegree;
  return p;
}

double MeanObliquity(double T) { return MeanObliquityOf(T); }

Vector3 EclipticToEquatorial(const Vector3& v, double T) {
  const SineCosine e = SinCos(MeanObliquity(T) * kRadiansPerDegree);
  return {v.x, e.cos * v.y - e.sin * v.z, e.sin * v.y + e.cos * v.z};
}

Vector3 EquatorialToEcliptic(const Vector3& v, double T) {
  const SineCosine e = SinCos(MeanObliquity(T) * kRadiansPerDegree);
  return {v.x, e.cos * v.y + e.sin * v.z, -e.sin * v.y + e.cos * v.z};
}

Vector3 NutateEquatorial(const Vector3& v, double T) {
  const Nutation<double> n = NutationAt(T);
  const SineCosine e = SinCos(n.eps);
  const double c = n.dpsi * e.cos, s = n.dpsi * e.sin;
  return {v.x - (c * v.y + s * v.z), v.y + (c * v.x - n.deps * v.z), v.z + (s * v.x + n.deps * v.y)};
}

const FrameRotation& FrameRotationAt(AstroContext& ctx, double T) {
  FrameRotation& f = ctx.frame;
  if (f.T == T) return f;
  const FrameRotations<double> r = RotationsAt(T);
  f.cosEps = r.cosEps;
  f.sinEps = r.sinEps;
  f.nutCos = r.nutCos;
  f.nutSin = r.nutSin;
  f.deltaEps = r.deltaEps;
  f.T = T;
  return f;
}

SineCosine RateAnomaly(PlanetIndex planet, double T) {
  const MeanAnomalyElements& a = kRateAnomalies[static_cast<int>(planet)];
  return SinCos(kTwoPi * Frac(a.phase + a.rate * T));
}

void ApparentFromHeliocentric(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, SineCosine anomaly,
                              Ayanamsa ayanamsa, PlaceParts parts) {
  const double T = ctx.currentT;
  SunMotion& sun = ctx.sunMotion;
  if (sun.T != T || ctx.sunT != T) {
    const SineCosine m = planet == PlanetIndex::Sun ? anomaly : RateAnomaly(PlanetIndex::Sun, T);
    lanes::Vector<double> x, v;
    SunMotionOf(LanesOf(ctx.sun), SinCosOf<double>{m.sin, m.cos}, x, v);
    sun = {ctx.sunT == T ? T : std::numeric_limits<double>::quiet_NaN(), {x.x, x.y, x.z}, {v.x, v.y, v.z}};
  }
  const lanes::Vector<double> xs{sun.x[0], sun.x[1], sun.x[2]}, vs{sun.v[0], sun.v[1], sun.v[2]};
  const lanes::Vector<double> x =
      LightTimeCorrected(planet, LanesOf(body.input), SinCosOf<double>{anomaly.sin, anomaly.cos}, xs, vs);
  CommonTail(ctx, x, T, ayanamsa, body, parts);
}

void ApparentFromGeocentric(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  CommonTail(ctx, CartesianOf(LanesOf(body.input)), T, ayanamsa, body, parts);
}

// ---- Two moments at once.

TwoMoments BeginTwoMoments(double first, double second, Ayanamsa firstAyanamsa, Ayanamsa secondAyanamsa) {
  TwoMoments two{};
  two.T = DoublePair{first, second};
  two.ayanamsa = DoublePair{firstAyanamsa.degrees, secondAyanamsa.degrees};
  two.frame = RotationsAt(two.T);
  return two;
}

void SetSunOfTwoMoments(TwoMoments& two, const lanes::Polar<DoublePair>& sun, lanes::SinCosOf<DoublePair> earth) {
  two.sun = sun;
  SunMotionOf(sun, earth, two.sunX, two.sunV);
}

void ApparentFromHeliocentric(const TwoMoments& two, PlanetIndex planet, BodyPosition& first, BodyPosition& second,
                              const lanes::Polar<DoublePair>& input, lanes::SinCosOf<DoublePair> anomaly) {
  lanes::Vector<DoublePair> e, c;
  Rotate(LightTimeCorrected(planet, input, anomaly, two.sunX, two.sunV), two.frame, e, c);
  const Apparent<DoublePair> a = TailOf(e, c, two.ayanamsa);
  Write(a, 0, first);
  Write(a, 1, second);
}

void ApparentFromGeocentric(const TwoMoments& two, BodyPosition& first, BodyPosition& second,
                            const lanes::Polar<DoublePair>& input) {
  lanes::Vector<DoublePair> e, c;
  Rotate(CartesianOf(input), two.frame, e, c);
  const Apparent<DoublePair> a = TailOf(e, c, two.ayanamsa);
  Write(a, 0, first);
  Write(a, 1, second);
}

}  // namespace tarkon
