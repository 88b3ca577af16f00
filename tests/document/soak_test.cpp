// A soak over many random valid charts: after every computation the record
// keeps its invariants — whatever the date (3000 BC .. 3000 AD), the place,
// the ayanamsa or the year length.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "document/chart_pipeline.h"

namespace tarkon {
namespace {

// Worker threads each draw random charts from a generator of their own, compute them with
// ComputeChart and hand the finished record to Violations, which returns the broken rules as text,
// or an empty string when all hold. The workers share just an atomic failure count and a vector
// with one string slot per thread. The main thread joins them and makes the single assertion,
// printing the recorded text if it fails.
constexpr int kCharts = 100000;
// Indexed by body number, with the sarvashtakavarga total in the lagna's slot. That 337 is the sum
// of the seven from Su to Sa (48+49+39+54+56+52+39); Rahu's 44 stays outside it.
constexpr int kBinduTotals[] = {337, 48, 49, 39, 54, 56, 52, 39, 44};  // SAV, then Su .. Ra

// The order of the draws is part of the test data: adding, removing or moving one pick changes
// every later value and chart from the same seed.
CTKDoc RandomChart(std::mt19937_64& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  CTKDoc doc;
  auto place = [&](PlaceRecord& p) {
    p.latDeg = static_cast<uint8_t>(pick(0, 89));
    p.latMin = static_cast<uint8_t>(pick(0, 59));
    p.lonDeg = static_cast<uint8_t>(pick(0, 179));
    p.lonMin = static_cast<uint8_t>(pick(0, 59));
    p.west = static_cast<uint8_t>(pick(0, 1));
    p.south = static_cast<uint8_t>(pick(0, 1));
    // Quarter hours from -12 to +14, all exact in a float.
    p.zone = static_cast<float>(pick(-48, 56) * 0.25);
    p.region = pick(0, 9);
  };
  auto moment = [&](MomentRecord& m) {
    m.bc = pick(0, 1);
    m.year = pick(1, 3000);
    m.month = pick(1, 12);
    // Stopping at 28 gives a day that every month has, so no draw needs rejecting.
    m.day = pick(1, 28);
    m.hour = pick(0, 23);
    m.minute = pick(0, 59);
    m.second = pick(0, 59);
    m.dst = pick(0, 1);
    m.lmt = pick(0, 4) == 0 ? 1 : 0;
  };
  place(doc.natalPlace);
  place(doc.transitPlace);
  moment(doc.natalMoment);
  moment(doc.transitMoment);
  doc.ayanamsaKind = pick(0, 10);
  doc.yearKind = pick(0, 2);
  return doc;
}

// 360.0 itself must fail: divided by 30 it would give sign 12, beyond 0..11.
bool InCircle(double x) { return std::isfinite(x) && x >= 0.0 && x < 360.0; }

// Every broken invariant of a computed chart, as text.
std::string Violations(const CTKDoc& doc) {
  std::ostringstream out;
  // Appends and goes on, so one chart reports everything that is broken in it.
  auto fail = [&](const std::string& what) { out << what << "; "; };
  for (int b = kLa; b <= kGk; ++b) {
    const CPlanet& p = doc.bodies[b];
    const std::string body = BodyAbbreviation(b);
    if (!InCircle(p.sidereal) || !InCircle(p.tropical)) fail(body + " longitude out of [0, 360)");
    for (double v : {p.latitude, p.distance, p.speed, p.rightAscension, p.declination, p.seconds, p.navamsaLongitude}) {
      if (!std::isfinite(v)) fail(body + " not finite");
    }
    const int sign = static_cast<int>(p.sidereal / 30.0);
    if (p.sign != sign) fail(body + " sign");
    // Houses count from 0 at the lagna's sign. The 24 keeps the dividend positive: sign 1 with the
    // lagna in 10 gives 15 % 12 = 3.
    if (p.house != (sign - doc.bodies[kLa].sign + 24) % 12) fail(body + " house");
    // 0.075 is 27/360, so 100° gives 7.5 and nakshatra 7, counted from 0.
    if (p.nakshatra != static_cast<int>(p.sidereal * 0.075)) fail(body + " nakshatra");
    if (p.pada < 0 || p.pada > 3) fail(body + " pada");
    for (int pl = 0; pl < kPlacementCount; ++pl) {
      const VargaPlacement& v = p.placements[pl];
      if (!InCircle(v.longitude)) fail(body + " placement longitude");
      // The hora's sign follows its own rule, not its longitude.
      if (pl != 2 && v.sign != static_cast<int>(v.longitude / 30.0)) fail(body + " placement sign");
      const int lagnaSign = doc.bodies[kLa].placements[pl].sign;
      if (v.house != (v.sign - lagnaSign + 24) % 12) fail(body + " placement house");
      if (pl == 0 && v.part != static_cast<int>(v.longitude * 3.0 / 40.0)) fail(body + " transit nakshatra");
    }
  }
  for (int pl = 0; pl < kPlacementCount; ++pl) {
    if (doc.bodies[kLa].placements[pl].house != 0) fail("lagna not in house 1");
    int occupants = 0;
    for (const CHome& h : doc.houses) occupants += h.stats[pl].occupants;
    if (occupants != 10) fail("occupants do not add up to 10");
    for (int b = kLa; b <= kRa; ++b) {
      int sum = 0;
      for (int s = 0; s < 12; ++s) sum += doc.bodies[b].placements[pl].bindus[s];
      if (sum != kBinduTotals[b]) fail(std::string(BodyAbbreviation(b)) + " bindus total");
    }
  }
  for (int pl : {0, 1}) {
    const double ra = doc.bodies[kRa].placements[pl].longitude, ke = doc.bodies[kKe].placements[pl].longitude;
    // Adding 720 keeps fmod's argument positive: Rahu at 350 and Ketu at 170 give 540, which wraps
    // to 180 and leaves 0.
    double d = std::fabs(std::fmod(ke - ra + 720.0, 360.0) - 180.0);
    if (d > 1e-9) fail("Ketu not opposite Rahu");
  }
  for (const SpecialPoint& sp : doc.specialPoints) {
    if (!InCircle(sp.longitude) || !std::isfinite(sp.seconds)) fail("special point out of [0, 360)");
  }
  for (int b = kSu; b <= kSa; ++b) {
    if (!std::isfinite(doc.bodies[b].strength.total)) fail("strength not finite");
  }
  for (int h : {0, 3, 6, 9}) {
    if (!InCircle(doc.houses[h].cusp)) fail("cusp out of [0, 360)");
  }
  return out.str();
}

TEST(Soak, InvariantsHoldForManyRandomCharts) {
  // hardware_concurrency may return 0 when the count is unknown; the floor of 2 also keeps the
  // stride of the chart loop above zero.
  const int threads = std::max(2u, std::thread::hardware_concurrency());
  std::atomic<int> failures{0};
  std::vector<std::string> firstFailure(threads);
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) {
    pool.emplace_back([&, t] {
      // Seeds go by thread number, so a machine with another thread count tests a different set of
      // charts.
      std::mt19937_64 rng(0x50a4ull + static_cast<uint64_t>(t));
      AstroContext ctx;
      // Striding by the thread count shares out the total exactly: 8 threads take 12500 charts
      // each.
      for (int k = t; k < kCharts; k += threads) {
        CTKDoc doc = RandomChart(rng);
        ComputeChart(doc, ctx);
        const std::string broken = Violations(doc);
        // The short circuit means that fetch_add counts failing charts only. It returns the value
        // before the addition, so just the thread that sees 0 writes its text; which chart that is
        // depends on scheduling.
        if (!broken.empty() && failures.fetch_add(1) < 1) {
          firstFailure[t] = broken + " (chart of " + std::to_string(doc.natalMoment.day) + "." +
                            std::to_string(doc.natalMoment.month) + "." + std::to_string(doc.natalMoment.year) +
                            (doc.natalMoment.bc ? " BC" : "") + ")";
        }
      }
    });
  }
  // Joining must come before the strings are read, since they are plain unsynchronised objects,
  // and before the locals captured by reference go out of scope.
  for (auto& t : pool) t.join();
  std::string first;
  for (const auto& f : firstFailure) first += f;
  EXPECT_EQ(failures.load(), 0) << first;
}

}  // namespace
}  // namespace tarkon
