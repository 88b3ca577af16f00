/*
 * Copies a chart's natal data into the buffer field by field and sets the flag last; nothing here
 * clears it.
 */
#include "document/chart_buffer.h"

namespace tarkon {

bool IsTransitFromBufferAvailable(const ChartBuffer& buffer) { return buffer.filled; }

void FillChartBuffer(const CTKDoc& doc, ChartBuffer& buffer) {
  buffer.name = doc.surname + " " + doc.givenName;
  buffer.placeName = doc.placeName;
  buffer.place = doc.natalPlace;
  buffer.moment = doc.natalMoment;
  buffer.filled = true;
}

}  // namespace tarkon
