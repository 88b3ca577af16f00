#include "document/chart_file_io.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "chart/chart_file.h"
#include "document/app_settings.h"
#include "document/chart_pipeline.h"

namespace tarkon {

std::optional<SaveFailure> SaveChartFile(const std::string& path, const CTKDoc& doc, const BlockWriter& writer) {
  return WriteWholeFile(path, SaveChartBytes(doc), ExistingTarget::kReplace, writer);
}

bool LoadChartFile(const std::string& path, CTKDoc& doc, const SettingsStore& settings, std::string& error) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    error = path + ": cannot open: " + std::strerror(EISDIR);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot open: " + std::strerror(errno);
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": cannot read the file";
    return false;
  }
  CTKDoc fresh;
  std::string why;
  if (!LoadChartBytes(bytes, fresh, why)) {
    error = path + ": not a readable chart file: " + why;
    return false;
  }
  fresh.zoom = LoadAppSettings(settings).zoom;
  ComputeChart(fresh);
  doc = std::move(fresh);
  return true;
}

}  // namespace tarkon
