#include "support/scalar_reference/planet_series.h"

#include "support/scalar_reference/engine.h"

namespace tarkon::scalar_reference::series {

void BeginPlanet(Context& ctx, double T) {
  ctx.currentT = T;
  // The geocentric step needs the Sun of this very moment; a context that
  // holds the Sun of another T (or none yet, NaN) gets it first, so a planet
  // never comes out of a stale Sun whatever order the caller uses.
  if (!(ctx.sunT == T)) {
    BodyPosition scratch;  // only the context's Sun is wanted
    ComputeSun(ctx, scratch, T, kTropical);
  }
}

void FinishPlanet(Context& ctx, PlanetIndex planet, BodyPosition& body, const PolarPosition& helio,
                  const Multiples& own, Ayanamsa ayanamsa) {
  body.input = helio;
  body.helioLongitude = helio.longitude;
  body.helioLatitude = helio.latitude;
  body.helioRadius = helio.radius;
  scalar_reference::ApparentFromHeliocentric(ctx, planet, body, SineCosine{own.Sin(1), own.Cos(1)}, ayanamsa);
}

}  // namespace tarkon::scalar_reference::series
