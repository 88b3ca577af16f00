// Opening and saving ".ast" chart files on disk: the file format of
// chart/chart_file.h read and written through the one writer of whole files,
// and a loaded chart computed at once.
#pragma once

#include <optional>
#include <string>

#include "chart/chart_record.h"
#include "document/settings_store.h"
#include "text/whole_file_writer.h"

namespace tarkon {

// Saves through the one writer of whole files: a failed save leaves the
// previous file as it was and no temporary behind.
std::optional<SaveFailure> SaveChartFile(const std::string& path, const CTKDoc& doc,
                                         const BlockWriter& writer = WriteAllToDescriptor);

// Why a chart file could not be opened, for the caller to word.
enum class ChartOpenStep {
  kOpen,      // the system refused to open or read it (systemError)
  kNotAFile,  // a device, pipe or socket: never read, so it cannot block or run on
  kTooLarge,  // above the reading cap, far beyond any chart
  kDamaged,   // not a sound chart file (detail: what is wrong and where)
};
struct ChartOpenFailure {
  ChartOpenStep step = ChartOpenStep::kOpen;
  int systemError = 0;
  std::string detail;
};

// Reads and checks the file (a regular file of at most kMaxReadFileBytes)
// into the entered fields of `doc`; nothing is computed. On failure `doc` is
// untouched.
std::optional<ChartOpenFailure> ReadChartFile(const std::string& path, CTKDoc& doc);

// ReadChartFile, then `zoom` from the setting "Zoom" and ComputeChart.
std::optional<ChartOpenFailure> OpenChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings);

// The command line's wording of a failure, naming the file.
std::string DescribeChartOpenFailure(const std::string& path, const ChartOpenFailure& failure);

// OpenChartFile with the failure worded into `error`.
bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error);

}  // namespace tarkon
