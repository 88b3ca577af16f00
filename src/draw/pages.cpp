#include "draw/pages.h"

#include <cmath>
#include <string>

#include "draw/page_tables.h"
#include "draw/palette.h"
#include "draw/panels.h"
#include "draw/square_charts.h"
#include "draw/text_fit.h"
#include "draw/wheel.h"
#include "jyotish/position_text.h"
#include "text/format.h"

namespace tarkon {
namespace {

constexpr int kLastMode = kPageCount - 1;
constexpr int kLastZoomStep = 13;
constexpr double kZoomRatio = 1.122462049;  // the sixth root of 2: six steps double the scale

// A text at a point, with the room it has up to `right`: the next text, the
// edge of a wheel or of the page.
struct PlacedText {
  Point at;
  const char* text;
  double right;
};

// The page's right edge, which the texts in the right-hand column end before.
constexpr double kRightEdge = kPageWidth;
// The left-hand texts under the wheel end before the transit wheel's labels,
// and those level with the wheel's lower rim before the rim: the syllable's
// row meets it at x 431, the weekday's at 565.
constexpr double kBeforeTransitWheel = 1170;
constexpr double kSyllableRight = 430, kWeekdayRight = 560;
// The chart number and the stamp end before the wheel's rim above their left.
constexpr double kBeforeWheelTop = 350;

// The transit wheel beside the natal one: its labels (out to 397 units from
// its centre) keep clear of the natal wheel, of the transit data above it
// and of the transit panel below it, and end inside the page.
constexpr Point kTransitWheelTopLeft{1280, -1210};

// The natal moment's local time of a sun event stored as UT.
std::string NatalSunEventText(const CTKDoc& doc, double utMjd) {
  return FormatSunEventTimeWithEra(doc.natalMoment.zoneHours / 24 + utMjd);
}

// The syllable of the pada the natal Moon stands in (108 padas of 3°20').
const char* MoonSyllable(const CTKDoc& doc) {
  return PadaSyllable(static_cast<int>(doc.bodies[kMo].placements[1].longitude * 3 / 10));
}

void DrawCircularMainPage(Canvas& canvas, const CTKDoc& doc, std::string_view creationStamp) {
  const Pen pagePen = canvas.SelectPen(SolidPen(2, kNavy));
  DrawCircularChart(canvas, doc, Point{750, -750});
  DrawSmallWheel(canvas, doc, 0, "ТРАНЗИТ", kTransitWheelTopLeft);

  // The labels and values stand on the white page.
  canvas.SetTextBackground(kWhite);
  canvas.SetTextColour(kDarkRed);
  // clang-format off
  constexpr PlacedText kLabels[] = {
      {{1400, -50}, "Данные Натальной Карты", kRightEdge}, {{1500, -870}, "Данные Транзита", kRightEdge},
      {{50, -1400}, "Слог:", 150},                         {{50, -1450}, "День недели:", 270},
      {{50, -1500}, "Аянамса:", 240},                      {{50, -1550}, "Восход:", 240},
      {{610, -1550}, "Закат:", 760},
  };
  // clang-format on
  for (const PlacedText& label : kLabels) FittedTextAt(canvas, label.at, label.text, label.right);

  canvas.SetTextColour(kBlack);
  const struct {
    Point at;
    std::string text;
    double right;
  } values[] = {
      {{50, -50}, FormatChartNumber(doc), kBeforeWheelTop},
      {{50, -100}, std::string(creationStamp), kBeforeWheelTop},
      {{1400, -100}, doc.surname, kRightEdge},
      {{1400, -150}, doc.givenName, kRightEdge},
      {{1400, -200}, FormatBirthDateTime(doc), kRightEdge},
      {{1400, -250}, doc.placeName, kRightEdge},
      {{1400, -300}, FormatBirthCoordinates(doc), kRightEdge},
      {{1500, -920}, doc.transitTitle, kRightEdge},
      {{1500, -970}, FormatTransitDateTime(doc), kRightEdge},
      {{1500, -1020}, FormatTransitCoordinates(doc), kRightEdge},
      {{1500, -1070}, FormatInterval(doc), kRightEdge},
      {{150, -1400}, MoonSyllable(doc), kSyllableRight},
      {{270, -1450}, FormatWeekday(doc.natalMoment.weekday), kWeekdayRight},
      {{240, -1500}, FormatAyanamsa(doc), kBeforeTransitWheel},
      {{240, -1550}, NatalSunEventText(doc, doc.natalSunEvents.sunrise), 610},
      {{760, -1550}, NatalSunEventText(doc, doc.natalSunEvents.sunset), kBeforeTransitWheel},
  };
  for (const auto& value : values) FittedTextAt(canvas, value.at, value.text, value.right);

  DrawPeriodTable(canvas, doc);
  DrawPlanetTable(canvas, doc, Point{50, -1620});
  DrawTransitPanel(canvas, doc, Point{1210, -1970});
  // The upagrahas fill the space under the planet table; the special points
  // table belongs to the South Indian page, and its box would lie over the
  // planet table here.
  DrawUpagrahaTable(canvas, doc);
  canvas.SelectPen(pagePen);
}

void DrawSouthMainPage(Canvas& canvas, const CTKDoc& doc) {
  DrawSouthChart(canvas, doc, 1, "", Point{50, -50}, 240);
  DrawSouthChart(canvas, doc, 9,
                 "\nD - 9\n\nНАВАМША\n\nБрак и партнер в браке, дхарма, общение с людьми, таланты, "
                 "внутреннее 'я'",
                 Point{1020, -50}, 240);
  const std::string transitCaption = "\nТРАНЗИТ\n\n" + doc.transitTitle + "\n" + FormatTransitDateTime(doc) + "\n" +
                                     FormatTransitCoordinates(doc) + "\n\n" + FormatInterval(doc);
  // The transit chart's right edge is the page's.
  DrawSouthChart(canvas, doc, 0, transitCaption, Point{kPageWidth - 4 * 193, -1985}, 193);

  // The birth data in the empty centre of the rasi chart, one line a row.
  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kWhite);
  // clang-format off
  const std::string centre[] = {
      FormatChartNumber(doc),       doc.surname,   doc.givenName, FormatBirthDateTime(doc),
      doc.placeName,                FormatBirthCoordinates(doc),
      "День недели: " + FormatWeekday(doc.natalMoment.weekday),
  };
  // clang-format on
  double top = -320;
  for (const std::string& line : centre) {
    FittedTextInBox(canvas, Box{290, top, 770, top - 60}, line, TextLayout::Centred);
    top -= 60;
  }

  DrawPlanetTable(canvas, doc, Point{60, -1030});
  DrawSpecialPointsTable(canvas, doc);
  DrawAshtakavargaPanel(canvas, doc);
  DrawKarakaPanel(canvas, doc);
}

void DrawNorthMainPage(Canvas& canvas, const CTKDoc& doc) {
  constexpr struct {
    Point topLeft;
    int placement;
    FirstHouseFrom firstHouse;
    const char* caption;
  } kCharts[] = {
      {{50, -50}, 1, FirstHouseFrom::Lagna, "\n\nЛАГНА КУНДАЛИ"},
      {{1020, -50}, 9, FirstHouseFrom::Lagna, "\nD - 9\n\nНАВАМША"},
      {{50, -1020}, 1, FirstHouseFrom::Moon, "\n\nЧАНДРА КУНДАЛИ"},
      {{1020, -1020}, 1, FirstHouseFrom::Sun, "\n\nСУРЬЯ КУНДАЛИ"},
      {{50, -1990}, 0, FirstHouseFrom::Lagna, "\n\nТРАНЗИТ"},
  };
  for (const auto& chart : kCharts) {
    DrawNorthChart(canvas, doc, chart.placement, chart.caption, chart.topLeft, chart.firstHouse);
  }
  DrawTransitPanel(canvas, doc, Point{1120, -2100});
}

// Six charts of divisional page `page` (1..4) in style `style` (0 circular,
// 1 South Indian, 2 North Indian), three rows of two.
void DrawDivisionalPage(Canvas& canvas, const CTKDoc& doc, int style, int page) {
  constexpr double kWheelX[] = {200, 1100}, kWheelY[] = {-200, -1000, -1800};
  constexpr double kSouthX[] = {150, 1040}, kSouthY[] = {-50, -940, -1830};
  constexpr double kNorthX[] = {50, 1020}, kNorthY[] = {-50, -1020, -1990};
  for (int i = 0; i < kChartsPerDivisionalPage; ++i) {
    const int column = i % 2, row = i / 2;
    const int division = kDivisionalPageDivisions[page - 1][i];
    const int placement = PlacementOfDivision(division);
    const DivisionalTitle& title = DivisionalTitleOf(placement);
    const std::string number = Format("%d", division);
    if (style == 0) {
      const std::string caption = division == 1 ? "РАСИ" : division == 9 ? "НАВАМША" : "D - " + number;
      DrawSmallWheel(canvas, doc, placement, caption, Point{kWheelX[column], kWheelY[row]});
    } else if (style == 1) {
      const std::string caption = "\nD - " + number + "\n\n" + title.name + "\n\n" + title.subject;
      DrawSouthChart(canvas, doc, placement, caption, Point{kSouthX[column], kSouthY[row]}, 220);
    } else {
      const std::string caption = "\nD - " + number + "\n\n" + title.name;
      DrawNorthChart(canvas, doc, placement, caption, Point{kNorthX[column], kNorthY[row]}, FirstHouseFrom::Lagna);
    }
  }
}

}  // namespace

void DrawPage(Canvas& canvas, const CTKDoc& doc, int mode, std::string_view creationStamp) {
  if (mode < 1 || mode > kLastMode) mode = 0;
  // Every page starts from the same state whatever the canvas last drew:
  // a thin black pen, a white brush, black text on white.
  const Pen pen = canvas.SelectPen(SolidPen(1, kBlack));
  const Brush brush = canvas.SelectBrush(SolidBrush(kWhite));
  canvas.SetTextColour(kBlack);
  canvas.SetTextBackground(kWhite);

  const int style = mode % 3;
  const int page = mode / 3;
  if (page > 0)
    DrawDivisionalPage(canvas, doc, style, page);
  else if (style == 0)
    DrawCircularMainPage(canvas, doc, creationStamp);
  else if (style == 1)
    DrawSouthMainPage(canvas, doc);
  else
    DrawNorthMainPage(canvas, doc);

  canvas.SelectPen(pen);
  canvas.SelectBrush(brush);
}

int NextDivisionalMode(int mode) {
  // A mode outside the pages shows the circular main page, and steps from there.
  if (mode < 0 || mode > kLastMode) mode = 0;
  const int next = mode + 3;
  return next > kLastMode ? mode - 9 : next;
}

double ZoomScale(int step) { return 0.5 * std::pow(kZoomRatio, step); }

int NextZoomStep(int step) { return step >= kLastZoomStep || step < 0 ? 0 : step + 1; }

}  // namespace tarkon
