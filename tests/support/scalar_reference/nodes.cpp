// The lunar nodes Rahu and Ketu: the mean nodes of the Moon's mean orbit on
// the ecliptic, passed through the same apparent-place conversion as the Moon.
#include <cmath>

#include "astro/calendar.h"
#include "support/scalar_reference/engine.h"

namespace tarkon::scalar_reference {
namespace {

// A point on the ecliptic (latitude 0, distance 1) at `longitude` degrees,
// through the common tail.
void ComputeNodePoint(Context& ctx, BodyPosition& body, double T, double longitude, Ayanamsa ayanamsa) {
  ctx.currentT = T;
  body.input = {1.0, 0.0, longitude};
  scalar_reference::ApparentFromGeocentric(ctx, body, T, ayanamsa);
}

}  // namespace

double MeanLunarNodeLongitude(double T) { return (450160.28 + (-6962890.539 + (7.455 + 0.008 * T) * T) * T) / 3600.0; }

void ComputeRahu(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeNodePoint(ctx, body, T, 360.0 * Frac(MeanLunarNodeLongitude(T) / 360.0), ayanamsa);
}

void ComputeKetu(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  // The descending node, exactly opposite Rahu.
  ComputeNodePoint(ctx, body, T, 360.0 * Frac(MeanLunarNodeLongitude(T) / 360.0 + 0.5), ayanamsa);
}

}  // namespace tarkon::scalar_reference
