// Divisional charts (vargas) and the other fields taken from a body's
// sidereal longitude: degree, minute and arc-seconds within the sign, the
// nakshatra and its pada, and the navamsa.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// A body's place in one divisional chart.
struct DivisionalPosition {
  double longitude;  // degrees [0, 360); for D-2 the hora longitude, which need not lie in `sign`
  int sign;          // 0..11
  int part;          // number of the division part, before the record stores it modulo 256
};

// The place of sidereal longitude `siderealLongitude` (degrees, reduced into
// [0, 360) first) in the divisional chart of placement index `placement`
// (2 = D-2 .. 24 = D-150). The navamsa (placement 9) has no part number: 0.
// Any other placement index gives the rasi (D-1) place, whose part is the sign.
DivisionalPosition DivisionalPlacement(int placement, double siderealLongitude);

// Fills the position-derived fields of `body` from its sidereal longitude:
// seconds, degree and minute within the sign, placements 2..24 (longitude,
// sign, part modulo 256, house counted from the lagna's sign in the same
// chart), placement 1's sign, house and part (the natal sign, house and sign,
// which must already be set), the navamsa longitude, sign and house, and the
// nakshatra and pada. `lagna` must have had its own pass already; for the
// lagna itself pass the same record twice.
void ComputePositionFields(CPlanet& body, const CPlanet& lagna);

// A sidereal longitude reduced once for all its divisional charts: the
// longitude in [0, 360), its sign and the degrees within the sign.
struct ReducedLongitude {
  double longitude = 0;
  int sign = 0;
  double degrees = 0;
};

ReducedLongitude ReduceLongitude(double siderealLongitude);

// Placements 2..24 of bodies 0..count−1 of `doc` from their reduced
// sidereal longitudes `reduced[0..count−1]`: longitude, sign, part modulo
// 256 and house, the same fields ComputePositionFields writes; body 0 must
// be the lagna.
void ComputeDivisionalPlacements(CTKDoc& doc, const ReducedLongitude* reduced, int count);

// The fields of ComputePositionFields that are not divisional placements:
// seconds, degree and minute within the sign, placement 1's sign, house and
// part, and the nakshatra and pada.
void ComputeRasiFields(CPlanet& body);

// The navamsa longitude, sign and house of `body` from its placement 9.
void CopyNavamsaFields(CPlanet& body);

}  // namespace tarkon
