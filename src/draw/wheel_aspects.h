// The aspects of the large wheel: planetary aspects as arrows on curves
// inside the sign ring, sign aspects as dotted curves.
#pragma once

#include <optional>

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

enum class AspectType {
  Mutual = 0,    // green: aspected back by a planet of the other nature
  Malefic = 1,   // navy: cast by a malefic
  Benefic = 2,   // red: cast by a benefic
  SignOnly = 3,  // dotted: a sign aspect without a planetary one
};

// The radius of the circle the aspect curves run inside.
inline constexpr double kAspectRadius = 500;

// The planetary aspect that planet `aspecting` (1..7) casts on body
// `aspected` (0..9) in the natal rasi, or none when its relation code towards
// it is neither 1 nor 4.
std::optional<AspectType> PlanetaryAspect(const CTKDoc& doc, int aspected, int aspecting);

// Draws one aspect in its own pen: for types 0..2 an arrowhead at the
// aspected body, then the curve between the two longitudes on the circle of
// radius 500 around `centre`.
void DrawAspect(Canvas& canvas, Point centre, AspectType type, double aspectedLongitude, double aspectingLongitude);

// Every sign aspect among the bodies 0..9, then every planetary aspect of
// the planets Sun..Saturn, from the natal relation codes.
void DrawChartAspects(Canvas& canvas, const CTKDoc& doc, Point centre);

}  // namespace tarkon
