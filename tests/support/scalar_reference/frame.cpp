#include <cmath>
#include <limits>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/mean_anomalies.h"
#include "support/scalar_reference/engine.h"

namespace tarkon::scalar_reference {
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
  const SineCosine l = SinCos(p.longitude * kRadiansPerDegree), b = SinCos(p.latitude * kRadiansPerDegree);
  const double cl = l.cos, sl = l.sin;
  const double cb = b.cos, sb = b.sin;
  const double R = p.radius;
  x = {R * cl * cb, R * sl * cb, R * sb};
  v = {r.dr * cl * cb - r.dl * R * sl * cb - r.db * R * cl * sb,
       r.dr * sl * cb + r.dl * R * cl * cb - r.db * R * sl * sb, r.dr * sb + r.db * R * cb};
}

// Equatorial frame with nutation, then back to the ecliptic with the mean
// obliquity; writes right ascension, declination, longitude, latitude,
// distance and the sidereal longitude. The same arithmetic as
// EclipticToEquatorial, NutateEquatorial and EquatorialToEcliptic, with the
// rotations of T taken once for all bodies.
void CommonTail(Context& ctx, Vector3 x, double T, Ayanamsa ayanamsa, BodyPosition& body) {
  const FrameRotation& f = scalar_reference::FrameRotationAt(ctx, T);
  x = {x.x, f.cosEps * x.y - f.sinEps * x.z, f.sinEps * x.y + f.cosEps * x.z};
  x = {x.x - (f.nutCos * x.y + f.nutSin * x.z), x.y + (f.nutCos * x.x - f.deltaEps * x.z),
       x.z + (f.nutSin * x.x + f.deltaEps * x.y)};
  const PolarPosition equatorial = scalar_reference::CartesianToPolar(x);
  body.rightAscension = equatorial.longitude;
  body.declination = equatorial.latitude;
  x = {x.x, f.cosEps * x.y + f.sinEps * x.z, -f.sinEps * x.y + f.cosEps * x.z};
  const PolarPosition ecliptic = scalar_reference::CartesianToPolar(x);
  body.tropical = ecliptic.longitude;
  body.tropicalCopy = ecliptic.longitude;
  body.latitude = ecliptic.latitude;
  body.distance = ecliptic.radius;
  body.sidereal = scalar_reference::Reduce360(body.tropical - ayanamsa.degrees);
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
  const SineCosine n1 = SinCos(N), fdn = SinCos(2 * (F - D + N)), fn = SinCos(2 * (F + N)), n2 = SinCos(2 * N);
  n.dpsi =
      (-17.200 * n1.sin - 1.319 * fdn.sin - 0.227 * fn.sin + 0.206 * n2.sin + 0.143 * Sin(ls)) / kArcsecondsPerRadian;
  n.deps = (9.203 * n1.cos + 0.574 * fdn.cos + 0.098 * fn.cos - 0.090 * n2.cos) / kArcsecondsPerRadian;
  return n;
}

}  // namespace

double Reduce360(double degrees) { return 360.0 * Frac(degrees / 360.0); }

Vector3 PolarToCartesian(const PolarPosition& p) {
  const SineCosine b = SinCos(p.latitude * kRadiansPerDegree), l = SinCos(p.longitude * kRadiansPerDegree);
  const double cb = b.cos;
  return {p.radius * cb * l.cos, p.radius * cb * l.sin, p.radius * b.sin};
}

PolarPosition CartesianToPolar(const Vector3& v) {
  PolarPosition p;
  p.radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  p.longitude = std::atan2(v.y, v.x) / kRadiansPerDegree;
  if (p.longitude < 0) p.longitude += 360.0;
  p.latitude = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) / kRadiansPerDegree;
  return p;
}

double MeanObliquity(double T) { return 23.43929111 - (46.815 + (0.00059 - 0.001813 * T) * T) * T / 3600.0; }

Vector3 EclipticToEquatorial(const Vector3& v, double T) {
  const double e = scalar_reference::MeanObliquity(T) * kRadiansPerDegree;
  const double c = std::cos(e), s = std::sin(e);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

const FrameRotation& FrameRotationAt(Context& ctx, double T) {
  FrameRotation& f = ctx.frame;
  if (f.T == T) return f;
  const SineCosine e = SinCos(scalar_reference::MeanObliquity(T) * kRadiansPerDegree);
  f.cosEps = e.cos;
  f.sinEps = e.sin;
  const Nutation n = NutationAt(T);
  const SineCosine ne = SinCos(n.eps);
  f.nutCos = n.dpsi * ne.cos;
  f.nutSin = n.dpsi * ne.sin;
  f.deltaEps = n.deps;
  f.T = T;
  return f;
}

SineCosine RateAnomaly(PlanetIndex planet, double T) {
  const MeanAnomalyElements& a = kRateAnomalies[static_cast<int>(planet)];
  return SinCos(kTwoPi * Frac(a.phase + a.rate * T));
}

void ApparentFromHeliocentric(Context& ctx, PlanetIndex planet, BodyPosition& body, SineCosine anomaly,
                              Ayanamsa ayanamsa) {
  const double T = ctx.currentT;
  SunMotion& sun = ctx.sunMotion;
  if (sun.T != T || ctx.sunT != T) {
    const SineCosine m = planet == PlanetIndex::Sun ? anomaly : scalar_reference::RateAnomaly(PlanetIndex::Sun, T);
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
  CommonTail(ctx, x, T, ayanamsa, body);
}

void ApparentFromGeocentric(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  CommonTail(ctx, scalar_reference::PolarToCartesian(body.input), T, ayanamsa, body);
}

}  // namespace tarkon::scalar_reference
