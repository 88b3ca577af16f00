// Two moments computed together give, in each lane, the place each moment
// gives computed alone: every field of every body, to the last bit.
#include "astro/two_moments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "astro/bodies.h"

namespace tarkon {
namespace {

// Pairs the function for a single moment with the one that fills two positions in one call. The
// Sun is not in the table, because the test runs it by itself ahead of the loop over these bodies.
struct BodyCase {
  const char* name;
  BodyFunction alone;
  BodyTwoMomentsFunction together;
};

// clang-format off
const BodyCase kBodies[] = {
    {"Moon", ComputeMoon, ComputeMoonAtTwoMoments},       {"Mercury", ComputeMercury, ComputeMercuryAtTwoMoments},
    {"Venus", ComputeVenus, ComputeVenusAtTwoMoments},    {"Mars", ComputeMars, ComputeMarsAtTwoMoments},
    {"Jupiter", ComputeJupiter, ComputeJupiterAtTwoMoments}, {"Saturn", ComputeSaturn, ComputeSaturnAtTwoMoments},
    {"Uranus", ComputeUranus, ComputeUranusAtTwoMoments}, {"Neptune", ComputeNeptune, ComputeNeptuneAtTwoMoments},
    {"Pluto", ComputePluto, ComputePlutoAtTwoMoments},    {"Rahu", ComputeRahu, ComputeRahuAtTwoMoments},
    {"Ketu", ComputeKetu, ComputeKetuAtTwoMoments},
};
// clang-format on

// Every field, bit for bit (a NaN equal to itself).
void ExpectSameBits(const BodyPosition& together, const BodyPosition& alone, const char* name, double T) {
  // The position of a row here is the field number in a failure message: 0 is tropical, 10 is
  // input.radius. The fields are listed by hand, so a new member of BodyPosition is compared only
  // once it has a row here.
  const double fields[][2] = {{together.tropical, alone.tropical},
                              {together.sidereal, alone.sidereal},
                              {together.tropicalCopy, alone.tropicalCopy},
                              {together.latitude, alone.latitude},
                              {together.distance, alone.distance},
                              {together.rightAscension, alone.rightAscension},
                              {together.declination, alone.declination},
                              {together.helioLongitude, alone.helioLongitude},
                              {together.helioLatitude, alone.helioLatitude},
                              {together.helioRadius, alone.helioRadius},
                              {together.input.radius, alone.input.radius},
                              {together.input.latitude, alone.input.latitude},
                              {together.input.longitude, alone.input.longitude}};
  for (std::size_t k = 0; k < std::size(fields); ++k) {
    // Comparing bytes also tells 0.0 from -0.0, which == would accept as equal.
    EXPECT_EQ(std::memcmp(&fields[k][0], &fields[k][1], sizeof(double)), 0)
        << name << " field " << k << " at T " << T << ": " << fields[k][0] << " against " << fields[k][1];
  }
}

TEST(TwoMoments, EachLaneIsTheMomentComputedAlone) {
  std::mt19937_64 rng(23);
  std::uniform_real_distribution<double> century(-80.0, 80.0);
  for (int k = 0; k < 300; ++k) {
    // The natal moment and the hour before it, and two moments far apart.
    const double first = century(rng);
    // One hour is 1 / (36525 * 24) = 1.14077e-06 of a Julian century. Even rounds take this close
    // pair; odd rounds draw the second moment independently.
    const double second = k % 2 == 0 ? first - 1.1407711613050422e-06 : century(rng);
    // The ayanamsa differs between the lanes even for moments an hour apart, by about 1.6e-8, so a
    // lane that used its neighbour's value would not match bit for bit.
    const Ayanamsa a{23.85 + first * 1.4e-2}, b{23.85 + second * 1.4e-2};
    // One TwoMoments serves the Sun and then each body in table order, so a body that spoiled the
    // shared state would show up in those after it.
    TwoMoments two = BeginTwoMoments(first, second, a, b);
    BodyPosition sun1, sun2;
    ComputeSunAtTwoMoments(two, sun1, sun2);
    AstroContext ctx;
    BodyPosition alone;
    ComputeSun(ctx, alone, first, a);
    ExpectSameBits(sun1, alone, "Sun", first);
    for (const BodyCase& body : kBodies) {
      BodyPosition p1, p2, q1, q2;
      body.together(two, p1, p2);
      // Each single computation gets a fresh context, so nothing can carry over from another body
      // or from the other moment.
      AstroContext c1, c2;
      body.alone(c1, q1, first, a);
      body.alone(c2, q2, second, b);
      ExpectSameBits(p1, q1, body.name, first);
      ExpectSameBits(p2, q2, body.name, second);
    }
    // sun2 was filled together with sun1 before the loop, so this also shows that the bodies left
    // it alone. The old content of alone has already been compared and may be overwritten.
    AstroContext c2;
    ComputeSun(c2, alone, second, b);
    ExpectSameBits(sun2, alone, "Sun", second);
  }
}

}  // namespace
}  // namespace tarkon
