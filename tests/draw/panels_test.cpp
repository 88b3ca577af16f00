// The information panels, drawn on a recording canvas: small hand-built
// charts holding only the fields each panel reads, and one computed chart.
#include "draw/panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "astro/calendar.h"
#include "draw/palette.h"
#include "support/recording_canvas.h"
#include "support/reference_charts.h"
#include "support/south_indian_square.h"

namespace tarkon {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingCanvas;

struct ExpectedText {
  Point at;
  std::string text;
};

// Each text drawn at its point, in black on light yellow unless told.
void ExpectTextsAt(const RecordingCanvas& canvas, const std::vector<ExpectedText>& expected, Rgb colour = kBlack,
                   Rgb background = kLightYellow) {
  for (const ExpectedText& e : expected) {
    const DrawCall* call = canvas.FindText(e.text);
    ASSERT_NE(call, nullptr) << e.text;
    EXPECT_EQ(call->op, DrawOp::TextAt) << e.text;
    EXPECT_EQ(call->points[0], e.at) << e.text;
    EXPECT_EQ(call->textColour, colour) << e.text;
    EXPECT_EQ(call->textBackground, background) << e.text;
  }
}

// The texts drawn at a height, left to right as drawn.
std::vector<std::string> RowAt(const RecordingCanvas& canvas, double y) {
  std::vector<std::string> out;
  for (const DrawCall* c : canvas.Texts())
    if (c->op == DrawOp::TextAt && c->points[0].y == y) out.push_back(c->text);
  return out;
}

void Place(CPlanet& body, int sign, int degree, int minute, double seconds, int house, int navamsa, int nakshatra,
           int pada) {
  body.sign = sign;
  body.degree = degree;
  body.minute = minute;
  body.seconds = seconds;
  body.house = house;
  body.navamsaSign = navamsa;
  body.nakshatra = nakshatra;
  body.pada = pada;
}

TEST(PlanetTable, RowsWithRetrogradeMark) {
  CTKDoc doc;
  Place(doc.bodies[kSu], 0, 12, 3, 4.44, 9, 4, 0, 3);
  Place(doc.bodies[kMa], 7, 5, 7, 8.26, 6, 10, 17, 2);
  doc.bodies[kMa].retrograde = 1;
  Place(doc.bodies[kRa], 1, 29, 59, 59.2, 10, 11, 4, 1);
  Place(doc.bodies[kKe], 7, 29, 59, 59.2, 4, 5, 17, 3);
  doc.bodies[kRa].retrograde = doc.bodies[kKe].retrograde = 1;

  RecordingCanvas canvas;
  DrawPlanetTable(canvas, doc, {60, -1030});
  // Row i at y = -1080 - 50 i; columns at 60, 220, 300, 620, 720, 820, 910, 1060.
  EXPECT_EQ(RowAt(canvas, -1130),
            (std::vector<std::string>{"Солнце", "Su", "Ari 12°03'4.4\"  ", "H10", "Leo", "ASV", "Z01(Ke)", "P4(Su)"}));
  EXPECT_EQ(RowAt(canvas, -1230),
            (std::vector<std::string>{"Марс", "Ma", "Sco  5°07'8.3\" R", "H07", "Aqu", "JYE", "Z18(Me)", "P3(Sa)"}));
  EXPECT_EQ(RowAt(canvas, -1480),
            (std::vector<std::string>{"Раху", "Ra", "Tau 29°59'59.2\" R", "H11", "Pis", "MRI", "Z05(Ma)", "P2(Ju)"}));
  EXPECT_EQ(RowAt(canvas, -1530),
            (std::vector<std::string>{"Кету", "Ke", "Sco 29°59'59.2\" R", "H05", "Vir", "JYE", "Z18(Me)", "P4(Me)"}));
  ExpectTextsAt(canvas, {{{300, -1230}, "Sco  5°07'8.3\" R"}, {{1060, -1230}, "P3(Sa)"}, {{910, -1230}, "Z18(Me)"}});
  ExpectTextsAt(canvas, {{{60, -1030}, "Планета"}, {{220, -1030}, "Pl"}, {{1060, -1030}, "Пада"}}, kDarkRed);
  EXPECT_EQ(RowAt(canvas, -1680).size(), 8u);  // Pluto, the last row

  const auto boxes = canvas.OfKind(DrawOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->box, (Box{50, -1020, 1200, -1730}));
  EXPECT_EQ(boxes[0]->brush, SolidBrush(kLightYellow));
  const auto rules = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(rules.size(), 3u);
  EXPECT_EQ(rules[1]->points, (std::vector<Point>{{50, -1225}, {1200, -1225}}));
}

// The pipeline marks the nodes retrograde (the mean node always moves
// backwards), so the table of a computed chart shows "R" after both.
TEST(PlanetTable, NodesOfAComputedChartAreRetrograde) {
  const auto refs = LoadReferenceCharts();
  const CTKDoc doc = ComputedReferenceChart(refs[0]);
  RecordingCanvas canvas;
  DrawPlanetTable(canvas, doc, {50, -1620});
  for (int body : {int{kRa}, int{kKe}}) {
    const auto row = RowAt(canvas, -1670 - 50.0 * body);
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[2].back(), 'R') << row[2];
  }
}

TEST(SpecialPointsTable, SpecialLagnasAndSahamas) {
  CTKDoc doc;
  Place(doc.bodies[kBL], 3, 1, 2, 3.0, 2, 0, 7, 1);
  SpecialPoint& punya = doc.specialPoints[15];
  punya.sign = 11;
  punya.degrees = 29;
  punya.minutes = 0;
  punya.seconds = 12.34;
  punya.house = 0;
  punya.navamsaSign = 11;
  punya.nakshatra = 26;
  punya.pada = 3;
  doc.specialPoints[28].sign = 6;  // Vivaha

  RecordingCanvas canvas;
  DrawSpecialPointsTable(canvas, doc);
  EXPECT_EQ(RowAt(canvas, -1750),
            (std::vector<std::string>{"Бхава Л", "BL", "Can  1°02'3.0\"  ", "H03", "Ari", "PUS", "Z08(Sa)", "P2(Ma)"}));
  EXPECT_EQ(RowAt(canvas, -2000)[1], "Gk");
  // The sahamas carry no retrograde column.
  EXPECT_EQ(RowAt(canvas, -2050),
            (std::vector<std::string>{"Пунья", "Pu", "Pis 29°00'12.3\" ", "H01", "Pis", "REV", "Z27(Me)", "P4(Ju)"}));
  ExpectTextsAt(canvas, {{{60, -2700}, "Виваха"}, {{220, -2700}, "Vi"}, {{300, -2700}, "Lib  0°00'0.0\" "}});
  EXPECT_EQ(RowAt(canvas, -2100)[0], "Гаурава");
  EXPECT_TRUE(RowAt(canvas, -2750).empty());

  const auto boxes = canvas.OfKind(DrawOp::Rectangle);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->box, (Box{50, -1740, 1200, -2757}));
  const auto rules = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_EQ(rules[0]->points, (std::vector<Point>{{50, -2045}, {1200, -2045}}));
}

TEST(UpagrahaTable, NineRowsFromDhuma) {
  CTKDoc doc;
  SpecialPoint& dhuma = doc.specialPoints[6];
  dhuma.sign = 4;
  dhuma.degrees = 13;
  dhuma.minutes = 20;
  dhuma.house = 11;
  dhuma.navamsaSign = 8;
  dhuma.nakshatra = 9;
  RecordingCanvas canvas;
  DrawUpagrahaTable(canvas, doc);
  EXPECT_EQ(RowAt(canvas, -2340),
            (std::vector<std::string>{"Дхума", "Leo 13°20'0.0\" ", "H12", "Sag", "MAK", "Z10(Ke)", "P1(Ju)"}));
  ExpectTextsAt(canvas, {{{50, -2640}, "Мритью"}, {{50, -2740}, "Ямагхантака"}, {{1050, -2390}, "P1(Ma)"}});
  EXPECT_EQ(canvas.OfKind(DrawOp::Rectangle)[0]->box, (Box{40, -2330, 1190, -2820}));
}

// The first period starts before birth by the part of the Moon's nakshatra
// already passed, and every period lasts its years of the chart's year length.
TEST(PeriodTable, FirstRowStartsBeforeBirth) {
  struct Case {
    double moon;  // the natal Moon's sidereal longitude
    double yearLength;
    int year, bc;  // birth on 1 January AD (1 July BC) at 0h
    const char* firstLord;
    const char* start;
    const char* end;
    const char* secondLord;
  };
  // clang-format off
  const Case cases[] = {
      // 6°30' Aries, 0.4875 of Ashvini passed: 1228.5 days of Ketu's 2520 before 1.1.2000.
      {6.5, 360, 2000, 0, "Ke", "20.08.1996", " - 15.07.2003", "Ve"},
      // The same with the 365.2425-day year: 1246.4 days before, 2556.7 days long.
      {6.5, 365.2425, 2000, 0, "Ke", "02.08.1996", " - 03.08.2003", "Ve"},
      // 14° Aries, 0.05 of Bharani passed: 360 days of Venus's 7200 before birth.
      {14, 360, 2000, 0, "Ve", "06.01.1999", " - 23.09.2018", "Su"},
      // Born on 1 July 1 BC with the Moon at 0° Aries: Ketu's period from birth,
      // its start counted BC as the birth date is entered.
      {0, 360, 1, 1, "Ke", "01.07.0001 BC", " - 26.05.0007", "Ve"},
  };
  // clang-format on
  for (const Case& c : cases) {
    CTKDoc doc;
    doc.bodies[kMo].sidereal = c.moon;
    doc.yearLength = c.yearLength;
    doc.natalMoment.mjd = c.bc ? CivilToMjd(c.year, 7, 1, 0, 0, 0, 1) : CivilToMjd(c.year, 1, 1, 0, 0, 0, 0);
    RecordingCanvas canvas;
    DrawPeriodTable(canvas, doc);
    ExpectTextsAt(canvas, {{{1500, -410}, c.firstLord}, {{1750, -410}, c.end}, {{1500, -460}, c.secondLord}});
    // The start date stands in its column on the row's baseline, set smaller
    // where it would run into the end date (a date BC is longer).
    const DrawCall* start = canvas.FindText(c.start);
    ASSERT_NE(start, nullptr) << c.start;
    EXPECT_EQ(start->points[0].x, 1565);
    EXPECT_NEAR(start->points[0].y - start->textSize * kPageFontAscent, -410 - kPageFontSize * kPageFontAscent, 1e-9);
    EXPECT_LE(1565 + testing::PageFontTextWidth(c.start, start->textSize), 1750) << c.start;
    // The second period begins where the first ends.
    EXPECT_EQ(" - " + RowAt(canvas, -460)[1], c.end);
    EXPECT_EQ(RowAt(canvas, -810).size(), 3u);
  }
  RecordingCanvas canvas;
  DrawPeriodTable(canvas, CTKDoc{});
  ExpectTextsAt(canvas, {{{1500, -360}, "Планетные периоды"}}, kDarkRed);
}

// Bindu charts at their corners; the cells follow the South Indian
// arrangement on edges 0, 62, 125, 188, 250.
TEST(AshtakavargaPanel, OwnPlaceCountIsRed) {
  CTKDoc doc;
  for (int record = kLa; record <= kRa; ++record)
    for (int sign = 0; sign < 12; ++sign)
      doc.bodies[record].placements[1].bindus[sign] = static_cast<uint8_t>(record * 12 + sign);
  doc.bodies[kLa].sign = 11;  // the sarvashtakavarga has no own place
  doc.bodies[kSu].sign = 11;  // Pisces: the top-left cell
  doc.bodies[kMo].sign = 0;
  doc.bodies[kRa].sign = 5;  // Virgo: the bottom-right cell

  RecordingCanvas canvas;
  DrawAshtakavargaPanel(canvas, doc);
  struct Case {
    std::string text;
    Box box;
    Rgb colour;
  };
  // clang-format off
  const Case cases[] = {
      {"11", {1210, -1085, 1272, -1147}, kNavy},     // SAV, Pisces
      {"23", {1470, -1085, 1532, -1147}, kRed},      // Sun, Pisces
      {"12", {1470 + 62, -1085, 1470 + 125, -1147}, kNavy},  // Sun, Aries
      {"24", {1792, -1085, 1855, -1147}, kRed},      // Moon, Aries
      {"27", {1730 + 188, -1085 - 62, 1980, -1085 - 125}, kNavy},  // Moon, Cancer
      {"101", {1918, -1793, 1980, -1855}, kRed},     // Rahu, Virgo
      {"104", {1730, -1793, 1792, -1855}, kNavy},    // Rahu, Sagittarius
  };
  // clang-format on
  for (const Case& c : cases) {
    const DrawCall* call = canvas.FindText(c.text);
    ASSERT_NE(call, nullptr) << c.text;
    EXPECT_EQ(call->box, c.box) << c.text;
    EXPECT_EQ(call->layout, TextLayout::Centred) << c.text;
    EXPECT_EQ(call->textColour, c.colour) << c.text;
  }
  size_t red = 0;
  for (const DrawCall* t : canvas.Texts()) red += t->textColour == kRed;
  EXPECT_EQ(red, 8u);  // one in each body's chart: Sun .. Rahu

  ExpectTextsAt(canvas, {{{1220, -1030}, "Аштакаварга для D - 1"}}, kDarkRed);
  const auto rects = canvas.OfKind(DrawOp::Rectangle);
  ASSERT_EQ(rects.size(), 11u);
  EXPECT_EQ(rects[0]->pen.style, PenStyle::None);
  EXPECT_EQ(rects[1]->pen, SolidPen(1, kBlack));
  EXPECT_EQ(rects[1]->box, (Box{1210, -1020, 1980, -1075}));
  EXPECT_FALSE(rects[1]->brush.filled);
  EXPECT_EQ(rects[10]->box, (Box{1730, -1605, 1980, -1855}));
  EXPECT_EQ(rects[10]->brush, SolidBrush(kLightYellow));
  EXPECT_EQ(rects[10]->pen, SolidPen(1, kBlack));
}

// Every count in the cell of its sign, in all nine bindu charts: the signs
// stand as in the South Indian square, Pisces in the top-left cell, Aries to
// its right and on clockwise round the border. Each count is a number of its
// own (record × 12 + sign), and each body stands in a sign of its own.
TEST(AshtakavargaPanel, EachSignInItsFixedCell) {
  const auto cells = testing::SouthIndianCells();
  CTKDoc doc;
  for (int record = kLa; record <= kRa; ++record) {
    for (int sign = 0; sign < 12; ++sign)
      doc.bodies[record].placements[1].bindus[sign] = static_cast<uint8_t>(record * 12 + sign);
    doc.bodies[record].sign = (record * 5 + 2) % 12;
  }
  RecordingCanvas canvas;
  DrawAshtakavargaPanel(canvas, doc);
  for (int record = kLa; record <= kRa; ++record) {
    // The charts three to a row from (1210, -1085), 260 apart, each 250 square.
    const Point corner{1210.0 + 260 * (record % 3), -1085.0 - 260 * (record / 3)};
    for (int sign = 0; sign < 12; ++sign) {
      const std::string count = std::to_string(record * 12 + sign);
      const DrawCall* call = canvas.FindText(count);
      ASSERT_NE(call, nullptr) << count;
      const Point middle = call->op == DrawOp::TextInBox
                               ? Point{(call->box.left + call->box.right) / 2, (call->box.top + call->box.bottom) / 2}
                               : call->points[0];
      const testing::SquareCell cell = {static_cast<int>((middle.x - corner.x) / 62.5),
                                        static_cast<int>((corner.y - middle.y) / 62.5)};
      EXPECT_EQ(cell, cells[sign]) << "record " << record << " sign " << sign;
      const bool own = record != kLa && doc.bodies[record].sign == sign;
      EXPECT_EQ(call->textColour, own ? kRed : kNavy) << "record " << record << " sign " << sign;
    }
  }
}

TEST(TransitPanel, RowsAndMoonOfTheTransit) {
  CTKDoc doc;
  VargaPlacement& moon = doc.bodies[kMo].placements[0];
  moon.longitude = 101;  // 11° Cancer: nakshatra 7.575, absolute pada 30.3
  moon.sign = 3;
  moon.house = 5;
  doc.bodies[kMo].placements[1].sign = 10;  // the natal Moon in Aquarius
  doc.bodies[kSu].placements[0].longitude = 11;
  doc.transitMoment.zoneHours = 3;
  doc.transitMoment.weekday = 6;
  doc.transitSunEvents.sunrise = 51544.25;
  doc.transitSunEvents.sunset = 51544.625;

  RecordingCanvas canvas;
  DrawTransitPanel(canvas, doc, {1120, -2100});
  // The Moon's row, y = -2100 - 50 - 100.
  EXPECT_EQ(RowAt(canvas, -2250),
            (std::vector<std::string>{"Mo", "Can 11°00.0' ", "Z08(Sa)", "P3(Ve)", "H06", "T06 "}));
  ExpectTextsAt(canvas, {
                            {{1340, -2650}, "01.01.2000 09:00:00"},
                            {{1340, -2700}, "01.01.2000 18:00:00"},
                            {{1340, -2750}, "Пушья - Z08(Sa) (57.5%)"},
                            // Pada 3 of the nakshatra, absolute pada 31 (30 counted from 0), whose syllable is "ХО".
                            {{1340, -2800}, "P3 - N031 (30.0%) Слог: \"ХО\""},
                            {{1340, -2850}, "D08 - Q2 (четверть) (50.0%)"},
                            {{1340, -2900}, "T08 - Шукла Аштами"},
                        });
  // Rows end with Ketu's, above the rule: the outer planets would fall on the moment's lines.
  EXPECT_EQ(RowAt(canvas, -2600).size(), 6u);
  EXPECT_EQ(RowAt(canvas, -2650), (std::vector<std::string>{"Восход", "01.01.2000 09:00:00"}));
  EXPECT_EQ(canvas.FindText("Ur"), nullptr);
  ExpectTextsAt(canvas, {{{1340, -2040}, "Суббота"}}, kBlack, kWhite);
  // The house columns and the box's edge stand 15 and 20 units further left
  // than they were, so that on the circular page the panel ends at the page's edge.
  ExpectTextsAt(canvas, {{{1120, -2100}, "Pl"}, {{1805, -2100}, "Tran"}, {{1120, -2900}, "Титхи"}}, kDarkRed, kWhite);
  EXPECT_EQ(canvas.OfKind(DrawOp::Rectangle)[0]->box, (Box{1110, -2090, 1890, -2950}));
  // The label of the weekday, wider than the room before its value, is set
  // smaller on its row's baseline and ends short of the value.
  const DrawCall* weekdayLabel = canvas.FindText("День недели:");
  ASSERT_NE(weekdayLabel, nullptr);
  EXPECT_LT(weekdayLabel->textSize, kPageFontSize);
  EXPECT_DOUBLE_EQ(weekdayLabel->points[0].y - weekdayLabel->textSize * kPageFontAscent,
                   -2040 - kPageFontSize * kPageFontAscent);
  EXPECT_LE(testing::TextExtent(*weekdayLabel).right, 1340 - 8);
  const auto rules = canvas.OfKind(DrawOp::Line);
  ASSERT_EQ(rules.size(), 4u);
  EXPECT_EQ(rules[3]->points, (std::vector<Point>{{1330, -2645}, {1330, -2950}}));
}

TEST(KarakaPanel, KarakasAndKarakamsha) {
  CTKDoc doc;
  doc.charaKarakas = {kSa, kMo, kJu, kSu, kMa, kVe, kMe, kRa};
  doc.bodies[kSa].navamsaSign = 8;
  RecordingCanvas canvas;
  DrawKarakaPanel(canvas, doc);
  ExpectTextsAt(canvas, {{{1220, -1875}, "AK - Sa, AmK - Mo, BK - Ju, MK - Su, "},
                         {{1220, -1925}, "PiK - Ma, PK - Ve, GK - Me, DK - Ra, KK - Sag"}});
  // The box ends at the page's edge, lined up with the ashtakavarga panel above it.
  EXPECT_EQ(canvas.OfKind(DrawOp::Rectangle)[0]->box, (Box{1210, -1865, 1980, -1975}));
}

}  // namespace
}  // namespace tarkon
