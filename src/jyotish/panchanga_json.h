// The panchanga and the Yogini periods as members of the chart's JSON
// object: "panchanga" (times as UT MJDs, like the sun events) and "yogini"
// (times as local MJDs of the birth's clock, like the period dates).
#pragma once

#include <string>
#include <vector>

#include "chart/chart_record.h"
#include "jyotish/panchanga.h"
#include "jyotish/yogini_dasha.h"
#include "text/json_writer.h"

namespace tarkon {

// "panchanga": {vara, sunrise, sunset, tithi, tithiStart, tithiEnd,
// nakshatra, nakshatraStart, nakshatraEnd, yoga, yogaStart, yogaEnd, karana,
// karanaStart, karanaEnd, rahuKalam, gulikaKalam, yamaganda, abhijit}, the
// last four [start, end]; written into the object `w` has open.
void WritePanchangaJson(JsonWriter& w, const Panchanga& panchanga);

// "yogini": [{yogini, start, end, sub: [{yogini, start, end} × 8]} …].
void WriteYoginiJson(JsonWriter& w, const std::vector<YoginiPeriod>& periods);

// The chart's JSON object (every field of the record) with the panchanga of
// the natal moment and the Yogini periods added, computed here.
std::string ChartToJsonWithPanchanga(const CTKDoc& doc);

}  // namespace tarkon
