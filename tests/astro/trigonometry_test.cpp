// The engine's own sine, cosine and arc tangent: accurate to about one unit
// in the last place against long double, with the C library's signs of zero
// and quadrants, lane by lane independent, and bit for bit the same on every
// machine.
#include "astro/trigonometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace tarkon {
namespace {

// Units in the last place of the double nearest `exact` between it and `value`.
double UlpError(double value, long double exact) {
  const double nearest = static_cast<double>(exact);
  const double ulp = std::nextafter(std::fabs(nearest), std::numeric_limits<double>::infinity()) - std::fabs(nearest);
  return static_cast<double>(std::fabs(static_cast<long double>(value) - exact) / ulp);
}

TEST(Trigonometry, SineAndCosineAreWithinOneUlp) {
  std::mt19937_64 rng(7);
  // The engine's arguments: angles of a circle, sums of multiples in the
  // nutation, unreduced long-period arguments and the ayanamsa's twice the
  // Sun's mean longitude (some 1.5e5 radians in the year 9999).
  for (double range : {7.0, 40.0, 2000.0, 1.5e5}) {
    std::uniform_real_distribution<double> angle(-range, range);
    double worst = 0;
    for (int k = 0; k < 100000; ++k) {
      const double x = angle(rng);
      const SineCosine sc = SinCos(x);
      worst = std::max({worst, UlpError(sc.sin, sinl(x)), UlpError(sc.cos, cosl(x))});
    }
    EXPECT_LT(worst, 1.0) << "arguments within ±" << range;
  }
}

TEST(Trigonometry, ArcTangentIsWithinTwoUlp) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
  double worst = 0;
  for (int k = 0; k < 200000; ++k) {
    const double y = coordinate(rng) * (k % 3 == 0 ? 1e-6 : 1.0), x = coordinate(rng);
    worst = std::max(worst, UlpError(Atan2(y, x), atan2l(y, x)));
  }
  EXPECT_LT(worst, 2.0);
}

TEST(Trigonometry, ArcTangentKeepsTheQuadrantsAndSignsOfZero) {
  const double inf = std::numeric_limits<double>::infinity(), pi = std::acos(-1.0);
  struct Case {
    double y, x, expected;
  };
  const Case cases[] = {
      {0.0, 0.0, 0.0},         {-0.0, 0.0, -0.0},  {0.0, -0.0, pi},      {-0.0, -0.0, -pi},  {0.0, -1.0, pi},
      {-0.0, -1.0, -pi},       {1.0, 0.0, pi / 2}, {-1.0, 0.0, -pi / 2}, {1.0, 1.0, pi / 4}, {-1.0, -1.0, -3 * pi / 4},
      {1.0, -1.0, 3 * pi / 4}, {inf, 1.0, pi / 2}, {-inf, 1.0, -pi / 2}, {1.0, inf, 0.0},    {1.0, -inf, pi},
  };
  for (const Case& c : cases) {
    const double a = Atan2(c.y, c.x);
    EXPECT_EQ(a, c.expected) << "atan2(" << c.y << ", " << c.x << ")";
    EXPECT_EQ(std::signbit(a), std::signbit(c.expected)) << "atan2(" << c.y << ", " << c.x << ")";
  }
  EXPECT_EQ(Atan(inf), pi / 2);
  EXPECT_EQ(Atan(-inf), -pi / 2);
  EXPECT_EQ(Acos(1.0), 0.0);
  EXPECT_EQ(Acos(-1.0), pi);
  EXPECT_EQ(Sin(-0.0), -0.0);
  EXPECT_TRUE(std::signbit(Sin(-0.0)));
  EXPECT_EQ(Cos(0.0), 1.0);
  EXPECT_TRUE(std::isnan(Sin(std::nan(""))));
}

TEST(Trigonometry, EachLaneIsComputedAsIfAlone) {
  std::mt19937_64 rng(13);
  std::uniform_real_distribution<double> angle(-50.0, 50.0);
  for (int k = 0; k < 10000; ++k) {
    const double a = angle(rng), b = angle(rng);
    const SineCosinePair p = SinCos(DoublePair{a, b});
    EXPECT_EQ(p.sin[0], Sin(a));
    EXPECT_EQ(p.cos[1], Cos(b));
    const DoublePair t = Atan2(DoublePair{a, b}, DoublePair{b, a});
    EXPECT_EQ(t[0], Atan2(a, b));
    EXPECT_EQ(t[1], Atan2(b, a));
  }
  // A lane beyond the reduction does not disturb its neighbour.
  const SineCosinePair far = SinCos(DoublePair{1e7, 0.5});
  EXPECT_EQ(far.sin[0], std::sin(1e7));
  EXPECT_EQ(far.sin[1], Sin(0.5));
}

// Two pairs at once, by either instruction set, give each lane the bits of
// the pair form: ordinary angles, values about the octant and quadrant
// boundaries, zeros of both signs, infinities among the arc tangents' and
// a pair beyond the reduction beside an ordinary one.
TEST(Trigonometry, FourLanesGiveThePairsBits) {
  std::mt19937_64 rng(19);
  auto raw = [&rng] { return static_cast<double>(rng() >> 11) * 0x1.0p-53; };
  const double inf = std::numeric_limits<double>::infinity(), pi = std::acos(-1.0);
  const double special[] = {0.0, -0.0, pi / 4, -pi / 4,  pi / 2,   pi,  3 * pi / 2, 0.41421356237309503,
                            1.0, -1.0, 1e-300, 823548.9, 823549.0, 1e7, inf,        -inf};
  auto value = [&](int k) {
    if (k % 5 == 0) return special[(rng() >> 7) % std::size(special)];
    const double scale = k % 3 == 0 ? 2e5 : (k % 3 == 1 ? 7.0 : 1e-6);
    return (2.0 * raw() - 1.0) * scale;
  };
  auto same = [](DoublePair a, DoublePair b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  auto finite = [](DoublePair v) {
    for (int lane = 0; lane < 2; ++lane)
      if (!std::isfinite(v[lane])) v[lane] = 0.5;
    return v;
  };
  const bool avx2 = trig_detail::HasAvx2();
  if (!avx2) GTEST_LOG_(INFO) << "no AVX2 here: only the portable four-lane form is checked";
  for (int k = 0; k < 200000; ++k) {
    const DoublePair a = {value(k), value(k + 1)}, b = {value(k + 2), value(k + 3)};
    const DoublePair c = {value(k + 4), value(k + 1)}, d = {value(k + 2), value(k + 5)};
    // Angles the sine takes are finite; the arc tangent's may be infinite.
    const DoublePair fa = finite(a), fb = finite(b);
    const SineCosinePair pa = SinCos(fa), pb = SinCos(fb);
    const DoublePair ta = Atan2(a, c), tb = Atan2(b, d);
    SineCosinePair first, second;
    DoublePair atanFirst, atanSecond;
    trig_detail::SinCosFourPortable(fa, fb, first, second);
    trig_detail::Atan2FourPortable(a, c, b, d, atanFirst, atanSecond);
    ASSERT_TRUE(same(first.sin, pa.sin) && same(first.cos, pa.cos) && same(second.sin, pb.sin) &&
                same(second.cos, pb.cos) && same(atanFirst, ta) && same(atanSecond, tb))
        << "portable, case " << k;
    if (!avx2) continue;
    trig_detail::SinCosFourAvx2(fa, fb, first, second);
    trig_detail::Atan2FourAvx2(a, c, b, d, atanFirst, atanSecond);
    ASSERT_TRUE(same(first.sin, pa.sin) && same(first.cos, pa.cos) && same(second.sin, pb.sin) &&
                same(second.cos, pb.cos) && same(atanFirst, ta) && same(atanSecond, tb))
        << "AVX2, case " << k;
  }
}

// The kernels' exact output over a fixed set of arguments, folded into one
// number: any change of the arithmetic — a fused multiply-add contracted by a
// compiler flag, a reordered sum, a polynomial coefficient — changes it, and
// with it the charts' last bits. The value is that of the kernels as written;
// change it only together with a deliberate change of the kernels.
TEST(Trigonometry, TheKernelsGiveTheSameBitsEverywhere) {
  std::mt19937_64 rng(17);
  // From the generator's raw bits, which the standard fixes (its
  // distributions it does not).
  auto angle = [&rng] { return -1000.0 + 2000.0 * (static_cast<double>(rng() >> 11) * 0x1.0p-53); };
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto fold = [&hash](double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    hash = (hash ^ bits) * 0x100000001b3ull;
  };
  for (int k = 0; k < 100000; ++k) {
    const double x = angle(), y = angle();
    const SineCosine sc = SinCos(x);
    fold(sc.sin);
    fold(sc.cos);
    fold(Atan2(y, x));
  }
  EXPECT_EQ(hash, 15654586310866199621ull);
}

}  // namespace
}  // namespace tarkon
