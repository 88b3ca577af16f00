// The fifteen pages of a chart view: three main pages (circular, South
// Indian, North Indian) and four divisional pages in each style, and the
// arithmetic of the page and zoom commands.
#pragma once

#include <string_view>

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

inline constexpr int kPageCount = 15;
inline constexpr double kPageWidth = 1980;  // page units (0.1 mm)
inline constexpr double kPageHeight = 2970;

// Draws page `mode` (0..14; anything else draws the circular main page).
// `creationStamp` is the chart's creation time as local "%d.%m.%Y %H:%M" text
// (empty when it cannot be converted); the caller converts it, since drawing
// reads no clock or time zone of its own.
void DrawPage(Canvas& canvas, const CTKDoc& doc, int mode, std::string_view creationStamp);

// F5: from a page to the next divisional page of the same style, cycling 1..4.
int NextDivisionalMode(int mode);

// The view scale of a zoom step (0..13): 0.5 times the sixth root of 2 to the step.
double ZoomScale(int step);
// F12: the next zoom step, 0 after 13.
int NextZoomStep(int step);

}  // namespace tarkon
