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

// The local sidereal time and the mean obliquity of a moment, radians: the
// angles the ascendant is found from.
struct MeridianAngles {
  double theta;  // right ascension of the meridian: the local mean sidereal time
  double eps;    // mean obliquity of date
};

MeridianAngles MeridianAnglesAt(double T, GeoPosition place) {
  return {LocalSiderealTime(T * 36525.0 + 51544.5, place.eastLongitude) * kPi / 12.0,
          MeanObliquity(T) / kDegreesPerRadian};
}

// The arguments of the two arc tangents of a moment: the MC's and that of
// the rising point (atan q = atan2(q, 1)). On the equator at sidereal time 0
// the denominator is exactly zero and the quotient an IEEE infinity, whose
// arc tangent is the right ±π/2.
struct ArcArguments {
  DoublePair y, x;
};

ArcArguments ArcArgumentsOf(const SineCosinePair& te, double tanPhi) {
  const double sinTheta = te.sin[0], cosTheta = te.cos[0], sinEps = te.sin[1], cosEps = te.cos[1];
  return {DoublePair{sinTheta, -cosTheta / (sinEps * tanPhi + cosEps * sinTheta)}, DoublePair{cosEps * cosTheta, 1.0}};
}

// The ascendant and the MC from the two arc tangents.
AscendantAndMc AscendantFromArcs(DoublePair arcs) {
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

AscendantAndMc AscendantAt(double T, GeoPosition place) {
  const MeridianAngles m = MeridianAnglesAt(T, place);
  const double phi = place.northLatitude / kDegreesPerRadian;
  SineCosinePair te, latitude;
  SinCos(DoublePair{m.theta, m.eps}, DoublePair{phi, phi}, te, latitude);
  const ArcArguments a = ArcArgumentsOf(te, latitude.sin[0] / latitude.cos[0]);
  return AscendantFromArcs(Atan2(a.y, a.x));
}

// The same at two moments, their sines, cosines and arc tangents taken
// together.
void AscendantsAt(double first, double second, GeoPosition place, AscendantAndMc& atFirst, AscendantAndMc& atSecond) {
  const MeridianAngles m1 = MeridianAnglesAt(first, place), m2 = MeridianAnglesAt(second, place);
  const double phi = place.northLatitude / kDegreesPerRadian;
  SineCosinePair te1, te2;
  SinCos(DoublePair{m1.theta, m1.eps}, DoublePair{m2.theta, m2.eps}, te1, te2);
  const SineCosine latitude = SinCos(phi);
  const double tanPhi = latitude.sin / latitude.cos;
  const ArcArguments a1 = ArcArgumentsOf(te1, tanPhi), a2 = ArcArgumentsOf(te2, tanPhi);
  DoublePair arcs1, arcs2;
  Atan2(a1.y, a1.x, a2.y, a2.x, arcs1, arcs2);
  atFirst = AscendantFromArcs(arcs1);
  atSecond = AscendantFromArcs(arcs2);
}

// The lagna's record from its ascendant and MC.
void WriteLagna(BodyPosition& body, double T, const AscendantAndMc& points, Ayanamsa ayanamsa) {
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

}  // namespace

double ComputeLagnaSidereal(AstroContext& ctx, double T, GeoPosition place, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  return Reduce360(AscendantAt(T, place).ascendant - ayanamsa.degrees);
}

void ComputeLagna(AstroContext& ctx, BodyPosition& body, double T, GeoPosition place, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  WriteLagna(body, T, AscendantAt(T, place), ayanamsa);
}

double ComputeLagnaAtTwoMoments(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, double second,
                                Ayanamsa secondAyanamsa, GeoPosition place) {
  AscendantAndMc atFirst, atSecond;
  AscendantsAt(T, second, place, atFirst, atSecond);
  ctx.currentT = T;
  WriteLagna(body, T, atFirst, ayanamsa);
  return Reduce360(atSecond.ascendant - secondAyanamsa.degrees);
}

void ComputeLagnaSiderealAtTwoMoments(AstroContext& ctx, double first, Ayanamsa firstAyanamsa, double second,
                                      Ayanamsa secondAyanamsa, GeoPosition place, double& atFirst, double& atSecond) {
  AscendantAndMc one, two;
  AscendantsAt(first, second, place, one, two);
  ctx.currentT = second;
  atFirst = Reduce360(one.ascendant - firstAyanamsa.degrees);
  atSecond = Reduce360(two.ascendant - secondAyanamsa.degrees);
}

}  // namespace tarkon
