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

// Reads and checks the file, sets `zoom` from the setting "Zoom" and runs
// ComputeChart. On failure `doc` is untouched and the error names the file.
bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error);

}  // namespace tarkon
