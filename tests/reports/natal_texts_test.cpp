#include "reports/natal_texts.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "reports/fixture_library.h"
#include "support/chart_fixture.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// Every style a report calls the natal builders with.
constexpr OutputStyle kReportStyles[] = {OutputStyle::PlainCaps, OutputStyle::HtmlH3, OutputStyle::LatexSubsection,
                                         OutputStyle::LatexSubsubsection};

// The text holds exactly `requests`, in that order, each in `style`.
void ExpectEntries(const std::string& text, OutputStyle style, const std::vector<Request>& requests) {
  EXPECT_EQ(RequestedEntries(text), requests);
  EXPECT_EQ(text, NumberedEntries(requests, style));
}

// Relation codes towards a body from Sun .. Ketu (element 0, the house
// class, is not a relation and stays 0).
using Relations = std::array<int32_t, 10>;

struct LagnaMoonSunCase {
  const char* name;
  int sex;
  double lagna, moon, sun;  // sidereal longitudes
  Relations towardsMoon, towardsSun;
  std::vector<Request> expected;
};

// clang-format off
const LagnaMoonSunCase kLagnaMoonSunCases[] = {
    {"ThreeNakshatrasMan",
     1,
     125.0,  // Leo, Magha
     0.0,    // 0° Aries: the first pada
     359.99,  // just below 360°: the last pada
     // The Sun (1) and Saturn (1) aspect the Moon, Mars with a sign aspect too
     // (4); Mercury (2) and Jupiter (5) only share its sign; the nodes do not count.
     {0, 1, 0, 4, 2, 5, 0, 1, 1, 4},
     // The Moon (4), Mercury (1) and Venus (4); Saturn shares the sign (5).
     {0, 0, 4, 0, 1, 2, 4, 5, 1, 1},
     {{"la-s.txt", 0},  {"la-s.txt", 5},   {"zz-a.txt", 28},  {"zz-a.txt", 29},  {"zz-m.txt", 10},
      {"mo-s.txt", 0},  {"mo-s.txt", 1},   {"mo-h.txt", 9},   {"zz-a.txt", 1},   {"zz-a.txt", 3},
      {"zz-m.txt", 1},  {"mo-n.txt", 1},   {"mo-za.txt", 1},  {"mo-za.txt", 2},  {"mo-za.txt", 6},
      {"su-s.txt", 0},  {"su-s.txt", 12},  {"su-h.txt", 8},   {"zz-a.txt", 79},  {"zz-m.txt", 27},
      {"su-n.txt", 108}, {"su-za.txt", 157}, {"su-za.txt", 159}, {"su-za.txt", 161}}},
    {"MoonInLagnaNakshatraWoman",
     2,
     95.0,   // Cancer, Pushya
     100.0,  // the same nakshatra: only the Moon's own text of it
     190.0,  // Libra, Swati
     // Only the nodes aspect the Moon: no aspect text.
     {0, 0, 0, 0, 0, 0, 0, 0, 1, 4},
     // The Moon shares the Sun's sign (2); Saturn aspects it (k = 6).
     {0, 0, 2, 0, 0, 0, 0, 1, 0, 0},
     {{"la-s.txt", 0}, {"la-s.txt", 4}, {"zz-a.txt", 22}, {"zz-a.txt", 23}, {"zz-f.txt", 8},
      {"mo-s.txt", 0}, {"mo-s.txt", 4}, {"mo-h.txt", 1},  {"zz-a.txt", 24}, {"mo-n.txt", 31},
      {"su-s.txt", 0}, {"su-s.txt", 7}, {"su-h.txt", 4},  {"zz-a.txt", 43}, {"zz-f.txt", 15},
      {"su-n.txt", 58}, {"su-za.txt", 90}}},
    {"SunInMoonNakshatraNoSex",
     0,
     285.0,  // Capricorn, Shravana
     55.0,   // Taurus, Mrigashira
     58.0,   // the Moon's nakshatra: no nakshatra text for the Sun
     // Jupiter aspects the Moon: k = 4 in Su Ma Me Ju Ve Sa.
     {0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
     {0, 0, 2, 0, 0, 0, 0, 0, 0, 0},
     {{"la-s.txt", 0}, {"la-s.txt", 10}, {"zz-a.txt", 64}, {"zz-a.txt", 65},
      {"mo-s.txt", 0}, {"mo-s.txt", 2},  {"mo-h.txt", 5},  {"zz-a.txt", 13}, {"zz-a.txt", 15},
      {"mo-n.txt", 17}, {"mo-za.txt", 28},
      {"su-s.txt", 0}, {"su-s.txt", 2},  {"su-h.txt", 5},  {"su-n.txt", 18}}},
    {"SunInLagnaNakshatraMan",
     1,
     15.0,   // Aries, Bharani
     205.0,  // Libra, Vishakha
     20.0,   // the lagna's nakshatra: no nakshatra text for the Sun
     {},
     {},
     {{"la-s.txt", 0}, {"la-s.txt", 1}, {"zz-a.txt", 4},  {"zz-a.txt", 5},  {"zz-m.txt", 2},
      {"mo-s.txt", 0}, {"mo-s.txt", 7}, {"mo-h.txt", 7},  {"zz-a.txt", 46}, {"zz-a.txt", 48},
      {"zz-m.txt", 16}, {"mo-n.txt", 62},
      {"su-s.txt", 0}, {"su-s.txt", 1}, {"su-h.txt", 1},  {"su-n.txt", 7}}},
};
// clang-format on

TEST(LagnaMoonSunText, EntriesInOrderInEveryStyle) {
  const InterpretationLibrary library = NumberedFixture();
  for (const LagnaMoonSunCase& c : kLagnaMoonSunCases) {
    CTKDoc doc;
    doc.sex = c.sex;
    PlaceNatal(doc, kLa, c.lagna);
    PlaceNatal(doc, kMo, c.moon);
    PlaceNatal(doc, kSu, c.sun);
    doc.bodies[kMo].relations = c.towardsMoon;
    doc.bodies[kSu].relations = c.towardsSun;
    for (OutputStyle style : kReportStyles) {
      SCOPED_TRACE(std::string(c.name) + ", style " + std::to_string(static_cast<int>(style)));
      ExpectEntries(BuildLagnaMoonSunText(doc, style, library), style, c.expected);
    }
  }
}

// Mars, Mercury, Jupiter, Venus and Saturn with their aspects, then the nodes.
CTKDoc PlanetsChart() {
  CTKDoc doc;
  // The lagna stays in Aries: each body's house is its sign.
  PlaceNatal(doc, kMa, 285.0);
  PlaceNatal(doc, kMe, 85.0);
  PlaceNatal(doc, kJu, 245.0);
  PlaceNatal(doc, kVe, 359.9);
  PlaceNatal(doc, kSa, 186.8);
  PlaceNatal(doc, kRa, 110.0);  // exactly the start of pada 34
  PlaceNatal(doc, kKe, 290.0);
  // Towards Mars: the Sun (k 1), Mercury with a sign aspect (k 3), Saturn
  // (k 6); Jupiter and Venus only share the sign; Rahu's aspect is no text.
  doc.bodies[kMa].relations = {0, 1, 0, 0, 4, 2, 5, 1, 1, 1};
  // Towards Mercury only Rahu.
  doc.bodies[kMe].relations = {0, 0, 0, 0, 0, 0, 0, 0, 4, 0};
  // Towards Jupiter: the Moon (k 2) and Venus (k 5).
  doc.bodies[kJu].relations = {0, 0, 1, 0, 0, 0, 4, 0, 0, 0};
  // Towards Venus: Jupiter (k 5) and Saturn (k 6).
  doc.bodies[kVe].relations = {0, 0, 0, 0, 0, 1, 0, 1, 0, 0};
  // Towards Saturn: the Sun (k 1), Mars (k 3) and Venus (k 6); Mercury shares it.
  doc.bodies[kSa].relations = {0, 1, 0, 4, 2, 0, 1, 0, 0, 0};
  // The nodes' own relation codes are never read.
  doc.bodies[kRa].relations = {0, 1, 1, 1, 1, 1, 1, 1, 0, 1};
  doc.bodies[kKe].relations = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  return doc;
}

TEST(PlanetsText, EntriesInOrderInEveryStyle) {
  // clang-format off
  const std::vector<Request> expected = {
      {"ma-s.txt", 0},   {"ma-s.txt", 10},  {"ma-h.txt", 10},  {"ma-n.txt", 86},   {"ma-za.txt", 127},
      {"ma-za.txt", 129}, {"ma-za.txt", 132},
      {"me-s.txt", 0},   {"me-s.txt", 3},   {"me-h.txt", 3},   {"me-n.txt", 26},
      {"ju-s.txt", 0},   {"ju-s.txt", 9},   {"ju-h.txt", 9},   {"ju-n.txt", 74},   {"ju-za.txt", 110},
      {"ju-za.txt", 113},
      {"ve-s.txt", 0},   {"ve-s.txt", 12},  {"ve-h.txt", 12},  {"ve-n.txt", 108},  {"ve-za.txt", 161},
      {"ve-za.txt", 162},
      {"sa-s.txt", 0},   {"sa-s.txt", 7},   {"sa-h.txt", 7},   {"sa-n.txt", 57},   {"sa-za.txt", 85},
      {"sa-za.txt", 87}, {"sa-za.txt", 90},
      {"ra-h.txt", 0},   {"ra-s.txt", 4},   {"ra-h.txt", 4},   {"ra-n.txt", 34},
      {"ke-h.txt", 0},   {"ke-h.txt", 10},  {"ke-n.txt", 88},
  };
  // clang-format on
  const CTKDoc doc = PlanetsChart();
  for (OutputStyle style : kReportStyles) {
    SCOPED_TRACE(static_cast<int>(style));
    ExpectEntries(BuildPlanetsText(doc, style, NumberedFixture()), style, expected);
  }
}

// The lords' houses are set by hand and stay the same for both lagnas, so the
// entries show which lord each house takes.
CTKDoc HousesChart(int lagnaSign) {
  CTKDoc doc;
  doc.bodies[kLa].sign = lagnaSign;
  const int lordHouses[][2] = {{kMa, 9}, {kVe, 1}, {kMe, 11}, {kMo, 3}, {kSu, 4}, {kJu, 6}, {kSa, 0}};
  for (const auto& [body, house] : lordHouses) doc.bodies[body].house = house;
  // The nodes rule no sign here.
  doc.bodies[kRa].house = 7;
  doc.bodies[kKe].house = 2;
  return doc;
}

TEST(HousesText, EachHouseThenItsLordsPlace) {
  struct Case {
    int lagnaSign;
    int lordEntries[12];  // "ho-h.txt" entry of houses 1..12
  };
  // clang-format off
  const Case cases[] = {
      // Aries rising: Ma Ve Me Mo Su Me Ve Ma Ju Sa Sa Ju; Mars in the 10th
      // house gives the first entry 10.
      {0, {10, 14, 36, 40, 53, 72, 74, 94, 103, 109, 121, 139}},
      // Scorpio rising: Ma Ju Sa Sa Ju Ma Ve Me Mo Su Me Ve, the signs
      // wrapping past Pisces.
      {7, {10, 19, 25, 37, 55, 70, 74, 96, 100, 113, 132, 134}},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::vector<Request> expected;
    for (int n = 1; n <= 12; ++n) {
      expected.emplace_back("ho-g.txt", n);
      expected.emplace_back("ho-h.txt", c.lordEntries[n - 1]);
    }
    const CTKDoc doc = HousesChart(c.lagnaSign);
    for (OutputStyle style : kReportStyles) {
      SCOPED_TRACE("lagna sign " + std::to_string(c.lagnaSign) + ", style " + std::to_string(static_cast<int>(style)));
      ExpectEntries(BuildHousesText(doc, style, NumberedFixture()), style, expected);
    }
  }
}

TEST(UpagrahasText, SixHousesWithTheHeadingOnlyInTheTextWindow) {
  CTKDoc doc;
  doc.specialPoints[4].house = 6;    // Mandi: not an upagraha of this text
  doc.specialPoints[5].house = 0;    // Gulika
  doc.specialPoints[6].house = 2;    // Dhuma
  doc.specialPoints[7].house = 9;    // Vyatipata
  doc.specialPoints[8].house = 3;    // Parivesha
  doc.specialPoints[9].house = 8;    // Indrachapa
  doc.specialPoints[10].house = 11;  // Upaketu
  doc.specialPoints[11].house = 5;   // Kala: not one of them either
  const std::vector<Request> expected = {{"dh-h.txt", 3}, {"vp-h.txt", 10}, {"pv-h.txt", 4},
                                         {"ic-h.txt", 9}, {"uk-h.txt", 12}, {"gk-h.txt", 1}};
  for (OutputStyle style : kReportStyles) {
    SCOPED_TRACE(static_cast<int>(style));
    const std::string heading =
        style == OutputStyle::PlainCaps ? "ИНТЕРПРЕТАЦИИ ПОЛОЖЕНИЯ УПАГРАХ В ДОМАХ\r\n\r\n" : "";
    const std::string text = BuildUpagrahasText(doc, style, NumberedFixture());
    EXPECT_EQ(RequestedEntries(text), expected);
    EXPECT_EQ(text, heading + NumberedEntries(expected, style));
  }
}

// A missing file shows the reader's failure line at its place and the text
// goes on.
TEST(UpagrahasText, MissingFileLeavesItsLineAndTheRestFollows) {
  const FixtureLibrary fixture("upagraha-texts");
  for (const char* file : {"dh-h.txt", "vp-h.txt", "pv-h.txt", "ic-h.txt", "gk-h.txt"})
    std::filesystem::copy_file(std::filesystem::path(NumberedFixture().directory) / file, fixture.dir() / file);
  const CTKDoc doc;  // every upagraha in the first house
  const std::string text = BuildUpagrahasText(doc, OutputStyle::LatexSubsection, fixture.library());
  const OutputStyle s = OutputStyle::LatexSubsection;
  EXPECT_EQ(text, NumberedEntry("dh-h.txt", 1, s) + NumberedEntry("vp-h.txt", 1, s) + NumberedEntry("pv-h.txt", 1, s) +
                      NumberedEntry("ic-h.txt", 1, s) + "Can't open file INT/uk-h.txt, error = 2!!!\r\n" +
                      NumberedEntry("gk-h.txt", 1, s));
}

}  // namespace
}  // namespace tarkon
