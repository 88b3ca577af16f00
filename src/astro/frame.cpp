#include "astro/frame.h"

#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/mean_anomalies.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// Daily rates of a heliocentric (planet) or geocentric (Sun) position in the
// units of the light-time step: longitude and latitude in 1e-4 radian per day,
// radius in 1e-4 AU per day.
struct Rates {
  double dl = 0;
  double dr = 0;
  double db = 0;
};

// cos kM and sin kM for k = 0..4.
struct Multiples4 {
  double c[5], s[5];
};

// The mean anomaly of each body's rates, by PlanetIndex: the series' own
// anomalies; the Sun's is the Earth's, which moves the Sun's own position.
constexpr MeanAnomalyElements kRateAnomalies[9] = {
    kEarthMeanAnomaly,  kMercuryMeanAnomaly, kVenusMeanAnomaly,   kMarsMeanAnomaly,  kJupiterMeanAnomaly,
    kSaturnMeanAnomaly, kUranusMeanAnomaly,  kNeptuneMeanAnomaly, kPlutoMeanAnomaly,
};

// Multiples 1..4 from the cosine and sine of the anomaly, by the addition theorem.
Multiples4 MultiplesFrom(SineCosine m) {
  Multiples4 t;
  t.c[0] = 1.0;
  t.s[0] = 0.0;
  t.c[1] = m.cos;
  t.s[1] = m.sin;
  for (int k = 2; k <= 4; ++k) {
    t.c[k] = t.c[k - 1] * t.c[1] - t.s[k - 1] * t.s[1];
    t.s[k] = t.s[k - 1] * t.c[1] + t.c[k - 1] * t.s[1];
  }
  return t;
}

Rates PlanetRates(PlanetIndex planet, const Multiples4& m) {
  Rates r;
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

// Cartesian position and velocity of a polar position with its rates.
void PositionAndVelocity(const PolarPosition& p, const Rates& r, Vector3& x, Vector3& v) {
  const SineCosinePair lb = SinCos(DoublePair{p.longitude * kRadiansPerDegree, p.latitude * kRadiansPerDegree});
  const double cl = lb.cos[0], sl = lb.sin[0];
  const double cb = lb.cos[1], sb = lb.sin[1];
  const double R = p.radius;
  x = {R * cl * cb, R * sl * cb, R * sb};
  v = {r.dr * cl * cb - r.dl * R * sl * cb - r.db * R * cl * sb,
       r.dr * sl * cb + r.dl * R * cl * cb - r.db * R * sl * sb, r.dr * sb + r.db * R * cb};
}

// An angle from atan2 in degrees [0, 360).
double LongitudeDegrees(double radians) {
  const double degrees = radians / kRadiansPerDegree;
  return degrees < 0 ? degrees + 360.0 : degrees;
}

// Equatorial frame with nutation, then back to the ecliptic with the mean
// obliquity; writes right ascension, declination, longitude, latitude,
// distance and the sidereal longitude, or the part of them `parts` asks for.
// The same arithmetic as EclipticToEquatorial, NutateEquatorial,
// EquatorialToEcliptic and CartesianToPolar, with the rotations of T taken
// once for all bodies and the four arc tangents two at a time.
void CommonTail(AstroContext& ctx, Vector3 x, double T, Ayanamsa ayanamsa, BodyPosition& body, PlaceParts parts) {
  if (parts == PlaceParts::kNone) return;
  const FrameRotation& f = FrameRotationAt(ctx, T);
  x = {x.x, f.cosEps * x.y - f.sinEps * x.z, f.sinEps * x.y + f.cosEps * x.z};
  const Vector3 e = {x.x - (f.nutCos * x.y + f.nutSin * x.z), x.y + (f.nutCos * x.x - f.deltaEps * x.z),
                     x.z + (f.nutSin * x.x + f.deltaEps * x.y)};
  const Vector3 c = {e.x, f.cosEps * e.y + f.sinEps * e.z, -f.sinEps * e.y + f.cosEps * e.z};
  if (parts == PlaceParts::kLongitudeOnly) {
    body.tropical = LongitudeDegrees(Atan2(c.y, c.x));
    body.tropicalCopy = body.tropical;
    body.sidereal = Reduce360(body.tropical - ayanamsa.degrees);
    return;
  }
  // Right ascension with longitude, declination with latitude.
  const DoublePair along = Atan2(DoublePair{e.y, c.y}, DoublePair{e.x, c.x});
  const DoublePair across =
      Atan2(DoublePair{e.z, c.z}, DoublePair{std::sqrt(e.x * e.x + e.y * e.y), std::sqrt(c.x * c.x + c.y * c.y)});
  body.rightAscension = LongitudeDegrees(along[0]);
  body.declination = across[0] / kRadiansPerDegree;
  if (parts == PlaceParts::kEquatorialOnly) return;
  body.tropical = LongitudeDegrees(along[1]);
  body.tropicalCopy = body.tropical;
  body.latitude = across[1] / kRadiansPerDegree;
  body.distance = std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z);
  body.sidereal = Reduce360(body.tropical - ayanamsa.degrees);
}

struct Nutation {
  double dpsi;  // in longitude, radians
  double deps;  // in obliquity, radians
  double eps;   // the obliquity the nutation is rotated with, radians
};

Nutation NutationAt(double T) {
  const double ls = kTwoPi * Frac(0.993133 + 99.997306 * T);
  const double D = kTwoPi * Frac(0.827362 + 1236.853087 * T);
  const double F = kTwoPi * Frac(0.259089 + 1342.227862 * T);
  const double N = kTwoPi * Frac(0.347346 - 5.372447 * T);
  Nutation n;
  n.eps = 0.4090928 - 0.00022696 * T;
  const SineCosinePair a = SinCos(DoublePair{N, 2 * (F - D + N)});
  const SineCosinePair b = SinCos(DoublePair{2 * (F + N), 2 * N});
  const double sinLs = Sin(ls);
  n.dpsi = (-17.200 * a.sin[0] - 1.319 * a.sin[1] - 0.227 * b.sin[0] + 0.206 * b.sin[1] + 0.143 * sinLs) /
           kArcsecondsPerRadian;
  n.deps = (9.203 * a.cos[0] + 0.574 * a.cos[1] + 0.098 * b.cos[0] - 0.090 * b.cos[1]) / kArcsecondsPerRadian;
  return n;
}

}  // namespace

double Reduce360(double degrees) { return 360.0 * Frac(degrees / 360.0); }

Vector3 PolarToCartesian(const PolarPosition& p) {
  const SineCosinePair bl = SinCos(DoublePair{p.latitude * kRadiansPerDegree, p.longitude * kRadiansPerDegree});
  const double cb = bl.cos[0];
  return {p.radius * cb * bl.cos[1], p.radius * cb * bl.sin[1], p.radius * bl.sin[0]};
}

PolarPosition CartesianToPolar(const Vector3& v) {
  PolarPosition p;
  p.radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  const DoublePair angles = Atan2(DoublePair{v.y, v.z}, DoublePair{v.x, std::sqrt(v.x * v.x + v.y * v.y)});
  p.longitude = LongitudeDegrees(angles[0]);
  p.latitude = angles[1] / kRadiansPerDegree;
  return p;
}

double MeanObliquity(double T) { return 23.43929111 - (46.815 + (0.00059 - 0.001813 * T) * T) * T / 3600.0; }

Vector3 EclipticToEquatorial(const Vector3& v, double T) {
  const SineCosine e = SinCos(MeanObliquity(T) * kRadiansPerDegree);
  return {v.x, e.cos * v.y - e.sin * v.z, e.sin * v.y + e.cos * v.z};
}

Vector3 EquatorialToEcliptic(const Vector3& v, double T) {
  const SineCosine e = SinCos(MeanObliquity(T) * kRadiansPerDegree);
  return {v.x, e.cos * v.y + e.sin * v.z, -e.sin * v.y + e.cos * v.z};
}

Vector3 NutateEquatorial(const Vector3& v, double T) {
  const Nutation n = NutationAt(T);
  const SineCosine e = SinCos(n.eps);
  const double c = n.dpsi * e.cos, s = n.dpsi * e.sin;
  return {v.x - (c * v.y + s * v.z), v.y + (c * v.x - n.deps * v.z), v.z + (s * v.x + n.deps * v.y)};
}

const FrameRotation& FrameRotationAt(AstroContext& ctx, double T) {
  FrameRotation& f = ctx.frame;
  if (f.T == T) return f;
  const Nutation n = NutationAt(T);
  const SineCosinePair e = SinCos(DoublePair{MeanObliquity(T) * kRadiansPerDegree, n.eps});
  f.cosEps = e.cos[0];
  f.sinEps = e.sin[0];
  f.nutCos = n.dpsi * e.cos[1];
  f.nutSin = n.dpsi * e.sin[1];
  f.deltaEps = n.deps;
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
    const Rates sunRates{172.00 + 5.75 * m.sin, 2.87 * m.cos, 0.0};
    Vector3 x, v;
    PositionAndVelocity(ctx.sun, sunRates, x, v);
    sun = {ctx.sunT == T ? T : std::numeric_limits<double>::quiet_NaN(), {x.x, x.y, x.z}, {v.x, v.y, v.z}};
  }
  const Vector3 xs{sun.x[0], sun.x[1], sun.x[2]}, vs{sun.v[0], sun.v[1], sun.v[2]};
  Vector3 xp, vp;
  PositionAndVelocity(body.input, PlanetRates(planet, MultiplesFrom(anomaly)), xp, vp);
  Vector3 x{xp.x + xs.x, xp.y + xs.y, xp.z + xs.z};
  const double delta0 = std::sqrt(x.x * x.x + x.y * x.y + x.z * x.z);
  // Light time and aberration together: the geocentric vector is moved back
  // along the combined motion by the light time of its length.
  const double f = 0.00578 * delta0 * 1e-4;
  x = {x.x - f * (vp.x + vs.x), x.y - f * (vp.y + vs.y), x.z - f * (vp.z + vs.z)};
  CommonTail(ctx, x, T, ayanamsa, body, parts);
}

void ApparentFromGeocentric(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  CommonTail(ctx, PolarToCartesian(body.input), T, ayanamsa, body, parts);
}

}  // namespace tarkon
