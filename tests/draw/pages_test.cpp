// The pages of the chart view: the F5 and F12 steps, and where each main and
// divisional page puts its charts, tables and texts.
#include "draw/pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chart/chart_tables.h"
#include "draw/palette.h"
#include "support/chart_fixture.h"
#include "support/recording_canvas.h"
#include "support/reference_charts.h"
#include "text/format.h"

namespace {

using namespace tarkon;
using tarkon::testing::DrawCall;
using tarkon::testing::DrawOp;
using tarkon::testing::RecordingCanvas;

// New York 1961 with a transit of 2027 in Vladivostok, so natal and transit texts differ.
const CTKDoc& Chart() {
  static const CTKDoc doc = [] {
    CTKDoc d = ReferenceEnteredChart(LoadReferenceCharts()[1]);
    d.surname = "Петров";
    d.givenName = "Пётр";
    d.chartNumber = 7;
    return ComputedChart(d);
  }();
  return doc;
}

RecordingCanvas Drawn(int mode, std::string_view stamp = "01.02.2026 10:20") {
  RecordingCanvas canvas;
  DrawPage(canvas, Chart(), mode, stamp);
  return canvas;
}

// The text drawn at a point, or null.
const DrawCall* TextAtPoint(const RecordingCanvas& canvas, Point p) {
  for (const DrawCall* c : canvas.OfKind(DrawOp::TextAt))
    if (c->points[0] == p) return c;
  return nullptr;
}

std::string TextAt(const RecordingCanvas& canvas, Point p) {
  const DrawCall* c = TextAtPoint(canvas, p);
  return c ? c->text : "<nothing>";
}

const DrawCall* RectangleOf(const RecordingCanvas& canvas, const Box& box) {
  for (const DrawCall* c : canvas.OfKind(DrawOp::Rectangle))
    if (c->box == box) return c;
  return nullptr;
}

// The words of the charts' captions in drawing order: their lines are the
// black texts on white of the divisional pages, and a caption broken into
// lines reads as its words with single blanks between them.
std::string CaptionWords(const RecordingCanvas& canvas) {
  std::string out;
  for (const DrawCall* c : canvas.Texts()) {
    if (c->textColour != kBlack || c->textBackground != kWhite) continue;
    if (!out.empty()) out += ' ';
    out += c->text;
  }
  return out;
}

// The same for captions as written: their lines, blank ones left out, joined by blanks.
std::string CaptionWords(const std::vector<std::string>& captions) {
  std::string out;
  for (const std::string& caption : captions) {
    size_t start = 0;
    while (start <= caption.size()) {
      const size_t end = std::min(caption.find('\n', start), caption.size());
      if (end > start) {
        if (!out.empty()) out += ' ';
        out.append(caption, start, end - start);
      }
      start = end + 1;
    }
  }
  return out;
}

TEST(PageCommands, F5StepsThroughTheFourDivisionalPagesOfTheStyle) {
  // From each main page: divisional pages 1, 2, 3, 4 and then 1 again.
  const int expected[3][6] = {{3, 6, 9, 12, 3, 6}, {4, 7, 10, 13, 4, 7}, {5, 8, 11, 14, 5, 8}};
  for (int style = 0; style < 3; ++style) {
    int mode = style;
    for (int press = 0; press < 6; ++press) {
      mode = NextDivisionalMode(mode);
      EXPECT_EQ(mode, expected[style][press]) << "style " << style << " press " << press + 1;
    }
  }
}

TEST(PageCommands, F12StepsTheZoomFromHalfToTwiceAndWrapsAfterStep13) {
  EXPECT_DOUBLE_EQ(ZoomScale(0), 0.5);
  EXPECT_NEAR(ZoomScale(6), 1.0, 1e-7);  // the ratio is given to ten digits
  EXPECT_NEAR(ZoomScale(12), 2.0, 1e-7);
  EXPECT_NEAR(ZoomScale(13), 2.245, 5e-4);
  EXPECT_EQ(NextZoomStep(12), 13);
  EXPECT_EQ(NextZoomStep(13), 0);
  for (int start = 0; start <= 13; ++start) {
    int step = start;
    for (int press = 0; press < 14; ++press) {
      step = NextZoomStep(step);
      ASSERT_GE(step, 0);
      ASSERT_LE(step, 13);
    }
    EXPECT_EQ(step, start) << "fourteen presses come back";
  }
}

TEST(Pages, AModeOutsideTheDivisionalPagesDrawsTheCircularMainPage) {
  const RecordingCanvas circular = Drawn(0);
  ASSERT_NE(circular.FindText("Данные Натальной Карты"), nullptr);
  for (const int mode : {-1, 15, 99}) {
    const RecordingCanvas other = Drawn(mode);
    ASSERT_EQ(other.calls.size(), circular.calls.size()) << mode;
    for (size_t i = 0; i < circular.calls.size(); ++i) {
      ASSERT_EQ(other.calls[i].text, circular.calls[i].text) << mode;
      ASSERT_EQ(other.calls[i].points, circular.calls[i].points) << mode;
    }
  }
}

TEST(Pages, CircularMainPage) {
  const RecordingCanvas page = Drawn(0, "01.02.2026 10:20");
  EXPECT_EQ(TextAt(page, {50, -50}), "КАРТА No. 7");
  EXPECT_EQ(TextAt(page, {50, -100}), "01.02.2026 10:20");
  EXPECT_EQ(TextAt(page, {1400, -100}), "Петров");
  EXPECT_EQ(TextAt(page, {1400, -200}), "12.04.1961 09:07:00");
  EXPECT_EQ(TextAt(page, {1500, -970}), "01.01.2027 12:00:00");
  EXPECT_EQ(TextAt(page, {270, -1450}), "Среда");
  const DrawCall* label = TextAtPoint(page, {610, -1550});
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "Закат:");
  EXPECT_EQ(label->textColour, kDarkRed);
  // Sunrise in New York on 12 April 1961, local summer time (zone -4).
  const std::string sunrise = TextAt(page, {240, -1550});
  EXPECT_EQ(sunrise.substr(0, 14), "12.04.1961 06:") << sunrise;

  // The tables take the navy page pen for their boxes: the planet table at
  // (50, -1620), the transit panel at (1210, -1970).
  // (The transit panel ends at the page's right edge.)
  for (const Box& box : {Box{40, -1610, 1190, -2320}, Box{1200, -1960, 1980, -2820}}) {
    const DrawCall* rect = RectangleOf(page, box);
    ASSERT_NE(rect, nullptr) << box.left << " " << box.top;
    EXPECT_EQ(rect->pen, SolidPen(2, kNavy));
  }
  // The upagrahas stand under the planet table; the special points belong to the South page.
  EXPECT_NE(page.FindText("Дхума"), nullptr);
  EXPECT_NE(page.FindText("Планетные периоды"), nullptr);
  EXPECT_EQ(page.FindText("Пунья"), nullptr);
  EXPECT_NE(page.FindText("ТРАНЗИТ"), nullptr);
}

TEST(Pages, SouthIndianMainPage) {
  const RecordingCanvas page = Drawn(1);
  // The birth data in the centre of the rasi chart, one line in each 60-unit box.
  struct Row {
    double top;
    const char* text;
  };
  for (const Row& row : {Row{-320, "КАРТА No. 7"}, Row{-380, "Петров"}, Row{-440, "Пётр"},
                         Row{-500, "12.04.1961 09:07:00"}, Row{-680, "День недели: Среда"}}) {
    const DrawCall* c = page.FindText(row.text);
    ASSERT_NE(c, nullptr) << row.text;
    EXPECT_EQ(c->op, DrawOp::TextInBox);
    EXPECT_EQ(c->box, (Box{290, row.top, 770, row.top - 60})) << row.text;
    EXPECT_EQ(c->layout, TextLayout::Centred);
  }
  // The transit chart's caption carries the transit data, a line each, from the top down.
  const DrawCall* title = page.FindText("ТРАНЗИТ");
  const DrawCall* date = page.FindText("01.01.2027 12:00:00");
  const DrawCall* interval = nullptr;
  for (const DrawCall* c : page.Texts())
    if (c->text.rfind("Интервал: ", 0) == 0) interval = c;
  ASSERT_TRUE(title && date && interval);
  EXPECT_GT(title->box.bottom, date->box.top - 1);
  EXPECT_GT(date->box.bottom, interval->box.top - 1);
  // The planet table at (60, -1030) in the default black pen, the special points under it.
  const DrawCall* planets = RectangleOf(page, Box{50, -1020, 1200, -1730});
  ASSERT_NE(planets, nullptr);
  EXPECT_EQ(planets->pen.colour, kBlack);
  EXPECT_NE(page.FindText("Пунья"), nullptr);
  EXPECT_NE(page.FindText("Аштакаварга для D - 1"), nullptr);
  EXPECT_EQ(page.FindText("Дхума"), nullptr);
}

TEST(Pages, NorthIndianMainPageCountsTheFirstHouseFromLagnaMoonAndSun) {
  const RecordingCanvas page = Drawn(2);
  // The top (first-house) label of each chart names the sign of its reference body.
  struct NorthChart {
    Point topLeft;
    int referenceBody;
    int placement;
  };
  for (const NorthChart& chart :
       {NorthChart{{50, -50}, kLa, 1}, NorthChart{{1020, -50}, kLa, 9}, NorthChart{{50, -1020}, kMo, 1},
        NorthChart{{1020, -1020}, kSu, 1}, NorthChart{{50, -1990}, kLa, 0}}) {
    // Its number over its abbreviation, a line each from the top of the label's box.
    const int sign = Chart().bodies[chart.referenceBody].placements[chart.placement].sign;
    const double x = chart.topLeft.x, y = chart.topLeft.y;
    bool number = false, abbreviation = false;
    for (const DrawCall* c : page.OfKind(DrawOp::TextInBox)) {
      number |= c->box == Box{x + 432, y, x + 528, y - 40} && c->text == Format("%d", sign + 1);
      abbreviation |= c->box == Box{x + 432, y - 40, x + 528, y - 80} && c->text == kSignInfo[sign].abbreviation;
    }
    EXPECT_TRUE(number && abbreviation) << x << " " << y;
  }
  EXPECT_NE(page.FindText("ЧАНДРА КУНДАЛИ"), nullptr);
  EXPECT_NE(page.FindText("Tran"), nullptr);  // the transit panel
  const DrawCall* weekday = page.FindText("День недели:");
  ASSERT_NE(weekday, nullptr) << "the transit panel's weekday label above its box";
  EXPECT_EQ(weekday->points[0].x, 1120);
}

TEST(Pages, DivisionalPagesShowTheirSixChartsWithCaptions) {
  struct Case {
    int mode;
    std::vector<std::string> captions;  // captions of the square styles as written, in drawing order
  };
  // clang-format off
  const Case cases[] = {
      {4,
       {"\nD - 1\n\nРАШИ\n\nФизический уровень существования",
        "\nD - 9\n\nНАВАМША\n\nБрак и партнер в браке, дхарма, общение с людьми, таланты, внутреннее 'я'",
        "\nD - 2\n\nХОРА\n\nБогатство и деньги", "\nD - 3\n\nДРЕККАНА\n\nБратья и сестры",
        "\nD - 12\n\nДВАДАШАМША\n\nРодители (также дяди, тети, бабушки, дедушки - кровные родственники)",
        "\nD - 30\n\nТРИМШАМША\n\nПреступления и наказания, подсознательное 'я', некоторые болезни"}},
      {8,
       {"\nD - 7\n\nСАПТАМША", "\nD - 10\n\nДАШАМША", "\nD - 16\n\nШОДАШАМША", "\nD - 60\n\nШАШТЬЯМША",
        "\nD - 4\n\nЧАТУРТХАМША", "\nD - 20\n\nВИМСАМША"}},
      {10,
       {"\nD - 24\n\nЧАТУРВИМСАМША\n\nОбучение, знание и образование",
        "\nD - 27\n\nНАКШАТРАМША\n\nСильные и слабые стороны личности, наследственность",
        "\nD - 40\n\nКХАВЕДАМША\n\nБлагоприятные и неблагоприятные события",
        "\nD - 45\n\nАКШАВЕДАМША\n\nРазличные предметы", "\nD - 5\n\nПАНЧАМША\n\nСлава, влияние и власть",
        "\nD - 6\n\nШАШТХАМША\n\nПроблемы со здоровьем"}},
      {14,
       {"\nD - 8\n\nАШТАМША", "\nD - 11\n\nРУДРАМША", "\nD - 81\n\nНАВА-НАВАМША", "\nD - 108\n\nАШТОТТАРАМША",
        "\nD - 144\n\nДВАДАША-\nДВАДАШАМША", "\nD - 150\n\nНАДИ АМША"}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(CaptionWords(Drawn(c.mode)), CaptionWords(c.captions)) << "mode " << c.mode;

  // Circular style: small wheels named РАСИ, НАВАМША and "D - n".
  const RecordingCanvas wheels = Drawn(3);
  for (const char* caption : {"РАСИ", "НАВАМША", "D - 2", "D - 3", "D - 12", "D - 30"})
    EXPECT_NE(wheels.FindText(caption), nullptr) << caption;
  const RecordingCanvas lastWheels = Drawn(12);
  for (const char* caption : {"D - 8", "D - 11", "D - 81", "D - 108", "D - 144", "D - 150"})
    EXPECT_NE(lastWheels.FindText(caption), nullptr) << caption;
  // The wheels stand at x 200 and 1100, y -200, -1000, -1800: the caption
  // box of the first is centred on (500, -500).
  const DrawCall* rasi = wheels.FindText("РАСИ");
  ASSERT_NE(rasi, nullptr);
  EXPECT_DOUBLE_EQ((rasi->box.left + rasi->box.right) / 2, 500);
  EXPECT_DOUBLE_EQ((rasi->box.top + rasi->box.bottom) / 2, -500);
}

}  // namespace
