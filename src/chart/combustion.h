// Combustion: a planet too close to the Sun loses its strength.
#pragma once

namespace tarkon {

// True when body (Moon .. Saturn) stands closer to the Sun than its
// combustion orb; longitudes in degrees, the distance taken the short way round.
bool IsCombust(int body, double bodyLongitude, double sunLongitude);

}  // namespace tarkon
