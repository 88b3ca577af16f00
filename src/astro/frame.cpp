#include "astro/frame.h"

#include <cmath>

#include "astro/calendar.h"

namespace tarkon {
namespace {

constexpr double kPi2 = 6.283185307179586476925287;
constexpr double kRad = 0.017453292519943295769;  // radians per degree
constexpr double kArcsecPerRadian = 206264.8062;

// Daily rates of a heliocentric (planet) or geocentric (Sun) position in the
// units of the light-time step: longitude and latitude in 1e-4 radian per day,
// radius in 1e-4 AU per day.
struct Rates {
  double dl = 0;
  double dr = 0;
  double db = 0;
};

Rates PlanetRates(PlanetIndex planet, double T) {
  auto anomaly = [T](double phase, double rate) { return kPi2 * Frac(phase + rate * T); };
  Rates r;
  switch (planet) {
    case PlanetIndex::Sun:
      break;
    case PlanetIndex::Mercury: {
      const double m = anomaly(0.4855407, 415.2014314);
      r.dl = 714.00 + 292.66 * std::cos(m) + 71.96 * std::cos(2 * m) + 18.16 * std::cos(3 * m) +
             4.61 * std::cos(4 * m) + 3.81 * std::sin(2 * m) + 2.43 * std::sin(3 * m) + 1.08 * std::sin(4 * m);
      r.dr = 55.94 * std::sin(m) + 11.36 * std::sin(2 * m) + 2.60 * std::sin(3 * m);
      r.db = 73.40 * std::cos(m) + 29.82 * std::cos(2 * m) + 10.22 * std::cos(3 * m) + 3.28 * std::cos(4 * m) -
             40.44 * std::sin(m) - 16.55 * std::sin(2 * m) - 5.56 * std::sin(3 * m) - 1.72 * std::sin(4 * m);
      break;
    }
    case PlanetIndex::Venus: {
      const double m = anomaly(0.1400197, 162.5494552);
      r.dl = 280.00 + 3.79 * std::cos(m);
      r.dr = 1.37 * std::sin(m);
      r.db = 9.54 * std::cos(m) - 13.57 * std::sin(m);
      break;
    }
    case PlanetIndex::Mars: {
      const double m = anomaly(0.0538553, 53.1662736);
      r.dl = 91.50 + 17.07 * std::cos(m) + 2.03 * std::cos(2 * m);
      r.dr = 12.98 * std::sin(m) + 1.21 * std::cos(2 * m);
      r.db = 0.83 * std::cos(m) + 2.80 * std::sin(m);
      break;
    }
    case PlanetIndex::Jupiter: {
      const double m = anomaly(0.0565314, 8.4302963);
      r.dl = 14.50 + 1.41 * std::cos(m);
      r.dr = 3.66 * std::sin(m);
      r.db = 0.33 * std::sin(m);
      break;
    }
    case PlanetIndex::Saturn: {
      // The rate of the latitude is 0.24 sin M as Tarkon computes it (the
      // published routine has cos; the difference is below 0.1″).
      const double m = anomaly(0.8829867, 3.3947688);
      r.dl = 5.84 + 0.65 * std::cos(m);
      r.dr = 3.09 * std::sin(m);
      r.db = 0.24 * std::sin(m);
      break;
    }
    case PlanetIndex::Uranus: {
      const double m = anomaly(0.3967117, 1.1902849);
      r.dl = 2.05 + 0.19 * std::cos(m);
      r.dr = 1.86 * std::sin(m);
      r.db = -0.03 * std::sin(m);
      break;
    }
    case PlanetIndex::Neptune: {
      const double m = anomaly(0.7214906, 0.6068526);
      r.dl = 1.04 + 0.02 * std::cos(m);
      r.dr = 0.27 * std::sin(m);
      r.db = 0.03 * std::sin(m);
      break;
    }
    case PlanetIndex::Pluto: {
      const double m = anomaly(0.0385795, 0.4026667);
      r.dl = 0.69 + 0.34 * std::cos(m) + 0.12 * std::cos(2 * m) + 0.05 * std::cos(3 * m);
      r.dr = 6.66 * std::sin(m) + 1.64 * std::sin(2 * m);
      r.db = -0.08 * std::cos(m) - 0.17 * std::sin(m) - 0.09 * std::sin(2 * m);
      break;
    }
  }
  return r;
}

// Cartesian position and velocity of a polar position with its rates.
void PositionAndVelocity(const PolarPosition& p, const Rates& r, Vector3& x, Vector3& v) {
  const double cl = std::cos(p.longitude * kRad), sl = std::sin(p.longitude * kRad);
  const double cb = std::cos(p.latitude * kRad), sb = std::sin(p.latitude * kRad);
  const double R = p.radius;
  x = {R * cl * cb, R * sl * cb, R * sb};
  v = {r.dr * cl * cb - r.dl * R * sl * cb - r.db * R * cl * sb,
       r.dr * sl * cb + r.dl * R * cl * cb - r.db * R * sl * sb,
       r.dr * sb + r.db * R * cb};
}

// Equatorial frame with nutation, then back to the ecliptic with the mean
// obliquity; writes right ascension, declination, longitude, latitude,
// distance and the sidereal longitude.
void CommonTail(const AstroContext& ctx, Vector3 x, double T, BodyPosition& body) {
  x = EclipticToEquatorial(x, T);
  x = NutateEquatorial(x, T);
  const PolarPosition equatorial = CartesianToPolar(x);
  body.rightAscension = equatorial.longitude;
  body.declination = equatorial.latitude;
  x = EquatorialToEcliptic(x, T);
  const PolarPosition ecliptic = CartesianToPolar(x);
  body.tropical = ecliptic.longitude;
  body.tropicalCopy = ecliptic.longitude;
  body.latitude = ecliptic.latitude;
  body.distance = ecliptic.radius;
  body.sidereal = Reduce360(body.tropical - ctx.ayanamsa);
}

}  // namespace

double Reduce360(double degrees) { return 360.0 * Frac(degrees / 360.0); }

Vector3 PolarToCartesian(const PolarPosition& p) {
  const double cb = std::cos(p.latitude * kRad);
  return {p.radius * cb * std::cos(p.longitude * kRad), p.radius * cb * std::sin(p.longitude * kRad),
          p.radius * std::sin(p.latitude * kRad)};
}

PolarPosition CartesianToPolar(const Vector3& v) {
  PolarPosition p;
  p.radius = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  p.longitude = std::atan2(v.y, v.x) / kRad;
  if (p.longitude < 0) p.longitude += 360.0;
  p.latitude = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) / kRad;
  return p;
}

double MeanObliquity(double T) {
  return 23.43929111 - (46.815 + (0.00059 - 0.001813 * T) * T) * T / 3600.0;
}

Vector3 EclipticToEquatorial(const Vector3& v, double T) {
  const double e = MeanObliquity(T) * kRad;
  const double c = std::cos(e), s = std::sin(e);
  return {v.x, c * v.y - s * v.z, s * v.y + c * v.z};
}

Vector3 EquatorialToEcliptic(const Vector3& v, double T) {
  const double e = MeanObliquity(T) * kRad;
  const double c = std::cos(e), s = std::sin(e);
  return {v.x, c * v.y + s * v.z, -s * v.y + c * v.z};
}

Vector3 NutateEquatorial(const Vector3& v, double T) {
  const double ls = kPi2 * Frac(0.993133 + 99.997306 * T);
  const double D = kPi2 * Frac(0.827362 + 1236.853087 * T);
  const double F = kPi2 * Frac(0.259089 + 1342.227862 * T);
  const double N = kPi2 * Frac(0.347346 - 5.372447 * T);
  const double eps = 0.4090928 - 0.00022696 * T;
  const double dpsi = (-17.200 * std::sin(N) - 1.319 * std::sin(2 * (F - D + N)) - 0.227 * std::sin(2 * (F + N)) +
                       0.206 * std::sin(2 * N) + 0.143 * std::sin(ls)) /
                      kArcsecPerRadian;
  const double deps = (9.203 * std::cos(N) + 0.574 * std::cos(2 * (F - D + N)) + 0.098 * std::cos(2 * (F + N)) -
                       0.090 * std::cos(2 * N)) /
                      kArcsecPerRadian;
  const double c = dpsi * std::cos(eps), s = dpsi * std::sin(eps);
  return {v.x - (c * v.y + s * v.z), v.y + (c * v.x - deps * v.z), v.z + (s * v.x + deps * v.y)};
}

void ApparentFromHeliocentric(const AstroContext& ctx, PlanetIndex planet, BodyPosition& body) {
  const double T = ctx.currentT;
  const double ms = kPi2 * Frac(0.9931266 + 99.9973604 * T);
  const Rates sunRates{172.00 + 5.75 * std::sin(ms), 2.87 * std::cos(ms), 0.0};
  Vector3 xs, vs, xp, vp;
  PositionAndVelocity(ctx.sun, sunRates, xs, vs);
  PositionAndVelocity(body.input, PlanetRates(planet, T), xp, vp);
  Vector3 x{xp.x + xs.x, xp.y + xs.y, xp.z + xs.z};
  const double delta0 = std::sqrt(x.x * x.x + x.y * x.y + x.z * x.z);
  // Light time and aberration together: the geocentric vector is moved back
  // along the combined motion by the light time of its length.
  const double f = 0.00578 * delta0 * 1e-4;
  x = {x.x - f * (vp.x + vs.x), x.y - f * (vp.y + vs.y), x.z - f * (vp.z + vs.z)};
  CommonTail(ctx, x, T, body);
}

void ApparentFromGeocentric(const AstroContext& ctx, BodyPosition& body, double T) {
  CommonTail(ctx, PolarToCartesian(body.input), T, body);
}

}  // namespace tarkon
