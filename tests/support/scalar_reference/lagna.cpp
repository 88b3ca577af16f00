// The ascendant (lagna), the ecliptic point rising on the eastern horizon,
// and the midheaven (MC), the ecliptic point on the upper meridian.
#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "support/scalar_reference/engine.h"

namespace tarkon::scalar_reference {
namespace {

// The tropical ascendant and MC of date, degrees [0, 360).
struct AscendantAndMc {
  double ascendant;
  double mc;
};

AscendantAndMc AscendantAt(double T, GeoPosition place) {
  const double eps = scalar_reference::MeanObliquity(T) / kDegreesPerRadian;
  // Right ascension of the meridian: the local mean sidereal time.
  const double theta = LocalSiderealTime(T * 36525.0 + 51544.5, place.eastLongitude) * kPi / 12.0;
  const double phi = place.northLatitude / kDegreesPerRadian;

  const double mc = std::atan2(std::sin(theta), std::cos(eps) * std::cos(theta));
  // On the equator at sidereal time 0 the denominator is exactly zero and the
  // quotient an IEEE infinity, whose arc tangent is the right ±π/2.
  double h = std::atan(-std::cos(theta) / (std::sin(eps) * std::tan(phi) + std::cos(eps) * std::sin(theta)));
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

double ComputeLagnaSidereal(Context& ctx, double T, GeoPosition place, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  return Reduce360(AscendantAt(T, place).ascendant - ayanamsa.degrees);
}

void ComputeLagna(Context& ctx, BodyPosition& body, double T, GeoPosition place, Ayanamsa ayanamsa) {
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
  const PolarPosition equatorial = scalar_reference::CartesianToPolar(
      scalar_reference::EclipticToEquatorial(scalar_reference::PolarToCartesian(body.input), T));
  body.rightAscension = equatorial.longitude;
  body.declination = equatorial.latitude;
  body.sidereal = scalar_reference::Reduce360(ascendant - ayanamsa.degrees);
  body.helioLongitude = mcDegrees;
  body.helioLatitude = scalar_reference::Reduce360(mcDegrees - ayanamsa.degrees);
}

}  // namespace tarkon::scalar_reference
