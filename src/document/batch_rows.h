// Many charts at once: the work of a batch run spread over several threads,
// each with its own engine context, and the row of the results table that
// each computed chart gives.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "astro/astro_context.h"
#include "chart/chart_record.h"

namespace tarkon {

// The bodies of a results row, in order: La Su Mo Ma Me Ju Ve Sa Ra Ke Ur Ne Pl.
inline constexpr int kBatchRowBodies = 13;

// The column names of a results row: "line", then for each body
// "<Ab>_longitude", "<Ab>_sign", "<Ab>_house", "<Ab>_nakshatra", "<Ab>_pada",
// then "ayanamsa", "dashaLord", "dashaBalanceDays".
std::vector<std::string> BatchHeader();

// The row of a computed chart with its line number: sidereal longitudes with
// six decimals; sign, house (from the lagna's sign), nakshatra and pada
// counted from 1; the natal ayanamsa; the two-letter abbreviation of the lord
// of the Vimshottari period the native is born in and the days left of it.
std::vector<std::string> BatchRow(int line, const CTKDoc& doc);

// Runs work(k, ctx) for every k in 0..count-1 on `jobs` threads (at least one,
// at most count), each thread with one engine context of its own that it
// passes to every item it takes. Items are taken in order as threads become
// free; each item must write only its own result slot and must not throw.
// `progress(done)` is called on the calling thread about five times a second
// while the work runs (never when it is null). Returns when every item is done.
void RunBatch(std::size_t count, int jobs, const std::function<void(std::size_t, AstroContext&)>& work,
              const std::function<void(std::size_t)>& progress = nullptr);

}  // namespace tarkon
