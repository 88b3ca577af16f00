// The shared machinery of the Montenbruck–Pfleger series of the Sun and the
// planets: the term record, the cosine/sine tables
// of multiples of the mean anomalies and the walk over a term list that fills
// the perturbation accumulators DL, DR, DB. Everything here is scratch on the
// caller's stack; the only data are the constant term lists of the
// <body>200_terms.h files.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

#include "astro/angles.h"
#include "astro/astro_context.h"
#include "astro/floor.h"
#include "astro/frame.h"
#include "astro/lanes.h"
#include "astro/mean_anomalies.h"
#include "astro/trigonometry.h"

namespace tarkon::series {

// Arc-seconds in a full circle: DL/1296000 turns the longitude perturbation
// into revolutions in the closing formulas.
inline constexpr double kArcsecPerRevolution = 1296000.0;

// The body whose mean anomaly a term multiplies by j. Earth is the Sun's
// series' own body and a perturber of Mercury, Venus and Mars. JupSat is
// URA200's combined Jupiter–Saturn argument: for those rows the "multiple j"
// stands for the argument 2·M_J + j·M_S (j = −4, −5, −6).
enum class Perturber : std::int8_t { Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune, JupSat };
inline constexpr int kPerturberCount = 9;

// One term line of the .tsv files, in their column order: argument
// i·M_own + j·M_perturber; t = 0 a fresh argument, t ≥ 1 a time term that
// reuses the previous row's (U, V) multiplied by T once more. DL and DB are
// in arc-seconds, DR in the series' radius unit (1e-6 AU for the Sun to
// Mars, 1e-5 AU for Jupiter to Pluto).
struct Term {
  Perturber p;
  std::int8_t i, j, t;
  double dlc, dls, drc, drs, dbc, dbs;
};

// SUN200's Earth–Moon barycentre terms (sun200_moon.tsv): argument
// kE·M_E + kD·D + kA·A + kU·UU with the Moon's mean elongation D, anomaly A
// and argument of latitude UU.
struct EarthMoonTerm {
  std::int8_t kE, kD, kA, kU;
  double dlc, dls, drc, drs, dbc, dbs;
};

// PLU200's Jupiter–Saturn terms (plu200_jupsat.tsv): argument
// i·M_P + k·(M_J − M_S).
struct PlutoJupSatTerm {
  std::int8_t i, k;
  double dlc, dls, drc, drs, dbc, dbs;
};

// The quantities of one evaluation are a double for one moment, or a
// DoublePair for two moments at once, one in each lane (lanes.h): every
// operation below does in each lane what it does for a double.

// The perturbation accumulators of one evaluation.
template <typename L = double>
struct Accumulators {
  L dl{};  // arc-seconds
  L dr{};  // the series' radius unit
  L db{};  // arc-seconds
};

// (cos, sin) of one angle.
template <typename L = double>
struct CosSin {
  L c;
  L s;
};

// (cos, sin) of a + b from (cos, sin) of a and of b: the addition theorem.
template <typename L>
CosSin<L> AddAngles(L c1, L s1, L c2, L s2) {
  return {c1 * c2 - s1 * s2, s1 * c2 + c1 * s2};
}

// A (cos, sin) pair, or the (cosine, sine) coefficient pair of one
// quantity, in one register, so a term of one moment costs half the
// multiplications.
using Pair = DoublePair;

// The largest |multiple| any series needs (MAR200's own anomaly goes to 16).
inline constexpr int kMaxMultiple = 16;

// cos(k·M) and sin(k·M) for k = −n..n of one moment, filled by
// BuildMultiples; entries beyond n are left unset and never read. Each entry
// also holds the pair turned by 90°, (−sin kM, cos kM), the other half of
// the addition theorem.
struct Multiples {
  Pair cs[2 * kMaxMultiple + 1];      // (cos kM, sin kM)
  Pair turned[2 * kMaxMultiple + 1];  // (−sin kM, cos kM)
  double Cos(int k) const { return cs[k + kMaxMultiple][0]; }
  double Sin(int k) const { return cs[k + kMaxMultiple][1]; }
  void Set(int k, double c, double s) {
    cs[k + kMaxMultiple] = Pair{c, s};
    turned[k + kMaxMultiple] = Pair{-s, c};
  }
};

// The same for two moments, each entry holding both moments' values.
struct MultiplesOfTwo {
  DoublePair c[2 * kMaxMultiple + 1];
  DoublePair s[2 * kMaxMultiple + 1];
  DoublePair Cos(int k) const { return c[k + kMaxMultiple]; }
  DoublePair Sin(int k) const { return s[k + kMaxMultiple]; }
  void Set(int k, DoublePair cosine, DoublePair sine) {
    c[k + kMaxMultiple] = cosine;
    s[k + kMaxMultiple] = sine;
  }
};

template <typename L>
using MultiplesFor = std::conditional_t<std::is_same_v<L, double>, Multiples, MultiplesOfTwo>;

// Fills the multiples −n..n from cos M and sin M: k ≥ 2 by the addition
// theorem, negative k by symmetry (cos(−kM) = cos kM, sin(−kM) = −sin kM).
template <typename L>
void BuildMultiplesFrom(MultiplesFor<L>& table, L cosM, L sinM, int n) {
  table.Set(0, lanes::Splat<L>(1.0), lanes::Splat<L>(0.0));
  L c = lanes::Splat<L>(1.0), s = lanes::Splat<L>(0.0);
  for (int k = 1; k <= n; ++k) {
    if (k == 1) {
      c = cosM;
      s = sinM;
    } else {
      const L next = c * cosM - s * sinM;
      s = s * cosM + c * sinM;
      c = next;
    }
    table.Set(k, c, s);
    table.Set(-k, c, -s);
  }
}

// Multiples −n..n of the angle m (radians): one cosine and one sine, the
// rest by the addition theorem.
inline void BuildMultiples(Multiples& table, double m, int n) {
  const SineCosine sc = SinCos(m);
  BuildMultiplesFrom<double>(table, sc.cos, sc.sin, n);
}

// The tables of a series' mean anomalies: each is filled for multiples
// −n..n of its angle (radians) from one cosine and one sine, the rest by the
// addition theorem. For one moment the sines and cosines are taken two
// angles at a time, for two moments one angle's two lanes at a time.
template <typename L>
struct MultiplesOf {
  MultiplesFor<L>* table;
  L angle;
  int n;
};

template <typename L, std::size_t N>
void BuildMultiples(const MultiplesOf<L> (&tables)[N]) {
  if constexpr (std::is_same_v<L, double>) {
    // Four angles to a pass; a last one, two or three fill the lanes they need.
    for (std::size_t k = 0; k < N; k += 4) {
      auto angle = [&](std::size_t i) { return tables[i < N ? i : k].angle; };
      SineCosinePair first, second;
      if (k + 2 < N) {
        SinCos(DoublePair{angle(k), angle(k + 1)}, DoublePair{angle(k + 2), angle(k + 3)}, first, second);
      } else {
        first = SinCos(DoublePair{angle(k), angle(k + 1)});
      }
      for (std::size_t i = k; i < N && i < k + 4; ++i) {
        const SineCosinePair& sc = i < k + 2 ? first : second;
        BuildMultiplesFrom<double>(*tables[i].table, sc.cos[(i - k) & 1], sc.sin[(i - k) & 1], tables[i].n);
      }
    }
  } else {
    for (std::size_t k = 0; k < N; k += 2) {
      const MultiplesOf<L>& a = tables[k];
      if (k + 1 == N) {
        const SineCosinePair sc = SinCos(a.angle);
        BuildMultiplesFrom<L>(*a.table, sc.cos, sc.sin, a.n);
        break;
      }
      const MultiplesOf<L>& b = tables[k + 1];
      SineCosinePair first, second;
      SinCos(a.angle, b.angle, first, second);
      BuildMultiplesFrom<L>(*a.table, first.cos, first.sin, a.n);
      BuildMultiplesFrom<L>(*b.table, second.cos, second.sin, b.n);
    }
  }
}

// The sines and cosines of two angles: for one moment in one register, for
// two moments each angle's two lanes in one.
template <typename L>
void SinCosOfTwo(L a, L b, lanes::SinCosOf<L>& first, lanes::SinCosOf<L>& second) {
  if constexpr (std::is_same_v<L, double>) {
    const SineCosinePair sc = SinCos(DoublePair{a, b});
    first = {sc.sin[0], sc.cos[0]};
    second = {sc.sin[1], sc.cos[1]};
  } else {
    SineCosinePair p, q;
    SinCos(a, b, p, q);
    first = {p.sin, p.cos};
    second = {q.sin, q.cos};
  }
}

// The sines and cosines of four angles: for one moment in one four-lane
// pass, for two moments two angles' lanes to a pass.
template <typename L>
void SinCosOfFour(const L (&angles)[4], lanes::SinCosOf<L> (&out)[4]) {
  if constexpr (std::is_same_v<L, double>) {
    SineCosinePair p, q;
    SinCos(DoublePair{angles[0], angles[1]}, DoublePair{angles[2], angles[3]}, p, q);
    out[0] = {p.sin[0], p.cos[0]};
    out[1] = {p.sin[1], p.cos[1]};
    out[2] = {q.sin[0], q.cos[0]};
    out[3] = {q.sin[1], q.cos[1]};
  } else {
    SinCosOfTwo(angles[0], angles[1], out[0], out[1]);
    SinCosOfTwo(angles[2], angles[3], out[2], out[3]);
  }
}

// The perturbers' tables of one series, indexed by Perturber; a series sets
// only the ones its list names.
template <typename L = double>
struct PerturberTables {
  const MultiplesFor<L>* table[kPerturberCount] = {};
  void Set(Perturber p, const MultiplesFor<L>& t) { table[static_cast<int>(p)] = &t; }
  const MultiplesFor<L>& operator[](Perturber p) const { return *table[static_cast<int>(p)]; }
};

// The coefficient pair at `first` (dlc/dls, drc/drs or dbc/dbs: adjacent
// members of a term) as one register.
inline Pair LoadPair(const double* first) {
  Pair p;
  std::memcpy(&p, first, sizeof p);
  return p;
}

// Step 4 of the common scheme: walks the term list in its order. A row with
// t = 0 takes (U, V) = (cos, sin)(i·M_own + j·M_perturber) from the tables
// by the addition theorem; a row with t ≥ 1 multiplies the previous row's
// (U, V) by T once more. Then DL += dlc·U + dls·V, DR += drc·U + drs·V,
// DB += dbc·U + dbs·V; the cosine and the sine parts are summed apart and
// added at the end (the same sum up to rounding). For one moment (U, V) and
// each coefficient pair share a register.
inline void AddTerms(std::span<const Term> terms, const Multiples& own, const PerturberTables<double>& perturbers,
                     double T, Accumulators<double>& acc) {
  const Pair TT = {T, T};
  Pair uv = {1.0, 0.0};
  Pair dl = {0.0, 0.0}, dr = {0.0, 0.0}, db = {0.0, 0.0};
  for (const Term& term : terms) {
    if (term.t == 0) {
      const Pair other = perturbers[term.p].cs[term.j + kMaxMultiple];
      const Pair cosOther = {other[0], other[0]}, sinOther = {other[1], other[1]};
      uv = own.cs[term.i + kMaxMultiple] * cosOther + own.turned[term.i + kMaxMultiple] * sinOther;
    } else {
      uv *= TT;
    }
    dl += LoadPair(&term.dlc) * uv;
    dr += LoadPair(&term.drc) * uv;
    db += LoadPair(&term.dbc) * uv;
  }
  acc.dl += dl[0] + dl[1];
  acc.dr += dr[0] + dr[1];
  acc.db += db[0] + db[1];
}

// The same walk for two moments, U and V each holding both; the one-moment
// walk's lanes do exactly these operations (its U is cos·cos + (−sin)·sin).
// Out of line: inlined into a series, GCC 12 at -O2 drops stores into the
// tables that the walk reads through the perturbers' pointers (it takes them
// for dead stores), and the terms read stale values.
// On a processor with AVX2 in 256-bit registers, elsewhere in pairs; the
// same bits either way.
void AddTerms(std::span<const Term> terms, const MultiplesOfTwo& own, const PerturberTables<DoublePair>& perturbers,
              DoublePair T, Accumulators<DoublePair>& acc);
// The two forms, for tests that hold them to the same bits.
void AddTermsPortable(std::span<const Term> terms, const MultiplesOfTwo& own,
                      const PerturberTables<DoublePair>& perturbers, DoublePair T, Accumulators<DoublePair>& acc);
void AddTermsAvx2(std::span<const Term> terms, const MultiplesOfTwo& own, const PerturberTables<DoublePair>& perturbers,
                  DoublePair T, Accumulators<DoublePair>& acc);

// The mean anomaly 2π·Frac(phase + rate·T) in radians. Floor is std::floor
// without the call.
template <typename L>
L MeanAnomaly(MeanAnomalyElements elements, L T) {
  const L x = elements.phase + elements.rate * T;
  return kTwoPi * (x - lanes::Floor(x));
}

// The argument of a long-period addition to DL, written in revolutions:
// sin(2π·(phase + rate·T)).
struct RevolutionsArgument {
  double phase;
  double rate;
};

// The sines of the N angles angle(0..N−1): for one moment four to a pass
// (a last one, two or three fill the lanes they need), for two moments two
// angles' lanes to a pass.
template <std::size_t N, typename L, typename Angle>
void SinesOfAngles(Angle angle, L (&sines)[N]) {
  if constexpr (std::is_same_v<L, double>) {
    for (std::size_t k = 0; k < N; k += 4) {
      auto at = [&](std::size_t i) { return angle(i < N ? i : k); };
      SineCosinePair first, second;
      if (k + 2 < N) {
        SinCos(DoublePair{at(k), at(k + 1)}, DoublePair{at(k + 2), at(k + 3)}, first, second);
      } else {
        first = SinCos(DoublePair{at(k), at(k + 1)});
      }
      for (std::size_t i = k; i < N && i < k + 4; ++i) sines[i] = (i < k + 2 ? first : second).sin[(i - k) & 1];
    }
  } else {
    for (std::size_t k = 0; k < N; k += 2) {
      if (k + 1 == N) {
        sines[k] = SinCos(angle(k)).sin;
        break;
      }
      SineCosinePair first, second;
      SinCos(angle(k), angle(k + 1), first, second);
      sines[k] = first.sin;
      sines[k + 1] = second.sin;
    }
  }
}

// The sines of N such arguments: for one moment four at a time.
template <typename L, std::size_t N>
void SinesOfRevolutions(const RevolutionsArgument (&arguments)[N], L T, L (&sines)[N]) {
  SinesOfAngles<N>([&](std::size_t k) { return kTwoPi * (arguments[k].phase + arguments[k].rate * T); }, sines);
}

// 360·Frac(revolutions): an angle given in revolutions, in degrees [0, 360).
template <typename L>
L RevolutionsToDegrees(L revolutions) {
  return 360.0 * (revolutions - lanes::Floor(revolutions));
}

// What a planet's series gives: its heliocentric position of date (AU,
// degrees) and the cosine and sine of its own mean anomaly, which the
// geocentric step's rates use as well.
template <typename L>
struct Heliocentric {
  lanes::Polar<L> position;
  lanes::SinCosOf<L> anomaly;
};

// ---- Compile-time facts about a term list, checked by each series with
// static_assert so a table that does not fit its evaluation cannot build.

// The largest |i| of the list: how far the own anomaly's table must go.
constexpr int MaxOwnMultiple(std::span<const Term> terms) {
  int n = 0;
  for (const Term& term : terms) n = term.i < 0 ? (-term.i > n ? -term.i : n) : (term.i > n ? term.i : n);
  return n;
}

// The largest |j| of the rows of perturber p.
constexpr int MaxPerturberMultiple(std::span<const Term> terms, Perturber p) {
  int n = 0;
  for (const Term& term : terms) {
    if (term.p != p) continue;
    n = term.j < 0 ? (-term.j > n ? -term.j : n) : (term.j > n ? term.j : n);
  }
  return n;
}

// True if every row with t ≥ 1 directly follows the row with the same
// perturber, i, j and t − 1, which is what lets a time term reuse (U, V).
constexpr bool TimeTermsFollowTheirRow(std::span<const Term> terms) {
  for (std::size_t k = 0; k < terms.size(); ++k) {
    if (terms[k].t == 0) continue;
    if (k == 0) return false;
    const Term& prev = terms[k - 1];
    if (prev.p != terms[k].p || prev.i != terms[k].i || prev.j != terms[k].j || prev.t != terms[k].t - 1) return false;
  }
  return true;
}

// True if the list names only perturbers for which `allowed` holds.
template <typename Allowed>
constexpr bool OnlyPerturbers(std::span<const Term> terms, Allowed allowed) {
  for (const Term& term : terms)
    if (!allowed(term.p)) return false;
  return true;
}

// ---- The frame of every planet entry point (steps 1 and 7).

// Sets the context's current T and, when the context holds the Sun of
// another moment (or none), computes the Sun for T first.
void BeginPlanet(AstroContext& ctx, double T);

// Writes the heliocentric position of date (AU, degrees) as the frame
// conversion's input and as the display copy, then runs the planet's
// geocentric step (light time, aberration, nutation) at the context's current
// T, the sidereal longitude with `ayanamsa`. `own` is the table of the
// planet's own mean anomaly: the rates of the geocentric step use the same
// angle.
void FinishPlanet(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, const Heliocentric<double>& helio,
                  Ayanamsa ayanamsa, PlaceParts parts);

// The same for two moments: the positions of the moments of `two` into
// `first` and `second`.
void FinishPlanet(const TwoMoments& two, PlanetIndex planet, BodyPosition& first, BodyPosition& second,
                  const Heliocentric<DoublePair>& helio);

}  // namespace tarkon::series
