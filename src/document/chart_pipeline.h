// The chart computation: from the entered fields of a chart to every derived
// field. ComputeChart and ComputeTransit are the only writers of derived
// chart fields; both are deterministic functions of the record and may run
// on several threads at once, each with its own engine context.
#pragma once

#include "astro/astro_context.h"
#include "chart/chart_record.h"

namespace tarkon {

// The full computation.
void ComputeChart(CTKDoc& doc, AstroContext& ctx);
void ComputeChart(CTKDoc& doc);

// The transit refresh: the transit moment's derived fields, its sun events
// and day flag, placement 0 of every body with its relations, house
// statistics and arudha padas. The natal position blocks stay untouched.
void ComputeTransit(CTKDoc& doc, AstroContext& ctx);
void ComputeTransit(CTKDoc& doc);

}  // namespace tarkon
