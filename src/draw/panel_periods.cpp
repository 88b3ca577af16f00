// The period table: the nine Vimshottari periods of one cycle, from the
// start of the period the native is born in.
#include <string>

#include "draw/palette.h"
#include "draw/panel_frame.h"
#include "draw/panels.h"
#include "jyotish/position_text.h"
#include "jyotish/vimshottari.h"

namespace tarkon {

void DrawPeriodTable(Canvas& canvas, const CTKDoc& doc) {
  DrawPanelBox(canvas, {1490, -350, 2000, -860});
  canvas.SetTextBackground(kLightYellow);
  canvas.SetTextColour(kDarkRed);
  canvas.TextAt({1500, -360}, "Планетные периоды");
  DrawRule(canvas, 1490, 2000, -405);

  canvas.SetTextColour(kBlack);
  const auto periods = VimshottariPeriods(doc);
  for (int i = 0; i < kVimshottariCycleLength; ++i) {
    const DashaPeriod& period = periods[i];
    const double y = -410 - 50.0 * i;
    canvas.TextAt({1500, y}, BodyAbbreviation(VimshottariLordBody(period.cycleIndex)));
    canvas.TextAt({1565, y}, FormatLocalDateWithEra(period.start));
    canvas.TextAt({1750, y}, " - " + FormatLocalDateWithEra(period.end));
  }
}

}  // namespace tarkon
