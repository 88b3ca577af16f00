// Entry points of the astronomy engine, one per body. Each takes the
// context, the body's position block, T (Julian centuries of UT since
// J2000.0) and the ayanamsa of that moment, and fills the block with apparent
// tropical and sidereal longitude, latitude, distance, right ascension and
// declination.
#pragma once

#include "astro/astro_context.h"
#include "astro/ayanamsa.h"
#include "astro/frame.h"
#include "astro/geo_position.h"

namespace tarkon {

// Each body's place with every field of the block written.
void ComputeSun(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeMoon(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
// The planets use the context's Sun for T, computing it first when the
// context holds the Sun of another moment.
void ComputeMercury(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeVenus(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeMars(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeJupiter(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeSaturn(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeUranus(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeNeptune(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputePluto(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
// Mean lunar nodes; Ketu is exactly opposite Rahu.
void ComputeRahu(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeKetu(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);

// Mean longitude of the Moon's ascending node in degrees (not reduced),
// from the mean equinox of date; it regresses by about 19.34° a year.
double MeanLunarNodeLongitude(double T);

// The same, stopping at the part of the apparent place the caller reads
// (PlaceParts, frame.h); the fields not needed keep their values.
void ComputeSunPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeMoonPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeMercuryPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeVenusPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeMarsPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeJupiterPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeSaturnPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeUranusPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeNeptunePlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputePlutoPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeRahuPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);
void ComputeKetuPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts);

// Each body's place at the two moments of `two` (two_moments.h), the first
// into `first`, the second into `second`, every field written; the same
// values to the last bit as the one-moment entry points give. The Sun first:
// the planets read its position from `two`.
void ComputeSunAtTwoMoments(TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeMoonAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeMercuryAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeVenusAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeMarsAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeJupiterAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeSaturnAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeUranusAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeNeptuneAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputePlutoAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeRahuAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);
void ComputeKetuAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second);

// Every body entry point has one of these forms.
using BodyFunction = void (*)(AstroContext&, BodyPosition&, double, Ayanamsa);
using BodyPlaceFunction = void (*)(AstroContext&, BodyPosition&, double, Ayanamsa, PlaceParts);
using BodyTwoMomentsFunction = void (*)(const TwoMoments&, BodyPosition&, BodyPosition&);

// The ascendant (lagna) and the MC for a place; the MC goes into
// helioLongitude (tropical) and helioLatitude (sidereal).
void ComputeLagna(AstroContext& ctx, BodyPosition& body, double T, GeoPosition place, Ayanamsa ayanamsa);

// The sidereal longitude alone of that ascendant, the same value ComputeLagna
// stores in `sidereal`, without the MC and the equatorial place.
double ComputeLagnaSidereal(AstroContext& ctx, double T, GeoPosition place, Ayanamsa ayanamsa);

// ComputeLagna at T and ComputeLagnaSidereal at `second` together, the
// latter returned: the same values as the two calls give.
double ComputeLagnaAtTwoMoments(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, double second,
                                Ayanamsa secondAyanamsa, GeoPosition place);

// ComputeLagnaSidereal at two moments together: the same two values.
void ComputeLagnaSiderealAtTwoMoments(AstroContext& ctx, double first, Ayanamsa firstAyanamsa, double second,
                                      Ayanamsa secondAyanamsa, GeoPosition place, double& atFirst, double& atSecond);

}  // namespace tarkon
