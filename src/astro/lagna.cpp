// The ascendant (lagna), the ecliptic point rising on the eastern horizon,
// and the midheaven (MC), the ecliptic point on the upper meridian.
#include "astro/angles.h"
#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"
#include "astro/trigonometry.h"

namespace tarkon {
namespace {

// The tropical ascendant and MC of date, degrees [0, 360).
struct AscendantAndMc {
  double ascendant;
  double mc;
};

AscendantAndMc AscendantAt(double T, GeoPosition place) {
  const double eps = MeanObliquity(T) / kDegreesPerRadian;
  // Right ascension of the meridian: the local mean sidereal time.
  const double theta = LocalSiderealTime(T * 36525.0 + 51544.5, place.eastLongitude) * kPi / 12.0;
  const double phi = place.northLatitude / kDegreesPerRadian;

  SineCosinePair te, latitude;
  SinCos(DoublePair{theta, eps}, DoublePair{phi, phi}, te, latitude);
  const double sinTheta = te.sin[0], cosTheta = te.cos[0], sinEps = te.sin[1], cosEps = te.cos[1];
  const double tanPhi = latitude.sin[0] / latitude.cos[0];
  // The MC and the arc tangent of the rising point in one register
  // (atan q = atan2(q, 1)). On the equator at sidereal time 0 the
  // denominator is exactly zero and the quotient an IEEE infinity, whose arc
  // tangent is the right ±π/2.
  const DoublePair arcs = Atan2(DoublePair{sinTheta, -cosTheta / (sinEps * tanPhi + cosEps * sinTheta)},
                                DoublePair{cosEps * cosTheta, 1.0});
  const double mc = arcs[0];
  double h = arcs[1];
  // The arc tangent gives the rising or the setting point; the ascendant is
  // the one that lies less than half a circle ahead of the MC.
  double ahead = h - mc;
  if (ahead < 0) ahead += kTwoPi;
  if (ahead < 0) ahead += kTwoPi;
  if (ahead > kPi) h += kPi;
  if (h > kTwoPi) h -= kTwoPi;
  if (h < 0) h += kTwoPi;

  double ascendant = h * kDegreesPerRadian;
  double mcDegrees = mc * kDegreesPerRadian;
  if (mcDegrees < 0) mcDegrees += 360.0;
  // A point a rounding error short of 0° comes out as 360° after the turn
  // is added; it is 0°, so that every stored longitude stays in [0, 360).
  if (ascendant >= 360.0) ascendant -= 360.0;
  if (mcDegrees >= 360.0) mcDegrees -= 360.0;
  return {ascendant, mcDegrees};
}

}  // namespace

double ComputeLagnaSidereal(AstroContext& ctx, double T, GeoPosition place, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  return Reduce360(AscendantAt(T, place).ascendant - ayanamsa.degrees);
}

void ComputeLagna(AstroContext& ctx, BodyPosition& body, double T, GeoPosition place, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  const AscendantAndMc points = AscendantAt(T, place);
  const double ascendant = points.ascendant;
  const double mcDegrees = points.mc;

  body.input = {1.0, 0.0, ascendant};
  body.tropical = ascendant;
  body.tropicalCopy = ascendant;
  body.latitude = 0.0;
  body.distance = 1.0;
  // The ascendant point's place on the mean equator of date; no nutation.
  const PolarPosition equatorial = CartesianToPolar(EclipticToEquatorial(PolarToCartesian(body.input), T));
  body.rightAscension = equatorial.longitude;
  body.declination = equatorial.latitude;
  body.sidereal = Reduce360(ascendant - ayanamsa.degrees);
  body.helioLongitude = mcDegrees;
  body.helioLatitude = Reduce360(mcDegrees - ayanamsa.degrees);
}

}  // namespace tarkon
