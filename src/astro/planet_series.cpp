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

namespace {

// The heliocentric position as the conversion's input and the display copy.
void KeepHeliocentric(BodyPosition& body, double radius, double latitude, double longitude) {
  body.input = {radius, latitude, longitude};
  body.helioLongitude = longitude;
  body.helioLatitude = latitude;
  body.helioRadius = radius;
}

}  // namespace

void AddTerms(std::span<const Term> terms, const MultiplesOfTwo& own, const PerturberTables<DoublePair>& perturbers,
              DoublePair T, Accumulators<DoublePair>& acc) {
  if (trig_detail::HasAvx2()) {
    AddTermsAvx2(terms, own, perturbers, T, acc);
  } else {
    AddTermsPortable(terms, own, perturbers, T, acc);
  }
}

void AddTermsPortable(std::span<const Term> terms, const MultiplesOfTwo& own,
                      const PerturberTables<DoublePair>& perturbers, DoublePair T, Accumulators<DoublePair>& acc) {
  DoublePair U = {1.0, 1.0}, V = {0.0, 0.0};
  DoublePair dlc{}, dls{}, drc{}, drs{}, dbc{}, dbs{};
  for (const Term& term : terms) {
    if (term.t == 0) {
      const MultiplesOfTwo& other = perturbers[term.p];
      const DoublePair co = own.c[term.i + kMaxMultiple], so = own.s[term.i + kMaxMultiple];
      const DoublePair cp = other.c[term.j + kMaxMultiple], sp = other.s[term.j + kMaxMultiple];
      U = co * cp + (-so) * sp;
      V = so * cp + co * sp;
    } else {
      U *= T;
      V *= T;
    }
    dlc += term.dlc * U;
    dls += term.dls * V;
    drc += term.drc * U;
    drs += term.drs * V;
    dbc += term.dbc * U;
    dbs += term.dbs * V;
  }
  acc.dl += dlc + dls;
  acc.dr += drc + drs;
  acc.db += dbc + dbs;
}

void FinishPlanet(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, const Heliocentric<double>& helio,
                  Ayanamsa ayanamsa, PlaceParts parts) {
  const lanes::Polar<double>& p = helio.position;
  KeepHeliocentric(body, p.radius, p.latitude, p.longitude);
  ApparentFromHeliocentric(ctx, planet, body, SineCosine{helio.anomaly.sin, helio.anomaly.cos}, ayanamsa, parts);
}

void FinishPlanet(const TwoMoments& two, PlanetIndex planet, BodyPosition& first, BodyPosition& second,
                  const Heliocentric<DoublePair>& helio) {
  const lanes::Polar<DoublePair>& p = helio.position;
  KeepHeliocentric(first, p.radius[0], p.latitude[0], p.longitude[0]);
  KeepHeliocentric(second, p.radius[1], p.latitude[1], p.longitude[1]);
  ApparentFromHeliocentric(two, planet, first, second, p, helio.anomaly);
}

}  // namespace tarkon::series
