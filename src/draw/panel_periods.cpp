// The period table: the nine Vimshottari periods of one cycle, from the
// start of the period the native is born in.
#include <string>

#include "draw/palette.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "draw/text_fit.h"
#include "jyotish/position_text.h"
#include "jyotish/vimshottari.h"

namespace tarkon {

namespace {

// The box ends at the page's right edge.
constexpr double kLeft = 1490, kRight = 1980;

}  // namespace

void DrawPeriodTable(Canvas& canvas, const CTKDoc& doc) {
  DrawPanelBox(canvas, {kLeft, -350, kRight, -860});
  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kDarkRed);
  FittedTextAt(canvas, {1500, -360}, "Планетные периоды", kRight);
  DrawRule(canvas, kLeft, kRight, -405);

  canvas.SetTextColour(kBlack);
  const auto periods = VimshottariPeriods(doc);
  for (int i = 0; i < kVimshottariCycleLength; ++i) {
    const DashaPeriod& period = periods[i];
    const std::string start = FormatLocalDateWithEra(period.start);
    const std::string end = " - " + FormatLocalDateWithEra(period.end);
    const RowText row[] = {
        {0, BodyAbbreviation(VimshottariLordBody(period.cycleIndex))},
        {65, start},
        {250, end},
    };
    DrawRowTexts(canvas, 1500, -410 - 50.0 * i, row, kRight);
  }
}

}  // namespace tarkon
