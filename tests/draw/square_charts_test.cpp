// The South Indian and North Indian charts and the cell routine they share,
// drawn on a recording canvas from a small hand-built chart.
#include "draw/square_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "draw/palette.h"
#include "support/recording_canvas.h"
#include "support/south_indian_square.h"

namespace tarkon {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingCanvas;

constexpr int kAri = 0, kTau = 1, kGem = 2, kCan = 3, kLeo = 4, kVir = 5, kSag = 8, kPis = 11;

struct Placed {
  int body;
  int sign;
};

// A chart whose placement `k` holds the bodies listed, in increasing
// longitude, with the house statistics the pipeline would derive from them:
// each body's rank among those sharing its sign and the occupants of each
// house counted from the lagna's sign. `arudhas` are by house 1..12.
CTKDoc ChartWith(int k, std::initializer_list<Placed> bodies, std::initializer_list<Placed> specialPoints,
                 const std::array<int, 12>& arudhas) {
  CTKDoc doc;
  std::array<int, 12> inSign{};
  for (const Placed& p : bodies) {
    VargaPlacement& placement = doc.bodies[p.body].placements[k];
    placement.sign = static_cast<uint8_t>(p.sign);
    placement.order = static_cast<uint8_t>(inSign[p.sign]++);
  }
  const int lagnaSign = doc.bodies[kLa].placements[k].sign;
  for (int sign = 0; sign < 12; ++sign)
    doc.houses[(sign - lagnaSign + 12) % 12].stats[k].occupants = static_cast<uint8_t>(inSign[sign]);
  for (const Placed& p : specialPoints) doc.bodies[p.body].placements[k].sign = static_cast<uint8_t>(p.sign);
  for (int h = 0; h < 12; ++h) doc.houses[h].stats[k].arudha = static_cast<uint8_t>(arudhas[h]);
  return doc;
}

// Four bodies in Aries, three in Cancer, the lagna alone in Leo, Rahu in
// Virgo and Ketu in Pisces; BL shares Aries with the four, GL and Md stand in
// Cancer; the arudhas of houses 1, 7 and 12 fall in Gemini, all others in
// Sagittarius.
CTKDoc SampleChart(int k) {
  return ChartWith(k,
                   {{kMa, kAri},
                    {kSu, kAri},
                    {kMe, kAri},
                    {kVe, kAri},
                    {kSa, kCan},
                    {kMo, kCan},
                    {kJu, kCan},
                    {kLa, kLeo},
                    {kRa, kVir},
                    {kKe, kPis}},
                   {{kBL, kAri}, {kHL, kTau}, {kGL, kCan}, {kSL, kTau}, {kMd, kCan}, {kGk, kTau}},
                   {kGem, kSag, kSag, kSag, kSag, kSag, kGem, kSag, kSag, kSag, kSag, kGem});
}

struct ExpectedText {
  Box box;
  std::string text;
  TextLayout layout;
  Rgb colour;
};

void ExpectTexts(const RecordingCanvas& canvas, const std::vector<ExpectedText>& expected) {
  for (const ExpectedText& e : expected) {
    const DrawCall* call = canvas.FindText(e.text);
    ASSERT_NE(call, nullptr) << e.text;
    EXPECT_EQ(call->op, DrawOp::TextInBox) << e.text;
    EXPECT_EQ(call->box, e.box) << e.text;
    EXPECT_EQ(call->layout, e.layout) << e.text;
    EXPECT_EQ(call->textColour, e.colour) << e.text;
    EXPECT_EQ(call->textBackground, kLightYellow) << e.text;
  }
}

std::vector<const DrawCall*> TextsInColour(const RecordingCanvas& canvas, Rgb colour) {
  std::vector<const DrawCall*> out;
  for (const DrawCall* c : canvas.Texts())
    if (c->textColour == colour) out.push_back(c);
  return out;
}

// South Indian chart at (50, -50) with cell 240: the row height is 48, and a
// sign's cell has the top-left corner of the fixed arrangement.
TEST(SouthChart, CellsShowBodiesByCountAndLabels) {
  const CTKDoc doc = SampleChart(1);
  RecordingCanvas canvas;
  DrawSouthChart(canvas, doc, 1, "", {50, -50}, 240);

  ExpectTexts(canvas, {
                          // Aries (290, -50), four bodies: abbreviations three to a line by longitude.
                          {{290, -122, 530, -170}, "Ma Su Me", TextLayout::Centred, kNavy},
                          {{290, -170, 530, -218}, "Ve", TextLayout::Centred, kNavy},
                          // Cancer (770, -290), three bodies: one Russian name a line.
                          {{770, -338, 1010, -386}, "Сатурн", TextLayout::Centred, kNavy},
                          {{770, -386, 1010, -434}, "Луна", TextLayout::Centred, kNavy},
                          {{770, -434, 1010, -482}, "Юпитер", TextLayout::Centred, kNavy},
                          // Leo (770, -530), one body, in the middle row.
                          {{770, -626, 1010, -674}, "Лагна", TextLayout::Centred, kNavy},
                          // Virgo (770, -770) and Pisces (50, -50), one each.
                          {{770, -866, 1010, -914}, "Раху", TextLayout::Centred, kNavy},
                          {{50, -146, 290, -194}, "Кету", TextLayout::Centred, kNavy},
                          // A special point beside four bodies: the top row only, right-aligned.
                          {{300, -53, 520, -101}, "BL", TextLayout::Right, kDarkRed},
                          {{780, -293, 1000, -341}, "GL Md", TextLayout::Right, kDarkRed},
                          {{540, -53, 760, -101}, "HL SL Gk", TextLayout::Right, kDarkRed},
                          // Arudhas of several houses joined in the bottom row of their sign, left-aligned.
                          {{780, -242, 1000, -290}, "AL A7 UL", TextLayout::Left, kArudhaGreen},
                          // Too many for one row of Sagittarius (50, -770): as many lines as
                          // they need, upwards from the bottom row, at the full size.
                          {{60, -866, 280, -914}, "A2 A3 A4 A5", TextLayout::Left, kArudhaGreen},
                          {{60, -914, 280, -962}, "A6 A8 A9", TextLayout::Left, kArudhaGreen},
                          {{60, -962, 280, -1010}, "A10 A11", TextLayout::Left, kArudhaGreen},
                      });
  for (const DrawCall* c : canvas.Texts()) EXPECT_EQ(c->textSize, kPageFontSize) << c->text;
  EXPECT_EQ(TextsInColour(canvas, kNavy).size(), 8u);
}

// The cell of a chart at `corner` with cells of `size` that a text lands in:
// the one holding the middle of its box, or its point.
testing::SquareCell CellOf(const DrawCall& text, Point corner, double size) {
  const Point at = text.op == DrawOp::TextInBox
                       ? Point{(text.box.left + text.box.right) / 2, (text.box.top + text.box.bottom) / 2}
                       : text.points[0];
  return {static_cast<int>(std::floor((at.x - corner.x) / size)),
          static_cast<int>(std::floor((corner.y - at.y) / size))};
}

// Every sign in its cell: the chart turned through all twelve signs, each of
// the ten bodies alone in a sign of its own, the arudha of each house and
// each special point in a sign of their own, and the lagna mark with the lagna.
TEST(SouthChart, EachSignInItsFixedCell) {
  const auto cells = testing::SouthIndianCells();
  const char* const names[] = {"Лагна",  "Солнце", "Луна",   "Марс", "Меркурий",
                               "Юпитер", "Венера", "Сатурн", "Раху", "Кету"};
  const char* const arudhas[] = {"AL", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9", "A10", "A11", "UL"};
  const char* const points[] = {"BL", "HL", "GL", "SL", "Md", "Gk"};
  constexpr int kPointSigns[] = {10, 11, 0, 3, 6, 9};  // counted from the lagna's
  const Point corner{50, -50};
  constexpr double kSize = 240;
  for (int turn = 0; turn < 12; ++turn) {
    SCOPED_TRACE("the lagna in sign " + std::to_string(turn));
    const auto sign = [turn](int n) { return (n + turn) % 12; };
    std::array<int, 12> arudhaSigns{};
    for (int h = 0; h < 12; ++h) arudhaSigns[h] = sign(h + 5);
    const CTKDoc doc = ChartWith(1,
                                 {{kLa, sign(0)},
                                  {kSu, sign(1)},
                                  {kMo, sign(2)},
                                  {kMa, sign(3)},
                                  {kMe, sign(4)},
                                  {kJu, sign(5)},
                                  {kVe, sign(6)},
                                  {kSa, sign(7)},
                                  {kRa, sign(8)},
                                  {kKe, sign(9)}},
                                 {{kBL, sign(kPointSigns[0])},
                                  {kHL, sign(kPointSigns[1])},
                                  {kGL, sign(kPointSigns[2])},
                                  {kSL, sign(kPointSigns[3])},
                                  {kMd, sign(kPointSigns[4])},
                                  {kGk, sign(kPointSigns[5])}},
                                 arudhaSigns);
    RecordingCanvas canvas;
    DrawSouthChart(canvas, doc, 1, "", corner, static_cast<int>(kSize));
    const auto expectIn = [&](const char* text, int inSign) {
      const DrawCall* call = canvas.FindText(text);
      ASSERT_NE(call, nullptr) << text;
      EXPECT_EQ(CellOf(*call, corner, kSize), cells[inSign]) << text << " in sign " << inSign;
    };
    for (int b = kLa; b <= kKe; ++b) expectIn(names[b], sign(b));
    for (int h = 0; h < 12; ++h) expectIn(arudhas[h], sign(h + 5));
    for (int i = 0; i < 6; ++i) expectIn(points[i], sign(kPointSigns[i]));

    // The mark's strokes are the only lines inside a cell rather than on its edges.
    int strokes = 0;
    for (const DrawCall* line : canvas.OfKind(DrawOp::Line)) {
      const Point middle{(line->points[0].x + line->points[1].x) / 2, (line->points[0].y + line->points[1].y) / 2};
      const double across = (middle.x - corner.x) / kSize, down = (corner.y - middle.y) / kSize;
      if (across == std::floor(across) || down == std::floor(down)) continue;  // the grid
      ++strokes;
      EXPECT_EQ((testing::SquareCell{static_cast<int>(across), static_cast<int>(down)}), cells[sign(0)]);
    }
    EXPECT_EQ(strokes, 2);
  }
}

TEST(SouthChart, TenBodiesInOneSignAreAllShown) {
  const CTKDoc doc = ChartWith(2,
                               {{kLa, kTau},
                                {kSu, kTau},
                                {kMo, kTau},
                                {kMa, kTau},
                                {kMe, kTau},
                                {kJu, kTau},
                                {kVe, kTau},
                                {kSa, kTau},
                                {kRa, kTau},
                                {kKe, kTau}},
                               {{kBL, kTau}, {kHL, kTau}, {kGL, kGem}, {kSL, kGem}, {kMd, kGem}, {kGk, kGem}},
                               {kTau, kGem, kGem, kGem, kGem, kGem, kGem, kGem, kGem, kGem, kGem, kGem});
  RecordingCanvas canvas;
  DrawSouthChart(canvas, doc, 2, "", {50, -50}, 240);
  // Four lines of abbreviations, three to a line by longitude, between the
  // special points' row and the arudhas' row of Taurus (530, -50): the type
  // is stepped down just enough for the cell to hold all of them.
  const std::vector<const DrawCall*> bodies = TextsInColour(canvas, kNavy);
  std::vector<std::string> lines;
  for (const DrawCall* c : bodies) lines.push_back(c->text);
  EXPECT_EQ(lines, (std::vector<std::string>{"La Su Mo", "Ma Me Ju", "Ve Sa Ra", "Ke"}));
  const DrawCall* points = canvas.FindText("BL HL");
  const DrawCall* arudha = canvas.FindText("AL");
  ASSERT_NE(points, nullptr);
  ASSERT_NE(arudha, nullptr);
  EXPECT_EQ(points->layout, TextLayout::Right);
  EXPECT_EQ(arudha->layout, TextLayout::Left);
  std::vector<const DrawCall*> column = {points};
  column.insert(column.end(), bodies.begin(), bodies.end());
  column.push_back(arudha);
  for (size_t i = 0; i < column.size(); ++i) {
    EXPECT_LT(column[i]->textSize, kPageFontSize) << column[i]->text;
    EXPECT_GE(column[i]->textSize, 36) << column[i]->text;
    const Box e = testing::TextExtent(*column[i]);
    EXPECT_TRUE(e.left >= 530 && e.right <= 770 && e.top <= -50 && e.bottom >= -290) << column[i]->text;
    if (i > 0) {
      EXPECT_LE(e.top, testing::TextExtent(*column[i - 1]).bottom) << column[i]->text;
    }
  }
}

// The strokes across the top-left corner of a cell of size d, row r = d / 5.
std::vector<std::array<Point, 2>> MarkStrokes(Point cell, double r) {
  return {{{{cell.x, cell.y - r}, {cell.x + r, cell.y}}}, {{{cell.x, cell.y - r + 10}, {cell.x + r - 10, cell.y}}}};
}

std::vector<std::array<Point, 2>> Lines(const RecordingCanvas& canvas) {
  std::vector<std::array<Point, 2>> out;
  for (const DrawCall* c : canvas.OfKind(DrawOp::Line)) out.push_back({c->points[0], c->points[1]});
  return out;
}

TEST(SquareCharts, LagnaMarkOnlyInTheSouthIndianLagnaCell) {
  const CTKDoc doc = SampleChart(1);
  RecordingCanvas south;
  DrawSouthChart(south, doc, 1, "", {50, -50}, 240);
  // The grid has eight lines; the two strokes cross the Leo cell (770, -530),
  // drawn with the grid's black pen.
  const auto lines = Lines(south);
  ASSERT_EQ(lines.size(), 10u);
  for (const auto& stroke : MarkStrokes({770, -530}, 48))
    EXPECT_NE(std::find(lines.begin(), lines.end(), stroke), lines.end());
  for (const DrawCall* c : south.OfKind(DrawOp::Line)) EXPECT_EQ(c->pen, SolidPen(2, kBlack));

  // A North Indian chart draws its grid and nothing else as lines.
  RecordingCanvas north;
  DrawNorthChart(north, doc, 1, "", {50, -50}, FirstHouseFrom::Lagna);
  EXPECT_EQ(Lines(north).size(), 2u + 2u + 16u + 4u * 3u);

  // The cell routine marks only the lagna's sign, and only when asked.
  struct Case {
    int sign;
    bool flag;
    size_t strokes;
  };
  for (const Case& c : {Case{kLeo, true, 2}, Case{kAri, true, 0}, Case{kLeo, false, 0}}) {
    RecordingCanvas cell;
    DrawChartCell(cell, doc, 1, {0, 0}, 200, c.sign, c.flag);
    EXPECT_EQ(Lines(cell).size(), c.strokes) << c.sign << " " << c.flag;
  }
}

// North Indian chart at (50, -50): grid unit 96, the first house's cell at
// (434, -146) and its label box 432..528 by 0..-96 from the corner.
TEST(NorthChart, FirstHouseFollowsTheReferenceBody) {
  struct Case {
    FirstHouseFrom from;
    const char* number1;
    const char* sign1;
    const char* number4;
    const char* sign4;
  };
  // clang-format off
  const Case cases[] = {
      {FirstHouseFrom::Lagna, "5", "Leo", "8", "Sco"},
      {FirstHouseFrom::Sun, "1", "Ari", "4", "Can"},
      {FirstHouseFrom::Moon, "4", "Can", "7", "Lib"},
  };
  // clang-format on
  const CTKDoc doc = SampleChart(1);
  for (const Case& c : cases) {
    RecordingCanvas canvas;
    DrawNorthChart(canvas, doc, 1, "", {50, -50}, c.from);
    // The label's two lines from the top of its box down, one cell height each.
    const DrawCall* number = canvas.FindText(c.number1);
    const DrawCall* sign = canvas.FindText(c.sign1);
    ASSERT_NE(number, nullptr) << c.number1;
    ASSERT_NE(sign, nullptr) << c.sign1;
    EXPECT_EQ(number->box, (Box{482, -50, 578, -90}));
    EXPECT_EQ(sign->box, (Box{482, -90, 578, -130}));
    EXPECT_EQ(number->layout, TextLayout::Centred);
    EXPECT_EQ(sign->textColour, kDarkRed);
    EXPECT_EQ(sign->textBackground, kWhite);
    const DrawCall* left = canvas.FindText(c.number4);
    ASSERT_NE(left, nullptr) << c.number4;
    EXPECT_EQ(left->box, (Box{50, -482, 146, -522}));
    ASSERT_NE(canvas.FindText(c.sign4), nullptr) << c.sign4;
  }

  // A Moon-based chart puts the Moon's sign, Cancer, in the top cell: its three
  // bodies by longitude in rows of 38 below (434, -146), the cell being 192
  // wide. Rows of 38 hold texts of 38, and the names stand 3 units lower than
  // the rows, clear of the special points' row.
  RecordingCanvas canvas;
  DrawNorthChart(canvas, doc, 1, "\n\nЧАНДРА КУНДАЛИ", {50, -50}, FirstHouseFrom::Moon);
  ExpectTexts(canvas, {
                          {{434, -187, 626, -225}, "Сатурн", TextLayout::Centred, kNavy},
                          {{434, -225, 626, -263}, "Луна", TextLayout::Centred, kNavy},
                          {{434, -263, 626, -301}, "Юпитер", TextLayout::Centred, kNavy},
                          {{444, -149, 616, -187}, "GL Md", TextLayout::Right, kDarkRed},
                      });
  EXPECT_EQ(canvas.FindText("Луна")->textSize, 38);
  // The caption's lines from the top of its box, after its two blank lines.
  const DrawCall* caption = canvas.FindText("ЧАНДРА КУНДАЛИ");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->box, (Box{348, -504, 712, -544}));
  EXPECT_EQ(caption->layout, TextLayout::Centred);
  EXPECT_EQ(caption->textColour, kBlack);
}

// The grounds are filled without a visible outline, the centre of the South
// Indian chart is white and carries the caption.
TEST(SquareCharts, GroundsAndCaption) {
  const CTKDoc doc = SampleChart(0);
  RecordingCanvas canvas;
  DrawSouthChart(canvas, doc, 0, "\nТРАНЗИТ\n\n", {1210, -1985}, 193);
  const auto rects = canvas.OfKind(DrawOp::Rectangle);
  ASSERT_GE(rects.size(), 2u);
  EXPECT_EQ(rects[0]->box, (Box{1210, -1985, 1982, -2757}));
  EXPECT_EQ(rects[0]->brush, SolidBrush(kLightYellow));
  EXPECT_EQ(rects[0]->pen.style, PenStyle::None);
  EXPECT_EQ(rects[1]->box, (Box{1403, -2178, 1789, -2564}));
  EXPECT_EQ(rects[1]->brush, SolidBrush(kWhite));
  EXPECT_EQ(rects[1]->pen.style, PenStyle::None);
  // The caption's lines from the top of the centre less 10, after a blank line.
  const DrawCall* caption = canvas.FindText("ТРАНЗИТ");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->box, (Box{1413, -2228, 1779, -2268}));
  EXPECT_EQ(caption->layout, TextLayout::Centred);
  // The transit chart's cells read placement 0: Leo's lagna at (1789, -2371), row 38.
  const DrawCall* lagna = canvas.FindText("Лагна");
  ASSERT_NE(lagna, nullptr);
  EXPECT_EQ(lagna->box, (Box{1789, -2447, 1982, -2485}));

  RecordingCanvas north;
  DrawNorthChart(north, doc, 0, "", {50, -1990}, FirstHouseFrom::Lagna);
  const auto fills = north.OfKind(DrawOp::Rectangle);
  ASSERT_EQ(fills.size(), 10u);
  EXPECT_EQ(fills[0]->box, (Box{50, -1990, 1010, -2950}));
  EXPECT_EQ(fills[0]->brush, SolidBrush(kLightYellow));
  for (const DrawCall* f : fills) EXPECT_EQ(f->pen.style, PenStyle::None);
  for (size_t i = 1; i < fills.size(); ++i) EXPECT_EQ(fills[i]->brush, SolidBrush(kWhite));
  const auto circles = north.OfKind(DrawOp::Ellipse);
  ASSERT_EQ(circles.size(), 1u);
  EXPECT_EQ(circles[0]->box, (Box{338, -2278, 722, -2662}));
  EXPECT_FALSE(circles[0]->brush.filled);
}

}  // namespace
}  // namespace tarkon
