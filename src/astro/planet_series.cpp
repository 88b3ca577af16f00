#include "astro/planet_series.h"

#include "astro/bodies.h"

namespace tarkon::series {

void BeginPlanet(AstroContext& ctx, double T) {
  ctx.currentT = T;
  // The geocentric step needs the Sun of this very moment; a context that
  // holds the Sun of another T (or none yet, NaN) gets it first, so a planet
  // never comes out of a stale Sun whatever order the caller uses.
  if (!(ctx.sunT == T)) {
    BodyPosition scratch;  // only the context's Sun is wanted
    ComputeSunPlace(ctx, scratch, T, kTropical, PlaceParts::kNone);
  }
}

void FinishPlanet(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, const PolarPosition& helio,
                  const Multiples& own, Ayanamsa ayanamsa, PlaceParts parts) {
  body.input = helio;
  body.helioLongitude = helio.longitude;
  body.helioLatitude = helio.latitude;
  body.helioRadius = helio.radius;
  ApparentFromHeliocentric(ctx, planet, body, SineCosine{own.Sin(1), own.Cos(1)}, ayanamsa, parts);
}

}  // namespace tarkon::series
