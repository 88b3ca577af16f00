// The eleven ayanamsa systems, and the ayanamsa value every sidereal
// longitude is taken with.
#pragma once

namespace tarkon {

inline constexpr int kAyanamsaCount = 11;

// An ayanamsa in degrees: subtracted from a tropical longitude it gives the
// sidereal one. A type of its own, so that it cannot take the place of a T or
// a longitude in a call.
struct Ayanamsa {
  double degrees = 0;
};

// No ayanamsa, sidereal equal to tropical: the tropical choice, and the
// auxiliary positions whose sidereal longitude is never read.
inline constexpr Ayanamsa kTropical{};

// Ayanamsa in degrees at T (centuries of UT from J2000.0): 0 for the tropical
// choice (index 0); any index outside 0..10 is computed as Lahiri (index 1).
double AyanamsaDegrees(int index, double T);

// The same at two moments at once.
void AyanamsaDegreesAtTwoMoments(int index, double first, double second, double& atFirst, double& atSecond);

// The index the computation actually uses for a stored index.
int EffectiveAyanamsaIndex(int index);

}  // namespace tarkon
