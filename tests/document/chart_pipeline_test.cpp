/*
 * Computes charts and judges the filled record in two ways: against reference records read from
 * JSON, and against other runs of the same engine. In both, a CTKDoc holds the entered data,
 * ComputeChart writes its results into that same record, and the checks then read them field by
 * field. Against the reference, astronomical quantities get small tolerances and whole numbers
 * must be equal. Between two runs on the same input the tests ask for exact equality, floating
 * point included. ComputeTransit runs on a record that ComputeChart has already filled, with the
 * same AstroContext passed to both.
 */
#include "document/chart_pipeline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "astro/ayanamsa.h"
#include "astro/calendar.h"
#include "chart/chart_json.h"
#include "support/reference_charts.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

using nlohmann::json;

// A strength component by its name in the JSON form.
double StrengthField(const StrengthComponents& s, const std::string& key) {
  // clang-format off
  const std::pair<const char*, double> fields[] = {
      {"uchcha", s.uchcha}, {"saptavargaja", s.saptavargaja}, {"ojaYugma", s.ojaYugma}, {"kendradi", s.kendradi},
      {"drekkana", s.drekkana}, {"sthana", s.sthana}, {"dig", s.dig}, {"nathonnatha", s.nathonnatha},
      {"paksha", s.paksha}, {"tribhaga", s.tribhaga}, {"abda", s.abda}, {"masa", s.masa}, {"vara", s.vara},
      {"hora", s.hora}, {"ayana", s.ayana}, {"yuddha", s.yuddha}, {"kala", s.kala}, {"cheshta", s.cheshta},
      {"naisargika", s.naisargika}, {"drik", s.drik}, {"total", s.total}};
  // clang-format on
  for (const auto& [name, value] : fields) {
    if (key == name) return value;
  }
  // A key without a field fails the test by itself, because the 0 returned below could equal the
  // expected value and hide the mismatch. The failure is not fatal, so the remaining components
  // are still compared.
  ADD_FAILURE() << "no strength component " << key;
  return 0;
}

// 1e-7 of a degree is 0.00036 of an arc second.
constexpr double kAngle = 1e-7;  // degrees
// 1e-9 of a day is 86.4 microseconds.
constexpr double kTime = 1e-9;   // days

void ExpectAngle(double actual, const json& expected, const std::string& what) {
  // Both angles are taken to lie within one turn, so a raw difference above 180 means the short
  // way round crosses 0°. For 359.99999999 and 0.00000001 the raw difference is 359.99999998,
  // which becomes 0.00000002 and passes. A NaN fails, as no comparison with it is true.
  double d = std::fabs(actual - expected.get<double>());
  if (d > 180) d = 360 - d;
  EXPECT_LT(d, kAngle) << what << ": " << actual << " vs " << expected;
}

void ExpectMoment(const MomentRecord& m, const json& ref, const std::string& what) {
  EXPECT_EQ(m.weekday, ref["weekday"]) << what;
  EXPECT_NEAR(m.zoneHours, ref["zoneHours"].get<double>(), 1e-12) << what;
  EXPECT_NEAR(m.mjd, ref["mjd"].get<double>(), kTime) << what;
}

// The reference holds the events as an array, so the positions matter: sunrise, sunset, the
// sunrise of the Vedic day, then the Sun's longitude at that sunrise. The first three are times,
// and the last is an angle that needs the comparison across 0°.
void ExpectSunEvents(const SunEvents& e, const json& ref, const std::string& what) {
  EXPECT_NEAR(e.sunrise, ref[0].get<double>(), kTime) << what;
  EXPECT_NEAR(e.sunset, ref[1].get<double>(), kTime) << what;
  EXPECT_NEAR(e.vedicDaySunrise, ref[2].get<double>(), kTime) << what;
  ExpectAngle(e.sunLongitudeAtVedicSunrise, ref[3], what + " Sun at sunrise");
}

// Every field the pipeline derives for the astronomical bodies, the houses
// and the chart agrees with the independently computed reference records.
TEST(ComputeChart, MatchesReferenceCharts) {
  const json charts = LoadReferenceCharts();
  // Without this check an empty or shortened reference file would let the loop below pass with
  // little or nothing compared.
  ASSERT_EQ(charts.size(), 3u);
  for (const json& ref : charts) {
    const std::string chart = ref["_options"];
    SCOPED_TRACE(chart);
    // A new record for each chart, so no result of the previous chart can stand in for one that
    // was not computed.
    CTKDoc doc = ReferenceEnteredChart(ref);
    ComputeChart(doc);

    ExpectMoment(doc.natalMoment, ref["natalMoment"], "natal moment");
    ExpectMoment(doc.transitMoment, ref["transitMoment"], "transit moment");
    ExpectAngle(doc.ayanamsaValue, ref["ayanamsaValue"], "ayanamsa");
    EXPECT_EQ(doc.yearLength, ref["yearLength"].get<double>());
    ExpectSunEvents(doc.natalSunEvents, ref["natalSunEvents"], "natal sun events");
    ExpectSunEvents(doc.transitSunEvents, ref["transitSunEvents"], "transit sun events");
    EXPECT_EQ(doc.natalDayBirth, ref["natalDayBirth"]);
    EXPECT_EQ(doc.transitDayBirth, ref["transitDayBirth"]);
    for (int r = 0; r < 8; ++r) EXPECT_EQ(doc.charaKarakas[r], ref["charaKarakas"][r]) << "karaka " << r;

    for (int b = 0; b <= kLastPlacedBody; ++b) {
      const json& rb = ref["bodies"][b];
      const CPlanet& p = doc.bodies[b];
      const std::string body = std::string("body ") + BodyAbbreviation(b);
      ExpectAngle(p.tropical, rb["tropical"], body + " tropical");
      ExpectAngle(p.sidereal, rb["sidereal"], body + " sidereal");
      ExpectAngle(p.navamsaLongitude, rb["navamsaLongitude"], body + " navamsa");
      EXPECT_NEAR(p.latitude, rb["latitude"].get<double>(), kAngle) << body;
      // The tolerance is relative, one part in 10^9, because distances differ widely in size
      // between bodies. A reference distance of 0 therefore demands exactly 0.
      EXPECT_NEAR(p.distance, rb["distance"].get<double>(), 1e-9 * rb["distance"].get<double>()) << body;
      EXPECT_NEAR(p.speed, rb["speed"].get<double>(), 1e-5) << body << " speed";
      // A null in the reference means there is no value to compare, and converting it to a number
      // would throw. The key itself must still be present, since operator[] on a const json does
      // not allow a missing one. The same holds for the other null checks below.
      if (!rb["rightAscension"].is_null()) {  // the computed points have none
        ExpectAngle(p.rightAscension, rb["rightAscension"], body + " right ascension");
        EXPECT_NEAR(p.declination, rb["declination"].get<double>(), kAngle) << body;
      }
      EXPECT_NEAR(p.seconds, rb["seconds"].get<double>(), 1e-3) << body << " seconds";
      EXPECT_EQ(p.sign, rb["sign"]) << body;
      EXPECT_EQ(p.house, rb["house"]) << body;
      EXPECT_EQ(p.degree, rb["degree"]) << body;
      EXPECT_EQ(p.minute, rb["minute"]) << body;
      EXPECT_EQ(p.navamsaSign, rb["navamsaSign"]) << body;
      EXPECT_EQ(p.navamsaHouse, rb["navamsaHouse"]) << body;
      EXPECT_EQ(p.nakshatra, rb["nakshatra"]) << body;
      EXPECT_EQ(p.pada, rb["pada"]) << body;
      EXPECT_EQ(p.karakaRank, rb["karakaRank"]) << body;
      EXPECT_EQ(p.retrograde, rb["retrograde"]) << body;
      if (!rb["combust"].is_null()) {
        EXPECT_EQ(p.combust, rb["combust"]) << body;
      }
      if (!rb["relations"].is_null()) {
        for (int j = 0; j < 10; ++j) EXPECT_EQ(p.relations[j], rb["relations"][j]) << body << " relation " << j;
      }
      if (!rb["strength"].is_null()) {
        // The keys of the reference decide which components are compared, and StrengthField finds
        // the matching member by name.
        for (const auto& [key, value] : rb["strength"].items()) {
          EXPECT_NEAR(StrengthField(p.strength, key), value.get<double>(), 1e-7) << body << " " << key;
        }
        // Entries 1 to 7 are compared here; entry 0 is outside the comparison.
        for (int i = 1; i < 8; ++i) {
          EXPECT_EQ(p.temporaryRelations[i], rb["temporaryRelations"][i]) << body << " temporary " << i;
          EXPECT_EQ(p.combinedRelations[i], rb["combinedRelations"][i]) << body << " combined " << i;
        }
      }
      // For this body the two heliocentric fields carry the MC instead: its tropical longitude in
      // helioLongitude and its sidereal longitude in helioLatitude. Both are longitudes despite
      // the second name, so both are compared as angles.
      if (b == kLa) {
        ExpectAngle(p.helioLongitude, rb["mcTropical"], "MC tropical");
        ExpectAngle(p.helioLatitude, rb["mcSidereal"], "MC sidereal");
      }
      for (int pl = 0; pl < kPlacementCount; ++pl) {
        const json& rp = rb["placements"][pl];
        const VargaPlacement& v = p.placements[pl];
        const std::string where = body + " placement " + std::to_string(pl);
        ExpectAngle(v.longitude, rp["longitude"], where);
        EXPECT_EQ(v.sign, rp["sign"]) << where;
        EXPECT_EQ(v.house, rp["house"]) << where;
        EXPECT_EQ(v.part, rp["part"]) << where;
        // Rahu and Ketu share a house at one longitude in the even-multiple
        // charts; the reference orders them by last-digit rounding there, the
        // rule by body order (Rahu first).
        const auto& other = doc.bodies[b == kRa ? kKe : kRa].placements[pl];
        // For a body other than the two nodes, other is simply Rahu's placement and has no effect,
        // since the first condition already makes nodeTie false.
        const bool nodeTie =
            (b == kRa || b == kKe) && other.house == v.house && std::fabs(other.longitude - v.longitude) < 1e-9;
        // The tie is checked once, from Rahu's side; Ketu's turn would only repeat it with the
        // operands swapped.
        if (nodeTie && b == kRa) {
          EXPECT_LT(v.order, other.order) << where;
        }
        if (!rp["order"].is_null() && !nodeTie) {
          EXPECT_EQ(v.order, rp["order"]) << where;
        }
        if (!rp["relations"].is_null()) {
          for (int j = 0; j < 10; ++j) EXPECT_EQ(v.relations[j], rp["relations"][j]) << where << " relation " << j;
        }
        if (!rp["vargaPoints"].is_null()) {
          EXPECT_EQ(v.vargaPoints, rp["vargaPoints"].get<double>()) << where;
          EXPECT_EQ(v.lordRelation, rp["lordRelation"]) << where;
        }
        if (!rp["bindus"].is_null()) {
          for (int s = 0; s < 12; ++s) {
            EXPECT_EQ(v.bindus[s], rp["bindus"][s]) << where << " bindus " << s;
            EXPECT_EQ(v.reducedBindus[s], rp["reducedBindus"][s]) << where << " reduced bindus " << s;
          }
        }
      }
    }
    for (int r = 0; r < kSpecialPointCount; ++r) {
      const json& rs = ref["specialPoints"][r];
      const SpecialPoint& sp = doc.specialPoints[r];
      const std::string where = "special point " + std::to_string(r);
      ExpectAngle(sp.longitude, rs["longitude"], where);
      EXPECT_NEAR(sp.seconds, rs["seconds"].get<double>(), 1e-3) << where;
      EXPECT_EQ(sp.sign, rs["sign"]) << where;
      EXPECT_EQ(sp.house, rs["house"]) << where;
      EXPECT_EQ(sp.degrees, rs["degrees"]) << where;
      EXPECT_EQ(sp.minutes, rs["minutes"]) << where;
      EXPECT_EQ(sp.houseFromMoon, rs["houseFromMoon"]) << where;
      EXPECT_EQ(sp.houseFromSun, rs["houseFromSun"]) << where;
      EXPECT_EQ(sp.navamsaSign, rs["navamsaSign"]) << where;
      EXPECT_EQ(sp.navamsaHouse, rs["navamsaHouse"]) << where;
      EXPECT_EQ(sp.nakshatra, rs["nakshatra"]) << where;
      EXPECT_EQ(sp.pada, rs["pada"]) << where;
    }
    const json& yogas = ref["yogaResults"];
    EXPECT_EQ(doc.yogaResults.count, yogas["count"]);
    // Fatal, because the loop below indexes both lists by the same k and a shorter reference list
    // would be read past its end. The separate count field is checked just above.
    ASSERT_EQ(doc.yogaResults.records.size(), yogas["records"].size());
    for (size_t k = 0; k < doc.yogaResults.records.size(); ++k) {
      const YogaRecord& y = doc.yogaResults.records[k];
      EXPECT_EQ(y.number, yogas["records"][k]["number"]) << "yoga " << k;
      // The record keeps the formula in CP1251 and the JSON is UTF-8, so without the conversion
      // text with Cyrillic letters would never match.
      EXPECT_EQ(Cp1251ToUtf8(y.formula), yogas["records"][k]["formula"]) << "yoga " << k;
      for (int j = 0; j < 10; ++j) EXPECT_EQ(y.involved[j], yogas["records"][k]["involved"][j]) << "yoga " << k;
      // The reference is narrowed to float before the comparison. A decimal such as 0.1 has
      // different nearest values in float and double, so comparing the float with the double would
      // fail for equal entries.
      EXPECT_EQ(y.rarity, yogas["records"][k]["rarity"].get<float>()) << "yoga " << k;
    }

    for (int h = 0; h < kHouseCount; ++h) {
      const json& rh = ref["houses"][h];
      // Houses are indexed from 0 but named from 1 in the messages, so index 0 is reported as
      // house 1.
      const std::string house = "house " + std::to_string(h + 1);
      ExpectAngle(doc.houses[h].cusp, rh["cusp"], house + " cusp");
      EXPECT_EQ(doc.houses[h].lord, rh["lord"]) << house;
      for (int pl = 0; pl < kPlacementCount; ++pl) {
        const json& rs = rh["stats"][pl];
        const HouseVargaStats& s = doc.houses[h].stats[pl];
        const std::string where = house + " placement " + std::to_string(pl);
        EXPECT_EQ(s.occupants, rs["occupants"]) << where;
        EXPECT_EQ(s.planets, rs["planets"]) << where;
        EXPECT_EQ(s.grahas, rs["grahas"]) << where;
        EXPECT_EQ(s.malefics, rs["malefics"]) << where;
        EXPECT_EQ(s.benefics, rs["benefics"]) << where;
        EXPECT_EQ(s.arudha, rs["arudha"]) << where;
      }
    }
  }
}

// Combustion is judged in the natal sky: a transit at another moment (a
// partner's chart, a solar return) leaves the flags as they are.
TEST(ComputeChart, CombustionFollowsTheNatalPositions) {
  const json charts = LoadReferenceCharts();
  CTKDoc withTransit = ReferenceEnteredChart(charts[1]);  // a transit at another moment and place
  // Copied before anything is computed, so the two records differ only in the transit set below.
  CTKDoc natalOnly = withTransit;
  natalOnly.transitMoment = natalOnly.natalMoment;
  natalOnly.transitPlace = natalOnly.natalPlace;
  ComputeChart(withTransit);
  ComputeChart(natalOnly);
  for (int b = kMo; b <= kSa; ++b) {
    EXPECT_EQ(withTransit.bodies[b].combust, natalOnly.bodies[b].combust) << BodyAbbreviation(b);
    // The expected flag is worked out anew from the natal longitudes, the short way round. With a
    // body at 358° and the Sun at 4°, the raw difference 354 becomes 6, and the body is combust
    // only if its orb is more than 6. A distance equal to the orb is not combust.
    double d = std::fabs(withTransit.bodies[b].sidereal - withTransit.bodies[kSu].sidereal);
    if (d > 180) d = 360 - d;
    EXPECT_EQ(withTransit.bodies[b].combust, kBodyInfo[b].combustionOrb > d ? 1 : 0) << BodyAbbreviation(b);
  }
}

// The transit refresh gives placement 0 as a full computation with that
// transit would, restores the engine's ayanamsa and leaves the natal
// position blocks alone.
TEST(ComputeTransit, RefreshesOnlyTheTransit) {
  const json charts = LoadReferenceCharts();
  CTKDoc full = ReferenceEnteredChart(charts[1]);
  ComputeChart(full);

  CTKDoc refreshed = ReferenceEnteredChart(charts[1]);
  // The transit starts out equal to the natal moment and place, so placement 0 first holds other
  // input than in the full computation and has to be recomputed to match it.
  refreshed.transitMoment = refreshed.natalMoment;
  refreshed.transitPlace = refreshed.natalPlace;
  AstroContext ctx;
  ComputeChart(refreshed, ctx);
  // A snapshot of the record before the refresh, against which the natal fields are compared
  // below.
  const CTKDoc before = refreshed;
  refreshed.transitMoment = full.transitMoment;
  refreshed.transitPlace = full.transitPlace;
  ComputeTransit(refreshed, ctx);

  EXPECT_EQ(refreshed.transitDayBirth, full.transitDayBirth);
  EXPECT_EQ(refreshed.transitSunEvents.sunrise, full.transitSunEvents.sunrise);
  for (int b = 0; b <= kLastPlacedBody; ++b) {
    const auto& got = refreshed.bodies[b].placements[0];
    const auto& want = full.bodies[b].placements[0];
    // Exact equality rather than a tolerance: the same engine is given the same transit, so the
    // shorter path must arrive at the same numbers.
    EXPECT_EQ(got.longitude, want.longitude) << BodyAbbreviation(b);
    EXPECT_EQ(got.sign, want.sign);
    EXPECT_EQ(got.house, want.house);
    EXPECT_EQ(got.part, want.part);
    EXPECT_EQ(got.relations, want.relations);
    // The natal positions are those of the natal computation.
    EXPECT_EQ(refreshed.bodies[b].tropical, before.bodies[b].tropical) << BodyAbbreviation(b);
    // Placement 1 is checked as well as the tropical position, so a refresh that wrote beyond
    // placement 0 into the next one would show here.
    EXPECT_EQ(refreshed.bodies[b].placements[1].longitude, before.bodies[b].placements[1].longitude);
  }
  // The house counts for placement 0 depend on where the transiting bodies fall, so they too must
  // follow the new transit.
  for (int h = 0; h < kHouseCount; ++h) {
    EXPECT_EQ(refreshed.houses[h].stats[0].occupants, full.houses[h].stats[0].occupants);
    EXPECT_EQ(refreshed.houses[h].stats[0].arudha, full.houses[h].stats[0].arudha);
  }
}

// The daily motion is taken across 0° Aries: the Moon just past 0° has its
// usual forward motion, not a motion of −8600° a day.
TEST(ComputeChart, MotionAcrossZeroAries) {
  CTKDoc doc;
  doc.natalPlace.latDeg = 55;
  doc.natalPlace.lonDeg = 37;
  doc.natalPlace.zone = 3;
  doc.ayanamsaKind = 1;
  doc.yearKind = 1;
  doc.natalMoment = {2024, 1, 1, 0, 0, 0};
  // Find, in ten-minute steps, the first moment of January 2024 with the
  // sidereal Moon in [0°, 0.3°).
  bool found = false;
  // 6 * 24 * 31 = 4464 steps cover the month, longer than the Moon's circuit of about 27.3 days,
  // so it must pass 0° in that time. It moves roughly 0.1° in ten minutes and cannot step over a
  // window of 0.3°. The loop stops at the first hit, leaving doc at that moment for the checks
  // below.
  for (int step = 0; step < 6 * 24 * 31 && !found; ++step) {
    // A day has 144 steps and an hour 6. Step 1000 gives day 1 + 6 = 7, the remainder 136 gives
    // hour 22, and 1000 % 6 = 4 gives minute 40.
    doc.natalMoment.day = 1 + step / 144;
    doc.natalMoment.hour = (step % 144) / 6;
    doc.natalMoment.minute = (step % 6) * 10;
    doc.transitMoment = doc.natalMoment;
    doc.transitPlace = doc.natalPlace;
    ComputeChart(doc);
    found = doc.bodies[kMo].sidereal < 0.3;
  }
  ASSERT_TRUE(found);
  // The Moon's daily motion stays between about 11.8° and 15.4°, so these bounds admit any usual
  // value and reject one with a whole turn added or lost.
  EXPECT_GT(doc.bodies[kMo].speed, 11.0);
  EXPECT_LT(doc.bodies[kMo].speed, 16.0);
  EXPECT_EQ(doc.bodies[kMo].retrograde, 0);
}

// Two threads computing different charts at once give bit for bit what one
// thread gives: the engine keeps no state outside its context.
TEST(ComputeChart, ThreadsGiveIdenticalResults) {
  const json charts = LoadReferenceCharts();
  std::vector<std::string> serial;
  for (const json& ref : charts) {
    CTKDoc doc = ReferenceEnteredChart(ref);
    ComputeChart(doc);
    serial.push_back(ChartToJson(doc));
  }
  // Sized before the threads start, so each thread writes to its own element and the vector is not
  // resized meanwhile; no lock is needed.
  std::vector<std::string> parallel(charts.size());
  std::vector<std::thread> threads;
  for (size_t k = 0; k < charts.size(); ++k) {
    // k is captured by value because the loop goes on changing it. The references to charts and
    // parallel stay valid, as both outlive the join below.
    threads.emplace_back([&, k] {
      // The repeats keep the threads running side by side for longer, giving shared state more
      // chance to show.
      for (int repeat = 0; repeat < 20; ++repeat) {
        CTKDoc doc = ReferenceEnteredChart(charts[k]);
        ComputeChart(doc);
        std::string out = ChartToJson(doc);
        // The first run sets the text for the later ones to match. After a mismatch the marker
        // stays in place, since no chart's JSON equals it, and the final comparison with the
        // serial result fails.
        if (repeat == 0)
          parallel[k] = out;
        else if (out != parallel[k])
          parallel[k] = "differs between runs";
      }
    });
  }
  // All threads must end before their results are read, and destroying a thread that is still
  // joinable would terminate the program.
  for (auto& t : threads) t.join();
  for (size_t k = 0; k < charts.size(); ++k) EXPECT_EQ(parallel[k], serial[k]) << "chart " << k;
}

}  // namespace
}  // namespace tarkon
