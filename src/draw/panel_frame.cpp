/*
 * Draws with the pen and text colours the caller has already selected, so those must be set first.
 */
#include "draw/panel_frame.h"

#include "draw/palette.h"

namespace tarkon {

void DrawPanelBox(Canvas& canvas, const Box& box) {
  // SelectBrush returns the brush it replaces, restored below.
  const Brush brush = canvas.SelectBrush(SolidBrush(kLightYellow));
  canvas.Rectangle(box);
  canvas.SelectBrush(brush);
}

void DrawRule(Canvas& canvas, double left, double right, double y) { Line(canvas, {left, y}, {right, y}); }

void DrawRowTexts(Canvas& canvas, double x, double y, std::span<const RowText> texts) {
  for (const RowText& t : texts) canvas.TextAt({x + t.dx, y}, t.text);
}

}  // namespace tarkon
