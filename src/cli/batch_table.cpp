#include "cli/batch_table.h"

#include "cli/birth_options.h"
#include "cli/usage_error.h"
#include "document/app_settings.h"
#include "document/clock.h"
#include "text/format.h"

namespace tarkon {
namespace {

// What a header column names: a birth or transit option that takes a value,
// or a flag (written 0 or 1). The option parser itself is asked, so the
// columns are exactly the options: a flag alone parses, an option alone
// lacks its value, and anything else is handed back as unknown.
enum class ColumnKind { kValue, kFlag, kUnknown };

ColumnKind KindOfColumn(const std::string& name) {
  std::vector<std::string> rest;
  try {
    ChartFromOptions({"--" + name}, DefaultAppSettings(), StoppedClock(0), rest);
  } catch (const UsageError&) {
    return ColumnKind::kValue;
  }
  return rest.empty() ? ColumnKind::kFlag : ColumnKind::kUnknown;
}

}  // namespace

BatchTable BatchTable::FromHeader(const std::string& path, const CsvRecord& header) {
  if (!header.error.empty())
    throw UsageError(Format("%s, line %d: %s", path.c_str(), header.line, header.error.c_str()));
  BatchTable table;
  for (size_t c = 0; c < header.fields.size(); ++c) {
    const std::string& name = header.fields[c];
    if (name.empty()) throw UsageError(Format("%s: column %zu of the header has no name", path.c_str(), c + 1));
    for (size_t d = 0; d < c; ++d) {
      if (header.fields[d] == name)
        throw UsageError(Format("%s: the column \"%s\" is named twice", path.c_str(), name.c_str()));
    }
    const ColumnKind kind = KindOfColumn(name);
    if (kind == ColumnKind::kUnknown) {
      throw UsageError(
          Format("%s: unknown column \"%s\" (the columns are the birth and transit options without "
                 "\"--\", see --help)",
                 path.c_str(), name.c_str()));
    }
    table.names_.push_back(name);
    table.options_.push_back("--" + name);
    table.kinds_.push_back(kind == ColumnKind::kFlag ? Kind::kFlag : Kind::kValue);
  }
  return table;
}

std::vector<std::string> BatchTable::OptionsOf(const CsvRecord& record, std::string& error) const {
  std::vector<std::string> options;
  if (!record.error.empty()) {
    error = record.error;
    return options;
  }
  if (record.fields.size() != names_.size()) {
    error = Format("expected %zu fields as in the header, got %zu", names_.size(), record.fields.size());
    return options;
  }
  options.reserve(2 * names_.size());
  for (size_t c = 0; c < record.fields.size(); ++c) {
    const std::string& cell = record.fields[c];
    if (kinds_[c] == Kind::kValue) {
      if (!cell.empty()) options.insert(options.end(), {options_[c], cell});
    } else if (cell == "1") {
      options.push_back(options_[c]);
    } else if (!cell.empty() && cell != "0") {
      error = names_[c] + ": expected 0 or 1 (or nothing), got \"" + cell + "\"";
      options.clear();
      return options;
    }
  }
  return options;
}

}  // namespace tarkon
