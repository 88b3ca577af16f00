#include "chart/divisional.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "astro/floor.h"

namespace tarkon {
namespace {

constexpr int kRasi = 1;
constexpr int kNavamsa = 9;
constexpr int kLeo = 4, kCancer = 3;

// Any angle into [0, 360), exactly: a body at Gemini 5° has its D-6 at
// 6 × 65 − 360 = 30°, exactly Taurus 0°, not a hair below it. The whole
// turns q·360 are an integer multiple of the angle's last digit, so x − q·360
// is exact (as fmod would be, at a fraction of its cost); a quotient one off
// by rounding is mended by one turn, and a tiny negative value must not round
// up to 360 itself.
double Mod360(double degrees) {
  double r = degrees - 360.0 * Floor(degrees / 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0) r -= 360.0;
  return r < 360.0 ? r : 0.0;
}

int SignOfLongitude(double longitude) {
  const int sign = static_cast<int>(longitude / 30.0);
  return sign > 11 ? 11 : sign;
}

int Trunc(double x) { return static_cast<int>(x); }

// Whole quotients without a division. Every rule takes a whole quotient (a
// sign, a part of a sign, whole turns) as the truncation of x / c rounded to
// double, for x ≥ 0 and a constant c. That truncation is exactly
// floor(x / c): rounding is monotonic and c·m is a double, so x ≥ c·m gives
// x / c ≥ m; and below c·m the next double lies further off than c times
// half the spacing of doubles below m, so x < c·m never rounds up to m. For
// a whole n, floor(x / n) = floor(floor(x) / n), so the quotient is the
// whole degrees of x divided as integers; a c of half degrees (7.5, 2.5)
// divides the whole half degrees of 2x, which is exact. The processor's
// divider, which the many divisions of each body otherwise queue on, is left
// idle.
template <unsigned n>
int WholeQuotient(double x) {
  return static_cast<int>(static_cast<unsigned>(x) / n);
}

// The five parts of a sign in the trimsamsa (D-30) and the panchamsa (D-5),
// by S mod 2: even-index signs (Aries, Gemini, ...) first. The trimsamsa
// parts are unequal (5°, 5°, 8°, 7°, 5° in even-index signs and the mirror
// 5°, 7°, 8°, 5°, 5° in odd-index ones); the panchamsa uses the same five
// signs with equal parts of 6°.
constexpr double kTrimsamsaBounds[2][6] = {{0, 5, 10, 18, 25, 30}, {0, 5, 12, 20, 25, 30}};
// clang-format off
constexpr int kFivePartSigns[2][5] = {
    {0, 10, 8, 2, 6},   // Aries, Aquarius, Sagittarius, Gemini, Libra
    {1, 5, 11, 9, 7},   // Taurus, Virgo, Pisces, Capricorn, Scorpio
};
// clang-format on

// The trimsamsa part 0..4 of each whole degree of a sign, by S mod 2: the
// boundaries are whole degrees, so the whole degree decides (a degree on a
// boundary belongs to the part starting there).
constexpr auto kTrimsamsaPart = [] {
  std::array<std::array<uint8_t, 30>, 2> t{};
  for (int row = 0; row < 2; ++row)
    for (int deg = 0; deg < 30; ++deg) {
      int k = 0;
      while (k < 4 && deg >= kTrimsamsaBounds[row][k + 1]) ++k;
      t[row][deg] = static_cast<uint8_t>(k);
    }
  return t;
}();

// A longitude x ≥ 0 of a division reduced into [0, 360), with its sign. The
// count of whole signs in x gives both: its twelfths are the whole turns to
// take off (x − 360·turns is exact, as in Mod360), and what is left of it is
// the sign of the reduced longitude.
DivisionalPosition Wrapped(double x, int part) {
  const int signs = WholeQuotient<30>(x);
  const int turns = static_cast<int>(static_cast<unsigned>(signs) / 12u);
  return {x - 360.0 * turns, signs - 12 * turns, part};
}

// A continuous division: the n parts of the zodiac follow one another
// through the signs, so each sign's first part is where the count reached.
// Its part number is the count of whole signs in n·L.
DivisionalPosition Continuous(double nL) {
  const int signs = WholeQuotient<30>(nL);
  const int turns = static_cast<int>(static_cast<unsigned>(signs) / 12u);
  return {nL - 360.0 * turns, signs - 12 * turns, signs};
}

DivisionalPosition Trimsamsa(int S, double d, double L) {
  const int row = S & 1;
  const double* b = kTrimsamsaBounds[row];
  const int k = kTrimsamsaPart[row][std::clamp(Trunc(d), 0, 29)];
  const int sign = kFivePartSigns[row][k];
  const double lambda = 30.0 * sign + 30.0 * (d - b[k]) / (b[k + 1] - b[k]);
  return {lambda, sign, Trunc(L)};
}

DivisionalPosition Panchamsa(int S, double d, double L) {
  int k = WholeQuotient<6>(d);
  if (k > 4) k = 4;
  const int sign = kFivePartSigns[S & 1][k];
  return {30.0 * sign + 5.0 * (d - 6.0 * k), sign, WholeQuotient<6>(L)};
}

DivisionalPosition Hora(int S, double d, double L) {
  const int parity = S & 1;
  DivisionalPosition pos = Wrapped(12.0 * d + 180.0 * parity + 120.0, WholeQuotient<15>(L));
  // The sign of the hora is the Sun's (Leo) or the Moon's (Cancer) half,
  // alternating with the sign; the longitude above does not decide it.
  const int half = WholeQuotient<15>(d);
  pos.sign = ((parity + half) & 1) == 0 ? kLeo : kCancer;
  return pos;
}

// The place in the divisional chart of placement P, from the reduced
// longitude L, its sign S and the degrees d within the sign. P is a
// compile-time constant, so the pass over all divisions of one body runs
// without a jump table and shares L, S and d. Only the unequal trimsamsa
// parts divide.
template <int P>
DivisionalPosition PlaceIn(double L, int S, double d) {
  if constexpr (P == 2) {
    return Hora(S, d, L);
  } else if constexpr (P == 3) {  // drekkana: the sign, its 5th, its 9th
    const int q = WholeQuotient<10>(L);
    const double qd = q;
    return Wrapped(30.0 * S + 120.0 * (q % 3) + 3.0 * (L - 10.0 * qd), q);
  } else if constexpr (P == 4) {  // chaturthamsa: the sign, its 4th, 7th and 10th; parts of 7.5°
    const int q = WholeQuotient<15>(2.0 * L);
    const double qd = q;
    return Wrapped(30.0 * S + 90.0 * (q % 4) + 4.0 * (L - 7.5 * qd), q);
  } else if constexpr (P == 5) {
    return Panchamsa(S, d, L);
  } else if constexpr (P == 6) {
    DivisionalPosition pos = Continuous(6 * L);
    pos.part = WholeQuotient<5>(L);
    return pos;
  } else if constexpr (P == 7) {
    return Continuous(7 * L);
  } else if constexpr (P == 8) {
    return Continuous(8 * L);
  } else if constexpr (P == kNavamsa) {
    return Wrapped(9 * L, 0);
  } else if constexpr (P == 10) {  // dasamsa: even-index signs from the sign, odd-index ones from its 9th
    return Wrapped(30.0 * S + 10.0 * d + 240.0 * (S & 1), WholeQuotient<3>(L));
  } else if constexpr (P == 11) {
    return Continuous(11 * L);
  } else if constexpr (P == 12) {  // dvadasamsa from the sign itself
    return Wrapped(30.0 * S + 12.0 * d, WholeQuotient<30>(12.0 * L));
  } else if constexpr (P == 13) {  // D-16
    return Continuous(16 * L);
  } else if constexpr (P == 14) {  // D-20
    DivisionalPosition pos = Continuous(20 * L);
    pos.part = WholeQuotient<3>(2.0 * L);
    return pos;
  } else if constexpr (P == 15) {  // D-24: even-index signs from Leo, odd-index ones from Cancer
    return Wrapped(24.0 * d + 120.0 - 30.0 * (S & 1), WholeQuotient<30>(24.0 * L));
  } else if constexpr (P == 16) {  // D-27
    return Continuous(27 * L);
  } else if constexpr (P == 17) {  // D-30
    return Trimsamsa(S, d, L);
  } else if constexpr (P == 18) {  // D-40: from Aries or Libra
    return Wrapped(40.0 * d + 180.0 * (S & 1), WholeQuotient<3>(4.0 * L));
  } else if constexpr (P == 19) {  // D-45: movable signs from Aries, fixed from Leo, dual from Sagittarius
    return Wrapped(45.0 * d + 120.0 * (S % 3), WholeQuotient<30>(45.0 * L));
  } else if constexpr (P == 20) {  // D-60 from the sign itself
    return Wrapped(30.0 * S + 60.0 * d, Trunc(2.0 * L));
  } else if constexpr (P == 21) {  // D-81
    return Continuous(81 * L);
  } else if constexpr (P == 22) {  // D-108: the dvadasamsa of the navamsa
    return Wrapped(108.0 * L + 30.0 * Trunc(0.3 * L), WholeQuotient<30>(108.0 * L));
  } else if constexpr (P == 23) {  // D-144: the dvadasamsa of the dvadasamsa
    return Wrapped(30.0 * S + 144.0 * d + 30.0 * WholeQuotient<5>(2.0 * d), WholeQuotient<30>(144.0 * L));
  } else if constexpr (P == 24) {  // D-150 from the sign itself
    return Wrapped(30.0 * S + 150.0 * d, Trunc(5.0 * L));
  } else {
    return {L, S, S};
  }
}

// The house of a sign counted from the lagna's sign, both 0..11 (every
// division yields a sign 0..11, and the lagna's is written first): one turn
// for a negative difference instead of a remainder.
int HouseFromLagna(int sign, int lagnaSign) {
  const int d = sign - lagnaSign;
  return d < 0 ? d + 12 : d;
}

// Writes placement P of `body` and its house from the lagna's sign in the
// same chart, lagnaSigns[P]; the lagna itself first notes its own sign there.
// The part is stored modulo 256 (the conversion to a byte keeps the low
// eight bits).
template <bool kIsLagna, int P>
void StorePlacement(CPlanet& body, uint8_t* lagnaSigns, double L, int S, double d) {
  const DivisionalPosition pos = PlaceIn<P>(L, S, d);
  VargaPlacement& out = body.placements[P];
  out.longitude = pos.longitude;
  out.sign = static_cast<uint8_t>(pos.sign);
  out.part = static_cast<uint8_t>(pos.part);
  if constexpr (kIsLagna) lagnaSigns[P] = static_cast<uint8_t>(pos.sign);
  out.house = static_cast<uint8_t>(HouseFromLagna(pos.sign, lagnaSigns[P]));
}

// L, S and d are taken by value: every byte stored into the record could
// alias a reference, and would force them to be read again for each chart.
template <bool kIsLagna, int... P>
void StorePlacements(CPlanet& body, uint8_t* lagnaSigns, double L, int S, double d, std::integer_sequence<int, P...>) {
  (StorePlacement<kIsLagna, P + 2>(body, lagnaSigns, L, S, d), ...);
}

// Placements 2..24 of `body`; see StorePlacement.
void StorePlacements(CPlanet& body, uint8_t* lagnaSigns, bool isLagna, const ReducedLongitude& r) {
  constexpr auto kPlacements = std::make_integer_sequence<int, kPlacementCount - 2>{};
  if (isLagna)
    StorePlacements<true>(body, lagnaSigns, r.longitude, r.sign, r.degrees, kPlacements);
  else
    StorePlacements<false>(body, lagnaSigns, r.longitude, r.sign, r.degrees, kPlacements);
}

}  // namespace

DivisionalPosition DivisionalPlacement(int placement, double siderealLongitude) {
  const double L = Mod360(siderealLongitude);
  const int S = SignOfLongitude(L);
  const double d = L - 30.0 * S;  // degrees within the sign

  switch (placement) {
    case 2: return PlaceIn<2>(L, S, d);
    case 3: return PlaceIn<3>(L, S, d);
    case 4: return PlaceIn<4>(L, S, d);
    case 5: return PlaceIn<5>(L, S, d);
    case 6: return PlaceIn<6>(L, S, d);
    case 7: return PlaceIn<7>(L, S, d);
    case 8: return PlaceIn<8>(L, S, d);
    case 9: return PlaceIn<9>(L, S, d);
    case 10: return PlaceIn<10>(L, S, d);
    case 11: return PlaceIn<11>(L, S, d);
    case 12: return PlaceIn<12>(L, S, d);
    case 13: return PlaceIn<13>(L, S, d);
    case 14: return PlaceIn<14>(L, S, d);
    case 15: return PlaceIn<15>(L, S, d);
    case 16: return PlaceIn<16>(L, S, d);
    case 17: return PlaceIn<17>(L, S, d);
    case 18: return PlaceIn<18>(L, S, d);
    case 19: return PlaceIn<19>(L, S, d);
    case 20: return PlaceIn<20>(L, S, d);
    case 21: return PlaceIn<21>(L, S, d);
    case 22: return PlaceIn<22>(L, S, d);
    case 23: return PlaceIn<23>(L, S, d);
    case 24: return PlaceIn<24>(L, S, d);
    default: return {L, S, S};
  }
}

ReducedLongitude ReduceLongitude(double siderealLongitude) {
  const double L = Mod360(siderealLongitude);
  const int S = SignOfLongitude(L);
  return {L, S, L - 30.0 * S};
}

void ComputeDivisionalPlacements(CTKDoc& doc, const ReducedLongitude* reduced, int count) {
  // Body by body, the lagna first: every other body's house in a chart is
  // counted from the lagna's sign in that chart, kept at hand here rather
  // than read back from the record after every store.
  std::array<uint8_t, kPlacementCount> lagnaSigns{};
  for (int b = 0; b < count; ++b) StorePlacements(doc.bodies[b], lagnaSigns.data(), b == kLa, reduced[b]);
}

void ComputeRasiFields(CPlanet& body) {
  const double L = Mod360(body.sidereal);
  const double minutes = 60.0 * (L - Floor(L));
  body.minute = Trunc(minutes);
  body.seconds = 60.0 * (minutes - Floor(minutes));
  body.degree = Trunc(L - 30.0 * SignOfLongitude(L));

  VargaPlacement& rasi = body.placements[kRasi];
  rasi.sign = static_cast<uint8_t>(body.sign);
  rasi.house = static_cast<uint8_t>(body.house);
  rasi.part = static_cast<uint8_t>(body.sign);

  const double nakshatras = 0.075 * L;  // 13°20' each
  body.nakshatra = Trunc(nakshatras);
  body.pada = Trunc(4.0 * (nakshatras - Floor(nakshatras)));
}

void CopyNavamsaFields(CPlanet& body) {
  const VargaPlacement& navamsa = body.placements[kNavamsa];
  body.navamsaLongitude = navamsa.longitude;
  body.navamsaSign = navamsa.sign;
  body.navamsaHouse = navamsa.house;
}

void ComputePositionFields(CPlanet& body, const CPlanet& lagna) {
  ComputeRasiFields(body);
  // Every house is counted from the lagna's sign in the same chart; when
  // `body` is the lagna its own signs are those.
  std::array<uint8_t, kPlacementCount> lagnaSigns{};
  for (int p = 0; p < kPlacementCount; ++p) lagnaSigns[p] = lagna.placements[p].sign;
  StorePlacements(body, lagnaSigns.data(), &body == &lagna, ReduceLongitude(body.sidereal));
  CopyNavamsaFields(body);
}

}  // namespace tarkon
