/*
 * Draws the box, rules and text rows of the panels, limiting each text of a row by where the next
 * one starts.
 */
#include "draw/panel_frame.h"

#include "draw/palette.h"
#include "draw/text_fit.h"

namespace tarkon {

void DrawPanelBox(Canvas& canvas, const Box& box) {
  const Brush brush = canvas.SelectBrush(SolidBrush(kLightYellow));
  canvas.Rectangle(box);
  canvas.SelectBrush(brush);
}

void DrawRule(Canvas& canvas, double left, double right, double y) { Line(canvas, {left, y}, {right, y}); }

void DrawRowTexts(Canvas& canvas, double x, double y, std::span<const RowText> texts, double right) {
  for (size_t i = 0; i < texts.size(); ++i) {
    double end = right;
    if (i + 1 < texts.size()) {
      // A next text that begins with a blank keeps its distance itself.
      end = x + texts[i + 1].dx;
      // Makes up for the gap FittedTextAt takes off: with columns at 65 and 250, the first text
      // may fill all 185 units.
      if (texts[i + 1].text.starts_with(' ')) end += kTextGap;
    }
    FittedTextAt(canvas, {x + texts[i].dx, y}, texts[i].text, end);
  }
}

}  // namespace tarkon
