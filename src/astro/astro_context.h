// The engine's state between calls, held in an explicit context owned by the
// computation that runs, so two charts can be computed at once on two threads.
#pragma once

#include <limits>

namespace tarkon {

// A position in polar form, in the order the body record holds the input of
// the frame conversion: radius, latitude (degrees), longitude (degrees).
struct PolarPosition {
  double radius = 0;
  double latitude = 0;
  double longitude = 0;
};

// The rotations of the apparent-place conversion at one T: the mean
// obliquity and the nutation, shared by every body computed for that T.
struct FrameRotation {
  double T = std::numeric_limits<double>::quiet_NaN();
  double cosEps = 0, sinEps = 0;  // mean obliquity of date
  double nutCos = 0, nutSin = 0;  // Δψ·cos ε and Δψ·sin ε of the nutation
  double deltaEps = 0;            // Δε, radians
};

// The Sun's geocentric position and motion as the light-time step uses them,
// at one T.
struct SunMotion {
  double T = std::numeric_limits<double>::quiet_NaN();
  double x[3] = {0, 0, 0};  // AU
  double v[3] = {0, 0, 0};  // 1e-4 AU per day
};

struct AstroContext {
  // T of the body being computed; set by every body entry point at its start
  // and read by the frame conversion (obliquity, nutation, light time).
  double currentT = 0;
  // The Sun's geocentric ecliptic position of date (R in AU, B and L in
  // degrees), written by ComputeSun and read by every planet's geocentric step.
  PolarPosition sun{};
  // The T that `sun` belongs to; NaN until the Sun is first computed. A planet
  // asked for another T has the Sun computed for it first.
  double sunT = std::numeric_limits<double>::quiet_NaN();
  // The frame rotations of the last T converted; a cache, recomputed when T changes.
  FrameRotation frame{};
  // The Sun's vectors for the planets of the last T; a cache of `sun`.
  SunMotion sunMotion{};
};

// The position block of one body: what the engine writes.
struct BodyPosition {
  double tropical = 0;        // apparent tropical longitude of date, degrees [0, 360)
  double sidereal = 0;        // tropical − ayanamsa, degrees [0, 360)
  double tropicalCopy = 0;    // the tropical longitude again (the engine stores it twice)
  double latitude = 0;        // apparent ecliptic latitude, degrees
  double distance = 0;        // geocentric distance: AU; the Moon in Earth radii; 1 for points
  double rightAscension = 0;  // apparent, degrees [0, 360)
  double declination = 0;     // apparent, degrees
  // Planets: heliocentric longitude, latitude (degrees) and radius (AU) of
  // date, kept for display; the Sun: the Earth's. The lagna holds the
  // tropical MC in helioLongitude and the sidereal MC in helioLatitude.
  double helioLongitude = 0;
  double helioLatitude = 0;
  double helioRadius = 0;
  PolarPosition input{};  // input of the frame conversion
};

}  // namespace tarkon
