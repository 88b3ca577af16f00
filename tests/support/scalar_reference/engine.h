// A frozen copy of the engine's scalar evaluation as it stood before the
// engine took trigonometric kernels of its own: the series of the Sun, the
// Moon and the planets, the lunar nodes, the apparent-place conversion, the
// lagna, the ayanamsa and the sun events, each value computed one at a time
// with the C library's sin, cos, atan2 and acos. It is no part of the
// program: the comparison test runs it beside the engine over many random
// charts and holds every position to within 1e-9° of it. The term lists and
// the calendar are the engine's own (unchanged data and exact arithmetic).
#pragma once

#include <cmath>
#include <limits>

#include "astro/astro_context.h"
#include "astro/ayanamsa.h"
#include "astro/frame.h"
#include "astro/geo_position.h"
#include "astro/sun_events.h"

namespace tarkon::scalar_reference {

struct SineCosine {
  double sin = 0;
  double cos = 1;
};

inline SineCosine SinCos(double x) { return {std::sin(x), std::cos(x)}; }
inline double Sin(double x) { return std::sin(x); }
inline double Cos(double x) { return std::cos(x); }

struct FrameRotation {
  double T = std::numeric_limits<double>::quiet_NaN();
  double cosEps = 0, sinEps = 0;
  double nutCos = 0, nutSin = 0;
  double deltaEps = 0;
};

struct SunMotion {
  double T = std::numeric_limits<double>::quiet_NaN();
  double x[3] = {0, 0, 0};
  double v[3] = {0, 0, 0};
};

// The engine context of that evaluation.
struct Context {
  double currentT = 0;
  PolarPosition sun{};
  double sunT = std::numeric_limits<double>::quiet_NaN();
  FrameRotation frame{};
  SunMotion sunMotion{};
};

void ComputeSun(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeMoon(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeMercury(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeVenus(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeMars(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeJupiter(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeSaturn(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeUranus(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeNeptune(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputePluto(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
double MeanLunarNodeLongitude(double T);
void ComputeRahu(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
void ComputeKetu(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
using BodyFunction = void (*)(Context&, BodyPosition&, double, Ayanamsa);

void ComputeLagna(Context& ctx, BodyPosition& body, double T, GeoPosition place, Ayanamsa ayanamsa);
double ComputeLagnaSidereal(Context& ctx, double T, GeoPosition place, Ayanamsa ayanamsa);

PolarPosition CartesianToPolar(const Vector3& v);
Vector3 PolarToCartesian(const PolarPosition& p);
double MeanObliquity(double T);
Vector3 EclipticToEquatorial(const Vector3& v, double T);
void ApparentFromHeliocentric(Context& ctx, PlanetIndex planet, BodyPosition& body, SineCosine anomaly,
                              Ayanamsa ayanamsa);
SineCosine RateAnomaly(PlanetIndex planet, double T);
void ApparentFromGeocentric(Context& ctx, BodyPosition& body, double T, Ayanamsa ayanamsa);
const FrameRotation& FrameRotationAt(Context& ctx, double T);
double Reduce360(double degrees);

double AyanamsaDegrees(int index, double T);
int EffectiveAyanamsaIndex(int index);

SunEvents ComputeSunEvents(Context& ctx, int ayanamsaKind, bool dayFlag, GeoPosition place, double localMjd);

}  // namespace tarkon::scalar_reference
