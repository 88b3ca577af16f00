// Many charts at once: the row of the results table that each computed chart
// gives, and the run that reads, computes and writes them on several threads
// in input order (ordered_batch.h).
#pragma once

#include <string>
#include <vector>

#include "chart/chart_record.h"

namespace tarkon {

// The bodies of a results row, in order: La Su Mo Ma Me Ju Ve Sa Ra Ke Ur Ne Pl.
inline constexpr int kBatchRowBodies = 13;

// The column names of a results row: "line", then for each body
// "<Ab>_longitude", "<Ab>_sign", "<Ab>_house", "<Ab>_nakshatra", "<Ab>_pada",
// then "ayanamsa", "dashaLord", "dashaBalanceDays".
std::vector<std::string> BatchHeader();

// Appends the row of a computed chart with its line number, as a CSV line
// ended by CR LF: sidereal longitudes with six decimals; sign, house (from
// the lagna's sign), nakshatra and pada counted from 1; the natal ayanamsa;
// the two-letter abbreviation of the lord of the Vimshottari period the
// native is born in and the days left of it.
void AppendBatchRow(std::string& out, int line, const CTKDoc& doc);

}  // namespace tarkon
