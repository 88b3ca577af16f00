// When the slow bodies change sign: the stays of the Sun, Jupiter and Saturn
// in the sidereal signs, found from the engine's positions in the chart's
// ayanamsa. A stay begins at an ingress; one entered while the body moves
// backwards (a retrograde return into the previous sign) is marked.
#pragma once

namespace tarkon {

enum class SlowBody { Sun, Jupiter, Saturn };

struct SignStay {
  int sign = 0;             // 0 = Aries .. 11 = Pisces
  bool retrograde = false;  // entered from the next sign, moving backwards
  double startUt = 0;       // UT MJD of the ingress that begins the stay
  double endUt = 0;         // UT MJD of the ingress that ends it; NaN if none was found
};

// The sidereal longitude in degrees [0, 360) of `body` at UT MJD `utMjd`,
// with the ayanamsa of system `ayanamsaKind` at that moment.
double SlowBodyLongitude(SlowBody body, double utMjd, int ayanamsaKind);

// The stay that holds the moment `utMjd`. Ingress moments are found to
// better than a minute; a stay begins at the first moment in its sign.
// Start and end are NaN when `utMjd` is not a number.
SignStay StayAt(SlowBody body, double utMjd, int ayanamsaKind);

// The stay that follows `stay`, beginning at its end.
SignStay NextStay(SlowBody body, const SignStay& stay, int ayanamsaKind);

}  // namespace tarkon
