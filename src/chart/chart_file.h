// The ".ast" chart file: the entered fields of a chart, items 1..49 in a
// fixed order, little-endian, with no header and no trailer. Everything
// derived is recomputed after loading.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "chart/chart_record.h"

namespace tarkon {

// The bytes of items 1..49. Strings are written as they are held (1251 bytes),
// never in the wide form.
std::string SaveChartBytes(const CTKDoc& doc);

// Reads items 1..49 into a fresh record and, only when the whole file is
// sound, replaces `doc` with it (derived fields zero; run ComputeChart next).
// On failure `doc` is untouched and `error` says what is wrong and where.
// Accepted besides what SaveChartBytes writes: the 32-bit time stamp of item
// 48, wide (UTF-16LE) strings, and bytes after item 49, which are ignored.
// Rejected: a file that ends early, a string count beyond the end, a zone
// that is not a number within a day of UT, a transit interval that is not a
// finite number, and civil date/time fields outside the entry ranges.
bool LoadChartBytes(std::string_view bytes, CTKDoc& doc, std::string& error);

}  // namespace tarkon
