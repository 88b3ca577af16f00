// The sahamas: sensitive points each formed as one point minus a second plus
// a third, with the night reversal and the rule of the added sign.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// The point A − B + R in degrees [0, 360). For a night birth (dayFlag 0) A
// and B change places. When R does not lie on the arc from the subtracted
// point forward to the other, one sign (30°) is added.
double SahamaLongitude(int dayFlag, double A, double B, double R);

// The longitudes of the 36 sahamas (special-point records 15..50) from the
// natal D-1 longitudes, the house lords and the natal day flag. Only the
// longitudes are written.
void ComputeSahamaLongitudes(CTKDoc& doc);

namespace sahamas_detail {

// SahamaLongitude with AVX2 (which the processor must run): the same bits,
// for tests that hold the two forms to them.
double SahamaLongitudeAvx2(int dayFlag, double A, double B, double R);

}  // namespace sahamas_detail

}  // namespace tarkon
