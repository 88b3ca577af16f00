// A canvas that draws nothing and records every call, so tests can ask what
// was drawn where, in which pen, brush and colours.
#pragma once

#include <string>
#include <vector>

#include "draw/canvas.h"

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
    calls.push_back(DrawCall{op, {}, {}, 0, 0, 0, {}, TextLayout::Centred, pen_, brush_, textColour_, textBackground_});
    return calls.back();
  }

  Pen pen_ = SolidPen(1, kBlack);
  Brush brush_ = SolidBrush(kWhite);
  Rgb textColour_ = kBlack;
  Rgb textBackground_ = kWhite;
  Point current_{};
};

}  // namespace tarkon::testing
