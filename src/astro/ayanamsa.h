// The eleven ayanamsa systems.
#pragma once

namespace tarkon {

inline constexpr int kAyanamsaCount = 11;

// Ayanamsa in degrees at T (centuries of UT from J2000.0): 0 for the tropical
// choice (index 0); any index outside 0..10 is computed as Lahiri (index 1).
double AyanamsaDegrees(int index, double T);

// The index the computation actually uses for a stored index.
int EffectiveAyanamsaIndex(int index);

}  // namespace tarkon
