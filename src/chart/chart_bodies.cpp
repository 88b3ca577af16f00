/*
 * Copies one chart's longitudes, signs and houses side by side; the modulo runs only for values of
 * 12 or more, so 14 becomes 2.
 */
#include "chart/chart_bodies.h"

namespace tarkon {

ChartBodies GatherChartBodies(const CTKDoc& doc, int placement) {
  ChartBodies c;
  for (int j = kLa; j < kChartBodyCount; ++j) {
    const VargaPlacement& p = doc.bodies[j].placements[placement];
    c.longitude[j] = p.longitude;
    c.sign[j] = static_cast<uint8_t>(p.sign < 12 ? p.sign : p.sign % 12);
    c.house[j] = static_cast<uint8_t>(p.house < 12 ? p.house : p.house % 12);
  }
  return c;
}

}  // namespace tarkon
