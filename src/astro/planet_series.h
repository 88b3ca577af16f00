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

#include "astro/angles.h"
#include "astro/astro_context.h"
#include "astro/floor.h"
#include "astro/frame.h"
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

// The perturbation accumulators of one evaluation.
struct Accumulators {
  double dl = 0;  // arc-seconds
  double dr = 0;  // the series' radius unit
  double db = 0;  // arc-seconds
};

// (cos, sin) of one angle.
struct CosSin {
  double c = 1;
  double s = 0;
};

// (cos, sin) of a + b from (cos, sin) of a and of b: the addition theorem.
inline CosSin AddAngles(double c1, double s1, double c2, double s2) { return {c1 * c2 - s1 * s2, s1 * c2 + c1 * s2}; }

// A (cos, sin) pair, or the (cosine, sine) coefficient pair of one
// quantity, in one register, so a term costs half the multiplications.
using Pair = DoublePair;

// The largest |multiple| any series needs (MAR200's own anomaly goes to 16).
inline constexpr int kMaxMultiple = 16;

// cos(k·M) and sin(k·M) for k = −n..n, filled by BuildMultiples; entries
// beyond n are left unset and never read. Each entry also holds the pair
// turned by 90°, (−sin kM, cos kM), the other half of the addition theorem.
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

// Fills the multiples −n..n from cos M and sin M: k ≥ 2 by the addition
// theorem, negative k by symmetry (cos(−kM) = cos kM, sin(−kM) = −sin kM).
inline void BuildMultiplesFrom(Multiples& table, double cosM, double sinM, int n) {
  table.Set(0, 1.0, 0.0);
  double c = 1.0, s = 0.0;
  for (int k = 1; k <= n; ++k) {
    if (k == 1) {
      c = cosM;
      s = sinM;
    } else {
      const double next = c * cosM - s * sinM;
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
  BuildMultiplesFrom(table, sc.cos, sc.sin, n);
}

// The tables of a series' mean anomalies: each is filled for multiples
// −n..n of its angle (radians) from one cosine and one sine, the rest by the
// addition theorem; the sines and cosines are taken two angles at a time.
struct MultiplesOf {
  Multiples* table;
  double angle;
  int n;
};

template <std::size_t N>
void BuildMultiples(const MultiplesOf (&tables)[N]) {
  for (std::size_t k = 0; k < N; k += 2) {
    const MultiplesOf& a = tables[k];
    const MultiplesOf& b = tables[k + 1 < N ? k + 1 : k];
    const SineCosinePair sc = SinCos(DoublePair{a.angle, b.angle});
    BuildMultiplesFrom(*a.table, sc.cos[0], sc.sin[0], a.n);
    if (k + 1 < N) BuildMultiplesFrom(*b.table, sc.cos[1], sc.sin[1], b.n);
  }
}

// The perturbers' tables of one series, indexed by Perturber; a series sets
// only the ones its list names.
struct PerturberTables {
  const Multiples* table[kPerturberCount] = {};
  void Set(Perturber p, const Multiples& t) { table[static_cast<int>(p)] = &t; }
  const Multiples& operator[](Perturber p) const { return *table[static_cast<int>(p)]; }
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
// added at the end (the same sum up to rounding).
inline void AddTerms(std::span<const Term> terms, const Multiples& own, const PerturberTables& perturbers, double T,
                     Accumulators& acc) {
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

// The mean anomaly 2π·Frac(phase + rate·T) in radians. Floor is std::floor
// without the call.
inline double MeanAnomaly(MeanAnomalyElements elements, double T) {
  const double x = elements.phase + elements.rate * T;
  return kTwoPi * (x - Floor(x));
}

// The argument of a long-period addition to DL, written in revolutions:
// sin(2π·(phase + rate·T)).
struct RevolutionsArgument {
  double phase;
  double rate;
};

// The sines of N such arguments, two at a time.
template <std::size_t N>
void SinesOfRevolutions(const RevolutionsArgument (&arguments)[N], double T, double (&sines)[N]) {
  for (std::size_t k = 0; k < N; k += 2) {
    const RevolutionsArgument& a = arguments[k];
    const RevolutionsArgument& b = arguments[k + 1 < N ? k + 1 : k];
    const SineCosinePair sc = SinCos(DoublePair{kTwoPi * (a.phase + a.rate * T), kTwoPi * (b.phase + b.rate * T)});
    sines[k] = sc.sin[0];
    if (k + 1 < N) sines[k + 1] = sc.sin[1];
  }
}

// 360·Frac(revolutions): an angle given in revolutions, in degrees [0, 360).
inline double RevolutionsToDegrees(double revolutions) { return 360.0 * (revolutions - Floor(revolutions)); }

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
void FinishPlanet(AstroContext& ctx, PlanetIndex planet, BodyPosition& body, const PolarPosition& helio,
                  const Multiples& own, Ayanamsa ayanamsa, PlaceParts parts);

}  // namespace tarkon::series
