#include "jyotish/special_points.h"

#include "astro/floor.h"
#include "jyotish/sahamas.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

double Mod360(double x) { return 360.0 * Frac(x / 360.0); }

int Trunc(double x) { return static_cast<int>(x); }

// The house of `sign` counted from `fromSign`, 0..11 for any two signs: one
// remainder and a turn for a negative one.
uint8_t HouseFrom(int sign, int fromSign) {
  const int r = (sign - fromSign) % 12;
  return static_cast<uint8_t>(r < 0 ? r + 12 : r);
}

// The signs every point's houses are counted from; the same for all 51
// points of a chart, so they are read from the record once.
struct ReferenceSigns {
  int lagna, moon, sun, navamsaLagna;
};

ReferenceSigns ReferenceSignsOf(const CTKDoc& doc) {
  return {doc.bodies[kLa].sign, doc.bodies[kMo].sign, doc.bodies[kSu].sign, doc.bodies[kLa].navamsaSign};
}

void ComputeFields(SpecialPoint& point, const ReferenceSigns& from) {
  const double L = point.longitude;
  const int sign = Trunc(L / 30.0);
  point.sign = static_cast<uint8_t>(sign);
  point.house = HouseFrom(sign, from.lagna);
  point.houseFromMoon = HouseFrom(sign, from.moon);
  point.houseFromSun = HouseFrom(sign, from.sun);
  point.minutes = static_cast<uint8_t>(Trunc(Frac(L) * 60.0));
  point.seconds = Frac(Frac(L) * 60.0) * 60.0;
  point.degrees = static_cast<uint8_t>(Trunc(Frac(L / 30.0) * 30.0));
  const int navamsaSign = Trunc(Frac(L / 40.0) * 360.0 / 30.0);
  point.navamsaSign = static_cast<uint8_t>(navamsaSign);
  point.navamsaHouse = HouseFrom(navamsaSign, from.navamsaLagna);
  point.nakshatra = static_cast<uint8_t>(Trunc(L * 0.075));
  point.pada = static_cast<uint8_t>(Trunc(Frac(L * 0.075) * 4.0));
}

// The five upagrahas counted from the Sun: Dhuma, Vyatipata, Parivesha,
// Indrachapa and Upaketu.
void ComputeSunUpagrahas(CTKDoc& doc) {
  const double sun = doc.bodies[kSu].placements[1].longitude;
  SpecialPoint* p = &doc.specialPoints[kFirstSunUpagrahaRecord];
  p[0].longitude = Mod360(sun + 133.333333333);     // Dhuma
  p[1].longitude = Mod360(360.0 - p[0].longitude);  // Vyatipata
  p[2].longitude = Mod360(p[1].longitude + 180.0);  // Parivesha
  p[3].longitude = Mod360(360.0 - p[2].longitude);  // Indrachapa
  p[4].longitude = Mod360(sun - 30.0);              // Upaketu
}

}  // namespace

void ComputeSpecialPointFields(SpecialPoint& point, const CTKDoc& doc) { ComputeFields(point, ReferenceSignsOf(doc)); }

void ComputeSpecialPoints(CTKDoc& doc) {
  for (int r = 0; r < 6; ++r) {
    doc.specialPoints[kFirstSpecialLagnaRecord + r].longitude = doc.bodies[kBL + r].placements[1].longitude;
  }
  ComputeSunUpagrahas(doc);
  // Records 11..14 were written by the special lagnas of the natal moment.
  ComputeSahamaLongitudes(doc);
  const ReferenceSigns from = ReferenceSignsOf(doc);
  for (SpecialPoint& point : doc.specialPoints) ComputeFields(point, from);
}

}  // namespace tarkon
