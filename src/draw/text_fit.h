// Texts fitted to the room they have, measured with the canvas's font
// metrics: a text wider than its column or box is set smaller, down to
// kSmallestTextSize, and past that cut with an ellipsis, so that it never
// runs into its neighbour. Wrapped texts are broken into lines here, so
// every line is known to fit before it is drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "draw/canvas.h"

namespace tarkon {

// The smallest size a text is stepped down to: 70 % of the page font.
inline constexpr double kSmallestTextSize = 28;
// The room a text keeps from the next column or the edge of its box, so
// that two texts never read as one.
inline constexpr double kTextGap = 8;

struct FittedText {
  std::string text;
  double size = kPageFontSize;
};

// `text` on one line no wider than `width`: as it is where it fits at
// `size`; else at the largest whole size that fits, not below
// kSmallestTextSize (nor below `size` where that is smaller already); past
// that, at that size and cut with an ellipsis.
FittedText FitText(const Canvas& canvas, std::string_view text, double width, double size = kPageFontSize);

// Draws a fitted text at its size, restoring the canvas's size afterwards.
void DrawFittedAt(Canvas& canvas, Point at, const FittedText& fitted);
void DrawFittedInBox(Canvas& canvas, const Box& box, const FittedText& fitted, TextLayout layout);

// A text at a point that may reach `right` (less kTextGap). Set smaller, it
// keeps the baseline of the row it stands in.
void FittedTextAt(Canvas& canvas, Point at, std::string_view text, double right);
// A one-line layout in `box`, fitted to the box's width less kTextGap on each side.
void FittedTextInBox(Canvas& canvas, const Box& box, std::string_view text, TextLayout layout);

// The words of `text` (separated by blanks) in lines no wider than `width`
// at `size`, as many words to a line as fit; a word wider than the width
// stands alone on its line.
std::vector<std::string> BreakAtBlanks(const Canvas& canvas, std::string_view text, double width, double size);

// The lines of a wrapped text in a box `width` wide and `height` high: a
// line break starts a new line and an empty line leaves a blank one; a line
// that is too wide is set smaller to keep it whole where a small step does
// it (a date or a place is not broken), and word-wrapped otherwise; where
// the lines are too many for the height, the whole text is set smaller.
std::vector<FittedText> WrappedLines(const Canvas& canvas, std::string_view text, double width, double height);

// The wrapped layout: the lines above, each centred, from the top of the box down.
void DrawWrappedText(Canvas& canvas, const Box& box, std::string_view text);

}  // namespace tarkon
