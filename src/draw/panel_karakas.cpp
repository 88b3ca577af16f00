// The karaka panel: the bodies holding the eight chara karakas and the
// karakamsha, the navamsa sign of the atmakaraka.
#include <string>

#include "chart/chart_names.h"
#include "draw/palette.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "draw/text_fit.h"

namespace tarkon {
namespace {

// "AK - Su, " and the like for the four karakas from rank `first` on.
std::string KarakaLine(const CTKDoc& doc, int first) {
  std::string line;
  for (int rank = first; rank < first + 4; ++rank) {
    line += kKarakaAbbreviations[rank];
    line += " - ";
    line += BodyAbbreviation(doc.charaKarakas[rank]);
    line += ", ";
  }
  return line;
}

}  // namespace

void DrawKarakaPanel(Canvas& canvas, const CTKDoc& doc) {
  // The box lines up with the ashtakavarga panel above it, at the page's right edge.
  constexpr double kRight = 1980;
  DrawPanelBox(canvas, {1210, -1865, kRight, -1975});
  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kBlack);
  FittedTextAt(canvas, {1220, -1875}, KarakaLine(doc, 0), kRight);

  std::string second = KarakaLine(doc, 4) + "KK - ";
  const int atmakaraka = doc.charaKarakas[0];
  if (atmakaraka >= 0 && atmakaraka < kBodyCount) {
    second += SignOf(doc.bodies[atmakaraka].navamsaSign).abbreviation;
  }
  FittedTextAt(canvas, {1220, -1925}, second, kRight);
}

}  // namespace tarkon
