// Two moments computed together: every quantity of the series and the
// apparent-place conversion held for both in the two lanes of a register
// (lanes.h) — the natal moment and the hour before it, whose difference
// gives the motions. What an engine context keeps between the bodies of one
// moment (the T, the Sun for the planets' geocentric step, the obliquity and
// nutation rotations) is kept here for both.
#pragma once

#include "astro/ayanamsa.h"
#include "astro/lanes.h"

namespace tarkon {

// The obliquity and nutation rotations at a T (frame.cpp).
template <typename L>
struct FrameRotations {
  L cosEps, sinEps;  // mean obliquity of date
  L nutCos, nutSin;  // Δψ·cos ε and Δψ·sin ε of the nutation
  L deltaEps;        // Δε, radians
};

struct TwoMoments {
  DoublePair T;         // Julian centuries of UT since J2000.0
  DoublePair ayanamsa;  // degrees
  FrameRotations<DoublePair> frame;
  // The Sun's geocentric position (R in AU, B and L in degrees) and its
  // position and motion as the light-time step uses them; set by
  // ComputeSunAtTwoMoments, which runs before any planet.
  lanes::Polar<DoublePair> sun;
  lanes::Vector<DoublePair> sunX, sunV;
};

// The two moments at T `first` and `second` with their ayanamsas, their
// frame rotations computed.
TwoMoments BeginTwoMoments(double first, double second, Ayanamsa firstAyanamsa, Ayanamsa secondAyanamsa);

}  // namespace tarkon
