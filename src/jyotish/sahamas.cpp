#include "jyotish/sahamas.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "astro/floor.h"
#include "jyotish/special_point_tables.h"

namespace tarkon {
namespace {

double Mod360(double x) { return 360.0 * Frac(x / 360.0); }

// Two differences of longitudes reduced at once, 360·frac(x / 360) in each
// lane exactly as Mod360 computes it, for quotients below 2^31 in size: the
// floor is the truncation, less one where that went up. The sign of a
// difference is as good as random, so a branch on it would be mispredicted
// half the time; here nothing branches.
using Pair = double __attribute__((vector_size(16)));
using PairMask = int64_t __attribute__((vector_size(16)));
using PairWhole = int32_t __attribute__((vector_size(8)));

Pair Mod360Pair(Pair x) {
  const Pair q = x / 360.0;
  const Pair whole = __builtin_convertvector(__builtin_convertvector(q, PairWhole), Pair);
  const Pair one = {1.0, 1.0};
  const Pair floor = whole - (Pair)((PairMask)(whole > q) & (PairMask)one);
  const Pair f = q - floor + 0.0;  // + 0.0: no negative zero
  return 360.0 * (Pair)((PairMask)(f < 1.0) & (PairMask)f);
}

bool FitsMod360Pair(Pair x) {
  const Pair q = x / 360.0;
  return std::fabs(q[0]) < 2147483648.0 && std::fabs(q[1]) < 2147483648.0;
}

// a where `pick` holds, else b, without a branch.
double Pick(bool pick, double a, double b) {
  const uint64_t mask = -static_cast<uint64_t>(pick);
  return std::bit_cast<double>((std::bit_cast<uint64_t>(a) & mask) | (std::bit_cast<uint64_t>(b) & ~mask));
}

// A resolved operand: its longitude, and the body it stands for (-1 when it
// is not a body), so a sahama can tell when A and B are one planet.
struct Operand {
  double longitude;
  int body;
};

double NatalLongitude(const CTKDoc& doc, int body) { return doc.bodies[body].placements[1].longitude; }

int SignLord(double longitude) { return kSignInfo[static_cast<int>(longitude / 30.0) % 12].lord; }

// Sun for a day birth, Moon for a night birth.
int Luminary(const CTKDoc& doc) { return doc.natalDayBirth == 1 ? kSu : kMo; }

Operand Resolve(const CTKDoc& doc, const SahamaTerm& term) {
  switch (term.kind) {
    case SahamaTermKind::kBody:
      return {NatalLongitude(doc, term.index) + term.offset, term.offset == 0 ? term.index : -1};
    case SahamaTermKind::kConstant: return {term.offset, -1};
    case SahamaTermKind::kHouseLord: {
      const int lord = doc.houses[(term.index - 1) % kHouseCount].lord;
      return {NatalLongitude(doc, lord), lord};
    }
    case SahamaTermKind::kRecord: return {doc.specialPoints[term.index].longitude, -1};
    case SahamaTermKind::kLuminary: {
      const int body = Luminary(doc);
      return {NatalLongitude(doc, body), body};
    }
    case SahamaTermKind::kLuminaryLord: {
      const int lord = SignLord(NatalLongitude(doc, Luminary(doc)));
      return {NatalLongitude(doc, lord), lord};
    }
  }
  return {0, -1};
}

}  // namespace

double SahamaLongitude(int dayFlag, double A, double B, double R) {
  // By night the sahama is counted the other way: from A to B.
  const double X = dayFlag == 1 ? A : B;
  const double Y = dayFlag == 1 ? B : A;
  const Pair sahamaAndArc = {R + X - Y, X - Y};
  const Pair toR = {X - R, X - R};
  if (!FitsMod360Pair(sahamaAndArc) || !FitsMod360Pair(toR)) {
    double L = Mod360(R + X - Y);
    if (Mod360(X - Y) < Mod360(X - R)) {
      L += 30.0;
      if (L >= 360.0) L -= 360.0;
    }
    return L;
  }
  const Pair reduced = Mod360Pair(sahamaAndArc);
  const double L = reduced[0];
  // R off the arc from Y forward to X: one sign on, within the circle.
  const double added = L + 30.0;
  return Pick(reduced[1] < Mod360Pair(toR)[0], Pick(added >= 360.0, added - 360.0, added), L);
}

void ComputeSahamaLongitudes(CTKDoc& doc) {
  for (const SahamaRow& row : kSahamaTable) {
    double& longitude = doc.specialPoints[row.record].longitude;
    if (row.flag == SahamaFlag::kValueOf) {
      longitude = Resolve(doc, row.a).longitude;
      continue;
    }
    const Operand a = Resolve(doc, row.a);
    const Operand b = Resolve(doc, row.b);
    if (row.sameBodyRecord >= 0 && a.body >= 0 && a.body == b.body) {
      longitude = doc.specialPoints[row.sameBodyRecord].longitude;
      continue;
    }
    const int dayFlag = row.flag == SahamaFlag::kAlwaysDay ? 1 : doc.natalDayBirth;
    longitude = SahamaLongitude(dayFlag, a.longitude, b.longitude, Resolve(doc, row.r).longitude);
  }
}

}  // namespace tarkon
