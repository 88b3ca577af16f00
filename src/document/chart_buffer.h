// The chart buffer: one chart's name, natal place and natal moment, held by
// the application object for every open chart to take as its transit. It is
// never saved; it lives from program start to exit.
#pragma once

#include <string>

#include "chart/chart_record.h"

namespace tarkon {

struct ChartBuffer {
  // Set once a chart has been copied in. Until then the buffer holds nothing
  // worth a transit (its moment would read 00.00.0000 at 0°N 0°E).
  bool filled = false;
  std::string name;       // surname and given name of the chart copied
  std::string placeName;  // its natal place name
  PlaceRecord place;      // its natal place
  MomentRecord moment;    // its natal moment, derived fields included
};

// Whether "Транзит из Буфера" has anything to take: only after a chart was
// copied in with "Занести Карту в Буфер". The menu item is disabled until then.
bool IsTransitFromBufferAvailable(const ChartBuffer& buffer);

// Copies the chart's names, natal place and natal moment into the buffer,
// replacing what it held, and marks it filled. The chart is not changed.
void FillChartBuffer(const CTKDoc& doc, ChartBuffer& buffer);

}  // namespace tarkon
