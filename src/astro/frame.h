// Apparent positions: from the series' ecliptic coordinates of date to the
// apparent geocentric ecliptic and equatorial coordinates and the sidereal
// longitude (light time, aberration, nutation, the ayanamsa).
#pragma once

#include "astro/astro_context.h"
#include "astro/ayanamsa.h"
#include "astro/floor.h"
#include "astro/trigonometry.h"
#include "astro/two_moments.h"

namespace tarkon {

struct Vector3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

Vector3 PolarToCartesian(const PolarPosition& p);
// R ≥ 0; longitude in [0, 360); latitude in [−90, 90], degrees.
PolarPosition CartesianToPolar(const Vector3& v);

// Mean obliquity of the ecliptic of date, degrees.
double MeanObliquity(double T);
Vector3 EclipticToEquatorial(const Vector3& v, double T);
Vector3 EquatorialToEcliptic(const Vector3& v, double T);
// Adds the nutation to an equatorial vector of date.
Vector3 NutateEquatorial(const Vector3& v, double T);

// What of the apparent place a computation needs: all of it; only the
// tropical and sidereal longitude (the positions an hour earlier, which give
// the motions); only the right ascension and declination (the Sun at noon,
// for sunrise and sunset); or none of it (the Sun whose geocentric position
// the planets' light-time step reads from the context). The fields not
// needed are left as they were.
enum class PlaceParts : unsigned char { kAll, kLongitudeOnly, kEquatorialOnly, kNone };

// Planet index of the geocentric step: 0 Sun, 1 Mercury … 8 Pluto.
enum class PlanetIndex : int { Sun = 0, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };

// The full path for the Sun and the planets: heliocentric input triple of the
// record (zero for the Sun) plus the context's Sun, light time and
// aberration, then the common tail, at the context's current T; the sidereal
// longitude with `ayanamsa`. `anomaly` is the cosine and sine of the mean
// anomaly of the body's rates (the Sun: the Earth's) at that T: the series
// have just taken them for their own anomaly, the same angle, so it is not
// taken twice.
void ApparentFromHeliocentric(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, SineCosine anomaly,
                              Ayanamsa ayanamsa, PlaceParts parts = PlaceParts::kAll);

// The cosine and sine of that mean anomaly at T.
SineCosine RateAnomaly(PlanetIndex planet, double T);

// The path for geocentric inputs (the Moon, the nodes): the record's input
// triple through the common tail at T, the sidereal longitude with `ayanamsa`.
void ApparentFromGeocentric(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa,
                            PlaceParts parts = PlaceParts::kAll);

// The obliquity and nutation rotations at T, from the context's cache when
// it holds them for that T.
const FrameRotation& FrameRotationAt(AstroContext& ctx, double T);

// 360·Frac(x / 360): any angle into [0, 360). Inline: the chart reduces
// angles in many places, and a call costs more than the arithmetic.
inline double Reduce360(double degrees) { return 360.0 * Frac(degrees / 360.0); }

// ---- The same conversions for two moments at once (two_moments.h), each
// moment's place into its own record.

// Keeps the Sun of both moments for the planets' geocentric step; `earth`
// holds the cosines and sines of the Earth's mean anomaly.
void SetSunOfTwoMoments(TwoMoments& two, const lanes::Polar<DoublePair>& sun, lanes::SinCosOf<DoublePair> earth);

// The full path for the Sun and the planets from their heliocentric input
// (zero for the Sun), and the path for geocentric inputs.
void ApparentFromHeliocentric(const TwoMoments& two, PlanetIndex planet, BodyPosition& first, BodyPosition& second,
                              const lanes::Polar<DoublePair>& input, lanes::SinCosOf<DoublePair> anomaly);
void ApparentFromGeocentric(const TwoMoments& two, BodyPosition& first, BodyPosition& second,
                            const lanes::Polar<DoublePair>& input);

}  // namespace tarkon
