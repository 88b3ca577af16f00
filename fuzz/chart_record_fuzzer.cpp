// Fuzz target for everything that follows the opening of a chart file: any
// record the loader accepts — every field as it may be, not only the entry
// ranges — is computed, written as JSON, put through one report of the
// report table and drawn as one page, on a canvas that checks every
// coordinate. Properties checked:
// - the JSON form is well-formed JSON in UTF-8 (a non-finite number would
//   have to be null);
// - every point, box, radius, angle and text size the page gives the canvas
//   is a finite number.
// Which report and which page an input gets comes from a hash of it, so a
// failure reproduces when the input is run alone.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/report_table.h"
#include "chart/chart_file.h"
#include "chart/chart_json.h"
#include "chart/chart_record.h"
#include "document/chart_pipeline.h"
#include "draw/canvas.h"
#include "draw/pages.h"
#include "fuzz_support.h"
#include "text/interpretation_reader.h"

namespace {

constexpr const char* kFuzzer = "chart_record_fuzzer";

[[noreturn]] void Violated(const char* property, const std::string& detail) {
  tarkon_fuzz::Violated(kFuzzer, property, detail);
}

using tarkon::Box;
using tarkon::Point;

constexpr int kPageModes = 15;

void CheckFinite(double value, const char* what) {
  if (!std::isfinite(value)) Violated("a page gave the canvas a non-finite number", what);
}
void CheckPoint(Point p, const char* what) {
  CheckFinite(p.x, what);
  CheckFinite(p.y, what);
}
void CheckBox(const Box& b, const char* what) {
  CheckFinite(b.left, what);
  CheckFinite(b.top, what);
  CheckFinite(b.right, what);
  CheckFinite(b.bottom, what);
}

// A canvas that draws nothing and checks what it is given.
class CheckingCanvas final : public tarkon::Canvas {
 public:
  tarkon::Pen SelectPen(const tarkon::Pen& pen) override {
    CheckFinite(pen.width, "pen width");
    return std::exchange(pen_, pen);
  }
  tarkon::Brush SelectBrush(const tarkon::Brush& brush) override { return std::exchange(brush_, brush); }
  void MoveTo(Point p) override { CheckPoint(p, "MoveTo"); }
  void LineTo(Point p) override { CheckPoint(p, "LineTo"); }
  void Rectangle(const Box& box) override { CheckBox(box, "Rectangle"); }
  void Ellipse(const Box& box) override { CheckBox(box, "Ellipse"); }
  void Polygon(const std::vector<Point>& points) override {
    for (const Point& p : points) CheckPoint(p, "Polygon");
  }
  void Arc(Point centre, double radius, double startDegrees, double sweepDegrees) override {
    CheckPoint(centre, "Arc centre");
    CheckFinite(radius, "Arc radius");
    CheckFinite(startDegrees, "Arc start");
    CheckFinite(sweepDegrees, "Arc sweep");
  }
  void SetTextColour(tarkon::Rgb) override {}
  void SetTextBackground(tarkon::Rgb) override {}
  double SetTextSize(double size) override {
    CheckFinite(size, "text size");
    if (size <= 0) Violated("a page set a text size that is not positive", std::to_string(size));
    return std::exchange(textSize_, size);
  }
  double TextWidth(std::string_view text, double size) const override {
    return static_cast<double>(text.size()) * size * 0.5;
  }
  void TextAt(Point p, std::string_view) override { CheckPoint(p, "TextAt"); }
  void TextInBox(const Box& box, std::string_view, tarkon::TextLayout) override { CheckBox(box, "TextInBox"); }

 private:
  tarkon::Pen pen_{};
  tarkon::Brush brush_{};
  double textSize_ = tarkon::kPageFontSize;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  tarkon::CTKDoc doc;
  std::string error;
  if (!tarkon::LoadChartBytes(bytes, doc, error)) return 0;
  tarkon::ComputeChart(doc);

  const std::string json = tarkon::ChartToJson(doc);
  if (!nlohmann::json::accept(json)) Violated("the JSON form is not well-formed JSON", json.substr(0, 200));

  const uint32_t h = tarkon_fuzz::Fnv1a(data, size);
  // No library: every entry a report asks for gives its failure line, and
  // the report goes on around it, as it does for a user's missing file.
  const tarkon::InterpretationLibrary library{"/nonexistent-tarkon-library"};
  const auto reports = tarkon::Reports();
  const tarkon::Report& report = reports[h % reports.size()];
  if (report.build(doc, library).empty()) Violated("a report came out empty", report.name);

  CheckingCanvas canvas;
  tarkon::DrawPage(canvas, doc, static_cast<int>((h / reports.size()) % kPageModes), "01.01.2000 00:00");
  return 0;
}
