// The frame shared by the information panels: a light-yellow box outlined
// with the page's pen, rules across it, and rows of texts at fixed offsets.
#pragma once

#include <span>
#include <string_view>

#include "draw/canvas.h"

namespace tarkon {

// The box filled light yellow and outlined with the current pen; the brush is
// left as it was.
void DrawPanelBox(Canvas& canvas, const Box& box);

// A horizontal rule from `left` to `right` at height `y`, in the current pen.
void DrawRule(Canvas& canvas, double left, double right, double y);

// A text at an offset along a row.
struct RowText {
  double dx;
  std::string_view text;
};

// Each text with its top-left corner at (x + dx, y), in the current text
// colours, the texts given in increasing dx: each has the room up to the next
// one's column (less kTextGap, unless the next begins with a blank of its
// own), the last up to `right`, and is set smaller or cut where it is wider
// (see text_fit.h).
void DrawRowTexts(Canvas& canvas, double x, double y, std::span<const RowText> texts, double right);

}  // namespace tarkon
