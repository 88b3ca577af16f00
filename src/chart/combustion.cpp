/*
 * Folds the difference of two longitudes in [0, 360) to at most 180° and compares it with the orb,
 * equality excluded.
 */
#include "chart/combustion.h"

#include "chart/chart_tables.h"

namespace tarkon {

bool IsCombust(int body, double bodyLongitude, double sunLongitude) {
  if (body < kMo || body > kSa) return false;
  double d = bodyLongitude - sunLongitude;
  if (d < 0) d += 360.0;
  if (d > 180.0) d = 360.0 - d;
  return kBodyInfo[body].combustionOrb > d;
}

}  // namespace tarkon
