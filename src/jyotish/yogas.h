// The yoga search: the last analysis of the chart computation tests the
// natal chart against the table of yoga rules and keeps every yoga it shows.
#pragma once

#include "chart/chart_record.h"

namespace tarkon {

// Rebuilds doc.yogaResults: tests the rules in table order and appends a
// record for each one that holds (at most kMaxYogaRecords of them); the count
// grows with every rule that holds.
void ComputeYogas(CTKDoc& doc);

}  // namespace tarkon
