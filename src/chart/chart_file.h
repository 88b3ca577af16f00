// The ".ast" chart file: the entered fields of a chart, items 1..49 in a
// fixed order, little-endian, with no header and no trailer. Everything
// derived is recomputed after loading.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "chart/chart_record.h"
#include "chart/settings_store.h"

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

// Writes all `size` bytes to `fd` or returns false with errno set.
using ChartFileWriter = std::function<bool(int fd, const char* data, std::size_t size)>;

// Saves through a temporary file in the same directory, renamed over `path`
// when complete, so a failed save leaves the previous file as it was and no
// temporary behind. Through a symbolic link the file it names is replaced and
// the link kept; an existing device or pipe is written in place. The error
// names the file.
bool SaveChartFile(const std::string& path, const CTKDoc& doc, std::string& error);
bool SaveChartFile(const std::string& path, const CTKDoc& doc, std::string& error, const ChartFileWriter& writer);

// Reads and checks the file, sets `zoom` from the setting "Zoom" and runs
// ComputeChart. On failure `doc` is untouched and the error names the file.
bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error);

}  // namespace tarkon
