// The lunar nodes Rahu and Ketu: the mean nodes of the Moon's mean orbit on
// the ecliptic, passed through the same apparent-place conversion as the Moon.
#include <cmath>

#include "astro/bodies.h"
#include "astro/calendar.h"
#include "astro/frame.h"
#include "astro/lanes.h"

namespace tarkon {
namespace {

// A point on the ecliptic (latitude 0, distance 1) at `longitude` degrees,
// through the common tail.
void ComputeNodePoint(AstroContext& ctx, BodyPosition& body, double T, double longitude, Ayanamsa ayanamsa,
                      PlaceParts parts) {
  ctx.currentT = T;
  body.input = {1.0, 0.0, longitude};
  ApparentFromGeocentric(ctx, body, T, ayanamsa, parts);
}

template <typename L>
L NodeLongitude(L T) {
  return (450160.28 + (-6962890.539 + (7.455 + 0.008 * T) * T) * T) / 3600.0;
}

// Both moments' node at `longitude` through the common tail.
void ComputeNodePoints(const TwoMoments& two, BodyPosition& first, BodyPosition& second, DoublePair longitude) {
  first.input = {1.0, 0.0, longitude[0]};
  second.input = {1.0, 0.0, longitude[1]};
  ApparentFromGeocentric(two, first, second, {DoublePair{1.0, 1.0}, DoublePair{0.0, 0.0}, longitude});
}

}  // namespace

double MeanLunarNodeLongitude(double T) { return NodeLongitude(T); }

void ComputeRahuPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  ComputeNodePoint(ctx, body, T, 360.0 * Frac(MeanLunarNodeLongitude(T) / 360.0), ayanamsa, parts);
}

void ComputeKetuPlace(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa, PlaceParts parts) {
  // The descending node, exactly opposite Rahu.
  ComputeNodePoint(ctx, body, T, 360.0 * Frac(MeanLunarNodeLongitude(T) / 360.0 + 0.5), ayanamsa, parts);
}

void ComputeRahuAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  ComputeNodePoints(two, first, second, 360.0 * lanes::Frac(NodeLongitude(two.T) / 360.0));
}

void ComputeKetuAtTwoMoments(const TwoMoments& two, BodyPosition& first, BodyPosition& second) {
  ComputeNodePoints(two, first, second, 360.0 * lanes::Frac(NodeLongitude(two.T) / 360.0 + 0.5));
}

void ComputeRahu(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeRahuPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

void ComputeKetu(AstroContext& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa) {
  ComputeKetuPlace(ctx, body, T, ayanamsa, PlaceParts::kAll);
}

}  // namespace tarkon
