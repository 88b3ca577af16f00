// The information panels beside the charts on the main pages: planets,
// special points, upagrahas, periods, ashtakavarga, transit and karakas.
#pragma once

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

void DrawPlanetTable(Canvas& canvas, const CTKDoc& doc, Point origin);
void DrawSpecialPointsTable(Canvas& canvas, const CTKDoc& doc);
void DrawUpagrahaTable(Canvas& canvas, const CTKDoc& doc);
void DrawPeriodTable(Canvas& canvas, const CTKDoc& doc);
void DrawAshtakavargaPanel(Canvas& canvas, const CTKDoc& doc);
void DrawTransitPanel(Canvas& canvas, const CTKDoc& doc, Point origin);
void DrawKarakaPanel(Canvas& canvas, const CTKDoc& doc);

}  // namespace tarkon
