// The geometry of every page of a table of charts chosen for their crowds —
// bodies in one degree, a sign holding eight of them, a node on the lagna, a
// southern birth — drawn on the recording canvas: no two body labels of a
// wheel overlap, no two texts run into each other, no label hides a text
// beside the wheel, and everything lies on the page of 1980 x 2970 units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "document/chart_pipeline.h"
#include "draw/pages.h"
#include "support/recording_canvas.h"

namespace tarkon {
namespace {

using testing::DrawCall;
using testing::DrawOp;
using testing::RecordingCanvas;
using testing::TextExtent;

constexpr Rgb kLabelYellow{255, 255, 150};
constexpr double kLabelRadius = 35;
// Two boxes meeting along an edge do not overlap; rounding may leave them
// this much into each other.
constexpr double kTouch = 0.01;

struct Birth {
  const char* name;  // of the test case
  const char* what;
  int day, month, year, hour, minute, second;
  float zone;
  int latDeg, latMin;
  bool south;
  int lonDeg, lonMin;
  bool west;
};

// clang-format off
constexpr Birth kBirths[] = {
    {"Moscow1986", "Moscow 1986: Mercury under the lagna, Pluto beside Venus", 27, 11, 1986, 6, 42, 10, 3, 55, 45, false, 37, 35, false},
    {"Moscow1962", "Moscow 1962: eight bodies in Capricorn", 5, 2, 1962, 7, 30, 0, 3, 55, 45, false, 37, 35, false},
    {"Delhi2019", "Delhi 2019: Sun, Moon and Jupiter within 2.2 degrees", 26, 12, 2019, 9, 0, 0, 5.5f, 28, 36, false, 77, 12, false},
    {"Moscow2001", "Moscow 2001: Rahu on the lagna", 15, 3, 2001, 11, 15, 0, 3, 55, 45, false, 37, 35, false},
    {"Sydney1975", "Sydney 1975: a southern birth", 10, 7, 1975, 14, 30, 0, 10, 33, 52, true, 151, 12, false},
    {"NewYork1961", "New York 1961: a western birth in summer time", 12, 4, 1961, 9, 7, 0, -5, 40, 43, false, 74, 0, true},
};
// clang-format on

// How the test names a chart in its messages.
void PrintTo(const Birth& b, std::ostream* out) { *out << b.name; }

// The longest texts a user types: thirty letters of a surname and a given
// name, long place and transit names.
CTKDoc ChartOf(const Birth& b) {
  CTKDoc doc;
  doc.natalMoment.day = b.day;
  doc.natalMoment.month = b.month;
  doc.natalMoment.year = b.year;
  doc.natalMoment.hour = b.hour;
  doc.natalMoment.minute = b.minute;
  doc.natalMoment.second = b.second;
  doc.natalPlace.zone = b.zone;
  doc.natalPlace.latDeg = static_cast<uint8_t>(b.latDeg);
  doc.natalPlace.latMin = static_cast<uint8_t>(b.latMin);
  doc.natalPlace.south = b.south;
  doc.natalPlace.lonDeg = static_cast<uint8_t>(b.lonDeg);
  doc.natalPlace.lonMin = static_cast<uint8_t>(b.lonMin);
  doc.natalPlace.west = b.west;
  doc.transitMoment = doc.natalMoment;
  doc.transitMoment.year = b.year + 30;
  doc.transitPlace = doc.natalPlace;
  doc.transitInterval = 30;
  doc.chartNumber = 123456;
  doc.surname = "Константинопольская-Щербакова";
  doc.givenName = "Александра-Шарлотта Ивановна";
  doc.placeName = "Санкт-Петербург, Ленинградская область, Россия";
  doc.transitTitle = "Возвращение Солнца в знак рождения, Санкт-Петербург";
  ComputeChart(doc);
  return doc;
}

bool Overlap(const Box& a, const Box& b) {
  return std::min(a.right, b.right) - std::max(a.left, b.left) > kTouch &&
         std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > kTouch;
}

bool DiscMeetsBox(Point centre, double radius, const Box& b) {
  const double dx = centre.x - std::clamp(centre.x, b.left, b.right);
  const double dy = centre.y - std::clamp(centre.y, b.bottom, b.top);
  return std::hypot(dx, dy) < radius - kTouch;
}

Point CentreOf(const Box& b) { return {(b.left + b.right) / 2, (b.top + b.bottom) / 2}; }

std::vector<Point> LabelDiscs(const RecordingCanvas& canvas) {
  std::vector<Point> discs;
  for (const DrawCall* c : canvas.OfKind(DrawOp::Ellipse))
    if (c->brush == SolidBrush(kLabelYellow)) discs.push_back(CentreOf(c->box));
  return discs;
}

// The points a call covers: its ends, corners, or the text's extent.
std::vector<Point> Reach(const DrawCall& c) {
  switch (c.op) {
    case DrawOp::Line:
    case DrawOp::Polygon: return c.points;
    case DrawOp::Rectangle:
    case DrawOp::Ellipse: return {{c.box.left, c.box.top}, {c.box.right, c.box.bottom}};
    case DrawOp::Arc: {
      std::vector<Point> points;
      for (int i = 0; i <= 16; ++i) {
        const double a = (c.start + c.sweep * i / 16) * std::numbers::pi / 180;
        points.push_back({c.points[0].x + c.radius * std::cos(a), c.points[0].y + c.radius * std::sin(a)});
      }
      return points;
    }
    case DrawOp::TextAt:
    case DrawOp::TextInBox: {
      const Box e = TextExtent(c);
      return {{e.left, e.top}, {e.right, e.bottom}};
    }
  }
  return {};
}

std::string Describe(const DrawCall& c) {
  const Box e = TextExtent(c);
  return "\"" + c.text + "\" " + std::to_string(e.left) + "," + std::to_string(e.top) + " - " +
         std::to_string(e.right) + "," + std::to_string(e.bottom) + " size " + std::to_string(c.textSize);
}

class PageGeometry : public ::testing::TestWithParam<Birth> {};

TEST_P(PageGeometry, NothingHiddenNothingOffThePage) {
  SCOPED_TRACE(GetParam().what);
  const CTKDoc doc = ChartOf(GetParam());
  for (int mode = 0; mode < kPageCount; ++mode) {
    SCOPED_TRACE("page " + std::to_string(mode));
    RecordingCanvas canvas;
    DrawPage(canvas, doc, mode, "31.12.2026 23:59");

    const std::vector<Point> discs = LabelDiscs(canvas);
    for (size_t i = 0; i < discs.size(); ++i)
      for (size_t j = i + 1; j < discs.size(); ++j)
        EXPECT_GE(std::hypot(discs[i].x - discs[j].x, discs[i].y - discs[j].y), 2 * kLabelRadius - kTouch)
            << "label discs at " << discs[i].x << "," << discs[i].y << " and " << discs[j].x << "," << discs[j].y;

    // The texts of the tables, cells, captions and the page, and the wheels'
    // own texts; only a body's label may lie over the wheel's rings.
    std::vector<const DrawCall*> texts;
    for (const DrawCall* c : canvas.Texts())
      if (c->textBackground != kLabelYellow && !c->text.empty()) texts.push_back(c);
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j)
        EXPECT_FALSE(Overlap(TextExtent(*texts[i]), TextExtent(*texts[j])))
            << Describe(*texts[i]) << " runs into " << Describe(*texts[j]);
    for (const Point& disc : discs)
      for (const DrawCall* c : canvas.OfKind(DrawOp::TextAt))
        EXPECT_FALSE(DiscMeetsBox(disc, kLabelRadius, TextExtent(*c)))
            << "the label at " << disc.x << "," << disc.y << " covers " << Describe(*c);

    for (const DrawCall& c : canvas.calls)
      for (const Point& p : Reach(c)) {
        EXPECT_TRUE(p.x >= 0 && p.x <= kPageWidth && p.y <= 0 && p.y >= -kPageHeight)
            << "drawn at " << p.x << "," << p.y << (c.text.empty() ? "" : " by " + Describe(c));
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Charts, PageGeometry, ::testing::ValuesIn(kBirths),
                         [](const ::testing::TestParamInfo<Birth>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarkon
