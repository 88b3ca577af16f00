// Time zones of a moment. The record holds a signed zone (hours, east of UT
// positive); a zone typed as a magnitude becomes signed where it is entered.
#pragma once

namespace tarkon {

// Signs a zone as typed in the entry form or on the command line. A magnitude
// (no explicit sign) for a western place is read as west of UT, the rule every
// stored chart was made with; a zone typed with "+" or "−" is kept as it is.
double SignEnteredZone(double entered, bool hasExplicitSign, bool west);

// Offset of the moment's clock from UT in hours, east positive, so that
// UT = local time − zone: the local mean time of the meridian with LMT, else
// the stored signed zone plus one hour of summer time with DST.
double ResolveZoneHours(double storedZone, bool dst, bool lmt, double eastLongitudeDeg);

}  // namespace tarkon
