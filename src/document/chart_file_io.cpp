/*
 * Saves charts as whole files and opens them in stages: read the bytes under a size cap, parse
 * them, take the zoom from the settings, then compute. A stage that fails ends the opening with a
 * structured reason, which is put into words separately, so callers can choose between the reason
 * and the text.
 */
#include "document/chart_file_io.h"

#include <cstring>

#include "chart/chart_file.h"
#include "document/app_settings.h"
#include "document/chart_pipeline.h"
#include "text/regular_file_reader.h"

namespace tarkon {

std::optional<SaveFailure> SaveChartFile(const std::string& path, const CTKDoc& doc, const BlockWriter& writer) {
  return WriteWholeFile(path, SaveChartBytes(doc), ExistingTarget::kReplace, writer);
}

std::optional<ChartOpenFailure> ReadChartFile(const std::string& path, CTKDoc& doc) {
  const FileRead read = ReadRegularFile(path, kMaxReadFileBytes);
  // Only kNone goes on to the parser; the other outcomes return before any bytes are looked at.
  switch (read.failure) {
    case FileReadFailure::kNone: break;
    case FileReadFailure::kSystem: return ChartOpenFailure{ChartOpenStep::kOpen, read.systemError, {}};
    case FileReadFailure::kNotRegular: return ChartOpenFailure{ChartOpenStep::kNotAFile, 0, {}};
    case FileReadFailure::kTooLarge: return ChartOpenFailure{ChartOpenStep::kTooLarge, 0, {}};
  }
  std::string why;
  if (!LoadChartBytes(read.bytes, doc, why)) return ChartOpenFailure{ChartOpenStep::kDamaged, 0, why};
  return std::nullopt;
}

std::optional<ChartOpenFailure> OpenChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings) {
  // Loading into a separate record keeps the caller's chart intact on failure and lets none of its
  // old values leak into the opened one.
  CTKDoc fresh;
  if (auto failure = ReadChartFile(path, fresh)) return failure;
  fresh.zoom = LoadAppSettings(settings).zoom;
  ComputeChart(fresh);
  doc = std::move(fresh);
  return std::nullopt;
}

std::string DescribeChartOpenFailure(const std::string& path, const ChartOpenFailure& failure) {
  switch (failure.step) {
    case ChartOpenStep::kOpen: return path + ": cannot open: " + std::strerror(failure.systemError);
    case ChartOpenStep::kNotAFile: return path + ": not a chart file: a device or pipe, not a regular file";
    case ChartOpenStep::kTooLarge:
      // The shift turns bytes into whole MiB, rounding down: 16777216 >> 20 is 16.
      return path + ": not a chart file: larger than " + std::to_string(kMaxReadFileBytes >> 20) +
             " MiB (a chart is a few kilobytes)";
    case ChartOpenStep::kDamaged: break;
  }
  return path + ": not a readable chart file: " + failure.detail;
}

bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error) {
  const std::optional<ChartOpenFailure> failure = OpenChartFile(path, doc, settings);
  // The text is written only on failure; after a success it still holds whatever the caller had in
  // it.
  if (failure) error = DescribeChartOpenFailure(path, *failure);
  return !failure;
}

}  // namespace tarkon
