// The South Indian chart (signs in fixed cells) and the North Indian chart
// (houses in fixed cells), sharing one routine for a cell's content.
#pragma once

#include <string_view>

#include "chart/chart_record.h"
#include "draw/canvas.h"

namespace tarkon {

// The reference body whose sign is the first house of a North Indian chart.
enum class FirstHouseFrom { Lagna = 0, Sun = 1, Moon = 2 };

void DrawSouthChart(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft,
                    int cellSize);
void DrawNorthChart(Canvas& canvas, const CTKDoc& doc, int placement, std::string_view caption, Point topLeft,
                    FirstHouseFrom firstHouse);
// The bodies, arudha labels and special-point labels of the cell of `sign`;
// `lagnaMark` draws the two strokes across the lagna's cell (South Indian only).
void DrawChartCell(Canvas& canvas, const CTKDoc& doc, int placement, Point topLeft, int size, int sign, bool lagnaMark);

}  // namespace tarkon
