// A canvas that draws nothing and records every call, so tests can ask what
// was drawn where, in which pen, brush, colours and text size. It measures
// texts with the advance widths of the page font (page_font_metrics.h), so a
// layout that fits here fits on the screen and on paper too.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "support/page_font_metrics.h"

namespace tarkon::testing {

enum class DrawOp { Line, Rectangle, Ellipse, Polygon, Arc, TextAt, TextInBox };

// One drawing call with the state it was drawn in.
struct DrawCall {
  DrawOp op;
  std::vector<Point> points;                // Line: from, to; Polygon: its points; Arc: centre; TextAt: the point
  Box box{};                                // Rectangle, Ellipse, TextInBox
  double radius = 0, start = 0, sweep = 0;  // Arc
  std::string text;                         // TextAt, TextInBox (Windows-1251)
  TextLayout layout = TextLayout::Centred;
  Pen pen;
  Brush brush;
  Rgb textColour;
  Rgb textBackground;
  double textSize = kPageFontSize;
};

class RecordingCanvas final : public Canvas {
 public:
  std::vector<DrawCall> calls;

  Pen SelectPen(const Pen& pen) override {
    Pen old = pen_;
    pen_ = pen;
    return old;
  }
  Brush SelectBrush(const Brush& brush) override {
    Brush old = brush_;
    brush_ = brush;
    return old;
  }
  void MoveTo(Point p) override { current_ = p; }
  void LineTo(Point p) override {
    Record(DrawOp::Line).points = {current_, p};
    current_ = p;
  }
  void Rectangle(const Box& box) override { Record(DrawOp::Rectangle).box = box; }
  void Ellipse(const Box& box) override { Record(DrawOp::Ellipse).box = box; }
  void Polygon(const std::vector<Point>& points) override { Record(DrawOp::Polygon).points = points; }
  void Arc(Point centre, double radius, double startDegrees, double sweepDegrees) override {
    DrawCall& c = Record(DrawOp::Arc);
    c.points = {centre};
    c.radius = radius;
    c.start = startDegrees;
    c.sweep = sweepDegrees;
  }
  void SetTextColour(Rgb colour) override { textColour_ = colour; }
  void SetTextBackground(Rgb colour) override { textBackground_ = colour; }
  double SetTextSize(double size) override {
    const double old = textSize_;
    textSize_ = size;
    return old;
  }
  double TextWidth(std::string_view text, double size) const override { return PageFontTextWidth(text, size); }
  void TextAt(Point p, std::string_view text) override {
    DrawCall& c = Record(DrawOp::TextAt);
    c.points = {p};
    c.text = std::string(text);
  }
  void TextInBox(const Box& box, std::string_view text, TextLayout layout) override {
    DrawCall& c = Record(DrawOp::TextInBox);
    c.box = box;
    c.text = std::string(text);
    c.layout = layout;
  }

  // Every text drawn (at a point or in a box), in drawing order.
  std::vector<const DrawCall*> Texts() const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : calls)
      if (c.op == DrawOp::TextAt || c.op == DrawOp::TextInBox) out.push_back(&c);
    return out;
  }
  // The first text call whose text equals `text`, or null.
  const DrawCall* FindText(std::string_view text) const {
    for (const DrawCall& c : calls)
      if ((c.op == DrawOp::TextAt || c.op == DrawOp::TextInBox) && c.text == text) return &c;
    return nullptr;
  }
  std::vector<const DrawCall*> OfKind(DrawOp op) const {
    std::vector<const DrawCall*> out;
    for (const DrawCall& c : calls)
      if (c.op == op) out.push_back(&c);
    return out;
  }

 private:
  DrawCall& Record(DrawOp op) {
    calls.push_back(
        DrawCall{op, {}, {}, 0, 0, 0, {}, TextLayout::Centred, pen_, brush_, textColour_, textBackground_, textSize_});
    return calls.back();
  }

  Pen pen_ = SolidPen(1, kBlack);
  Brush brush_ = SolidBrush(kWhite);
  Rgb textColour_ = kBlack;
  Rgb textBackground_ = kWhite;
  double textSize_ = kPageFontSize;
  Point current_{};
};

// The box a drawn text covers: its line (or lines) at the text's size and
// measured width, placed as the canvas places it; left <= right, top >= bottom.
// A wrapped text is taken as its lines broken at line breaks and, greedily,
// at blanks where a line is wider than the box.
inline Box TextExtent(const DrawCall& c) {
  const double size = c.textSize;
  if (c.op == DrawOp::TextAt) {
    const Point p = c.points.front();
    return {p.x, p.y, p.x + PageFontTextWidth(c.text, size), p.y - size};
  }
  const Box b{std::min(c.box.left, c.box.right), std::max(c.box.top, c.box.bottom), std::max(c.box.left, c.box.right),
              std::min(c.box.top, c.box.bottom)};
  const double boxWidth = b.right - b.left;
  if (c.layout != TextLayout::Wrapped) {
    const double width = PageFontTextWidth(c.text, size);
    const double left = c.layout == TextLayout::Left    ? b.left
                        : c.layout == TextLayout::Right ? b.right - width
                                                        : b.left + (boxWidth - width) / 2;
    const double top = b.top - (b.top - b.bottom - size) / 2;
    return {left, top, left + width, top - size};
  }
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  while (start <= c.text.size()) {
    const std::string::size_type end = std::min(c.text.find('\n', start), c.text.size());
    std::string line;
    for (std::string::size_type i = start; i < end;) {
      const std::string::size_type blank = std::min(c.text.find(' ', i), end);
      const std::string word = c.text.substr(i, blank - i);
      const std::string joined = line.empty() ? word : line + ' ' + word;
      if (!line.empty() && PageFontTextWidth(joined, size) > boxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = joined;
      }
      i = blank + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  double widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, PageFontTextWidth(line, size));
  const double left = b.left + (boxWidth - widest) / 2;
  return {left, b.top, left + widest, b.top - size * static_cast<double>(lines.size())};
}

}  // namespace tarkon::testing
