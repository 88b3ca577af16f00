// The drawing surface every page, wheel, square chart and panel draws on.
//
// Coordinates are page units of 0.1 mm, x to the right and y upwards, the
// origin at the top-left corner of the page (so every point of a page has
// y <= 0). The page is 1980 x 2970 units. A uniform scale, the device and the
// page font (Arial or Liberation Sans) belong to the implementation; texts are
// set in the page font at a size given as its cell height (ascent + descent)
// in page units, 40 (4 mm) unless a drawing routine sets it smaller to make a
// text fit. Texts are Windows-1251 bytes like every text of the core.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "chart/rgb.h"

namespace tarkon {

struct Point {
  double x = 0;
  double y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A box given by two opposite corners; drawing code may give them in either
// order (top above bottom or not), the canvas normalises.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  friend bool operator==(const Box&, const Box&) = default;
};

enum class PenStyle { Solid, Dotted, None };

struct Pen {
  PenStyle style = PenStyle::Solid;
  double width = 1;  // page units; a dotted pen is always 1 unit wide
  Rgb colour{};
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  bool filled = true;  // false: shapes are outlined only
  Rgb colour{255, 255, 255};
  friend bool operator==(const Brush&, const Brush&) = default;
};

// The four ways a text is laid out in a box. A one-line text wider than its
// box runs past the box's edges, but its background is kept inside the box;
// a wrapped text may run past the bottom.
enum class TextLayout {
  Centred,  // one line, centred horizontally and vertically
  Wrapped,  // centred horizontally, word-wrapped from the top, not clipped
  Right,    // one line, right-aligned, centred vertically
  Left,     // one line, left-aligned, centred vertically
};

// The page font's size: its cell height of 40 units (4 mm).
inline constexpr double kPageFontSize = 40;
// The part of the page font's cell above the baseline: 1854 of the 2288
// units of Arial's and Liberation Sans' cell.
inline constexpr double kPageFontAscent = 1854.0 / 2288.0;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

inline Pen SolidPen(double width, Rgb colour) { return Pen{PenStyle::Solid, width, colour}; }
inline Pen DottedPen(Rgb colour) { return Pen{PenStyle::Dotted, 1, colour}; }
inline Pen NoPen() { return Pen{PenStyle::None, 0, kBlack}; }
inline Brush SolidBrush(Rgb colour) { return Brush{true, colour}; }
inline Brush HollowBrush() { return Brush{false, kWhite}; }

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Selecting a pen or brush returns the one it replaces, so a component
  // that selects its own can restore the page's afterwards.
  virtual Pen SelectPen(const Pen& pen) = 0;
  virtual Brush SelectBrush(const Brush& brush) = 0;

  virtual void MoveTo(Point p) = 0;
  virtual void LineTo(Point p) = 0;  // draws from the current point, which moves to p

  // Outlined with the pen and filled with the brush.
  virtual void Rectangle(const Box& box) = 0;
  virtual void Ellipse(const Box& box) = 0;
  // A closed polygon, outlined and filled; stands in for an outline filled
  // from a point up to its border.
  virtual void Polygon(const std::vector<Point>& points) = 0;
  // An arc of the circle with the given centre and radius, from `startDegrees`
  // through `sweepDegrees`, counterclockwise in the y-up system; pen only.
  virtual void Arc(Point centre, double radius, double startDegrees, double sweepDegrees) = 0;

  // Text colour and the opaque background drawn behind every text.
  virtual void SetTextColour(Rgb colour) = 0;
  virtual void SetTextBackground(Rgb colour) = 0;
  // The size of the texts drawn from now on, the cell height of the page
  // font in page units (kPageFontSize when the canvas is made); returns the
  // size it replaces.
  virtual double SetTextSize(double size) = 0;
  // The width in page units of `text` set on one line in the page font at
  // `size`: what TextAt covers, and what a one-line layout centres or aligns.
  virtual double TextWidth(std::string_view text, double size) const = 0;

  // Text whose top-left corner is at p; its cell reaches the text size below p.
  virtual void TextAt(Point p, std::string_view text) = 0;
  virtual void TextInBox(const Box& box, std::string_view text, TextLayout layout) = 0;
};

// Shorthand used by every drawing routine.
inline void Line(Canvas& canvas, Point from, Point to) {
  canvas.MoveTo(from);
  canvas.LineTo(to);
}

}  // namespace tarkon
