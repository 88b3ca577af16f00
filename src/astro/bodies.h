// Entry points of the astronomy engine, one per body. Each takes the
// context, the body's position block and T (Julian centuries of UT since
// J2000.0) and fills the block with apparent tropical and sidereal longitude,
// latitude, distance, right ascension and declination.
#pragma once

#include "astro/astro_context.h"

namespace tarkon {

void ComputeSun(AstroContext& ctx, BodyPosition& body, double T);
void ComputeMoon(AstroContext& ctx, BodyPosition& body, double T);
// The planets use the context's Sun for T, computing it first when the
// context holds the Sun of another moment.
void ComputeMercury(AstroContext& ctx, BodyPosition& body, double T);
void ComputeVenus(AstroContext& ctx, BodyPosition& body, double T);
void ComputeMars(AstroContext& ctx, BodyPosition& body, double T);
void ComputeJupiter(AstroContext& ctx, BodyPosition& body, double T);
void ComputeSaturn(AstroContext& ctx, BodyPosition& body, double T);
void ComputeUranus(AstroContext& ctx, BodyPosition& body, double T);
void ComputeNeptune(AstroContext& ctx, BodyPosition& body, double T);
void ComputePluto(AstroContext& ctx, BodyPosition& body, double T);
// Mean longitude of the Moon's ascending node in degrees (not reduced),
// from the mean equinox of date; it regresses by about 19.34° a year.
double MeanLunarNodeLongitude(double T);

// Mean lunar nodes; Ketu is exactly opposite Rahu.
void ComputeRahu(AstroContext& ctx, BodyPosition& body, double T);
void ComputeKetu(AstroContext& ctx, BodyPosition& body, double T);

// The ascendant (lagna) and the MC for an east longitude and a north latitude
// in degrees; the MC goes into helioLongitude (tropical) and helioLatitude (sidereal).
void ComputeLagna(AstroContext& ctx, BodyPosition& body, double T, double eastLongitudeDeg, double northLatitudeDeg);

// The sidereal longitude alone of that ascendant, the same value ComputeLagna
// stores in `sidereal`, without the MC and the equatorial place.
double ComputeLagnaSidereal(AstroContext& ctx, double T, double eastLongitudeDeg, double northLatitudeDeg);

}  // namespace tarkon
