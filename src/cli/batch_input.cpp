#include "cli/batch_input.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "cli/birth_options.h"
#include "cli/option_parser.h"
#include "cli/usage_error.h"
#include "text/cp1251.h"
#include "text/csv.h"
#include "text/format.h"
#include "text/message_text.h"

namespace tarkon {

std::optional<InputEncoding> InputEncodingNamed(std::string_view name) {
  if (name == "utf-8" || name == "utf8") return InputEncoding::kUtf8;
  if (name == "cp1251" || name == "windows-1251") return InputEncoding::kCp1251;
  return std::nullopt;
}

std::string InputAsUtf8(std::string bytes, InputEncoding encoding) {
  if (encoding == InputEncoding::kCp1251) return Cp1251ToUtf8(bytes);
  return bytes;
}

namespace {

// What a header column names: a birth or transit option that takes a value,
// or a flag (written 0 or 1), as the options' own table has them.
enum class ColumnKind { kValue, kFlag, kUnknown };

ColumnKind KindOfColumn(const std::string& name) {
  BirthOptions scratch;
  std::vector<Option> table;
  AddBirthOptions(table, scratch);
  const Option* option = FindOption(table, "--" + name);
  if (option == nullptr) return ColumnKind::kUnknown;
  return option->flag != nullptr ? ColumnKind::kFlag : ColumnKind::kValue;
}

}  // namespace

// A header that names no option, names one twice or leaves a column unnamed
// spoils the whole run.
BatchColumns BatchColumns::FromHeader(const std::string& path, const CsvRecord& header) {
  if (!header.error.empty()) {
    throw UsageError(Format("%s, line %d: %s", path.c_str(), header.line, header.error.c_str()));
  }
  BatchColumns columns;
  for (size_t c = 0; c < header.fields.size(); ++c) {
    const std::string& name = header.fields[c];
    if (name.empty()) throw UsageError(Format("%s: column %zu of the header has no name", path.c_str(), c + 1));
    for (size_t d = 0; d < c; ++d) {
      if (header.fields[d] == name) {
        throw UsageError(path + ": the column " + QuotedForMessage(name) + " is named twice");
      }
    }
    const ColumnKind kind = KindOfColumn(name);
    if (kind == ColumnKind::kUnknown) {
      throw UsageError(path + ": unknown column " + QuotedForMessage(name) +
                       " (the columns are the birth and transit options without \"--\", see --help)");
    }
    columns.names_.push_back(name);
    columns.options_.push_back("--" + name);
    columns.kinds_.push_back(kind == ColumnKind::kFlag ? Kind::kFlag : Kind::kValue);
  }
  return columns;
}

template <typename Value, typename Flag>
std::string BatchColumns::ReadCells(const CsvRecord& record, Value&& value, Flag&& flag) const {
  if (!record.error.empty()) return record.error;
  if (record.fields.size() != names_.size()) {
    return Format("expected %zu fields as in the header, got %zu", names_.size(), record.fields.size());
  }
  for (size_t c = 0; c < record.fields.size(); ++c) {
    const std::string& cell = record.fields[c];
    const std::string& column = names_[c];
    // Bytes of another encoding would be read as other characters, or
    // refused for a reason that is not the real one.
    if (!IsValidUtf8(cell)) {
      return column + ": the cell is not valid UTF-8 (for a table in Windows-1251 give --input-encoding " +
             "cp1251): " + QuotedForMessage(cell);
    }
    if (kinds_[c] == Kind::kValue) {
      if (!cell.empty()) value(c, cell);
    } else if (cell == "1") {
      flag(c);
    } else if (!cell.empty() && cell != "0") {
      return column + ": expected 0 or 1 (or nothing), got " + QuotedForMessage(cell);
    }
  }
  return {};
}

BatchItem BatchColumns::ItemOf(const CsvRecord& record) const {
  BatchItem item;
  item.line = record.line;
  item.options.reserve(2 * names_.size());
  item.error = ReadCells(
      record,
      [&](size_t c, const std::string& cell) {
        item.options.insert(item.options.end(), {options_[c], cell});
      },
      [&](size_t c) { item.options.push_back(options_[c]); });
  if (!item.error.empty()) item.options.clear();
  return item;
}

BatchChartReader::BatchChartReader(const BatchColumns& columns, const CTKDoc& newChart)
    : columns_(columns), newChart_(newChart) {
  AddBirthOptions(table_, options_);
  // The header admits only options of the table, so every column finds its row.
  for (const std::string& option : columns.options_) byColumn_.push_back(FindOption(table_, option));
}

std::string BatchChartReader::Read(const CsvRecord& record) {
  for (const Option* option : byColumn_) {
    if (option->flag != nullptr) {
      *option->flag = false;
    } else {
      option->value->reset();
    }
  }
  return columns_.ReadCells(
      record, [this](size_t c, const std::string& cell) { *byColumn_[c]->value = cell; },
      [this](size_t c) { *byColumn_[c]->flag = true; });
}

void BatchChartReader::Enter(CTKDoc& doc) const {
  // The entered fields only (those a chart file holds, and the zoom): the
  // computation derives every other field from them, as when the desktop
  // program recomputes an edited chart in its own record, so the 40 KB of
  // the last row's placements are not copied over first.
  const CTKDoc& n = newChart_;
  doc.natalPlace = n.natalPlace;
  doc.transitPlace = n.transitPlace;
  doc.chartNumber = n.chartNumber;
  doc.socionicType = n.socionicType;
  doc.sex = n.sex;
  doc.placeName = n.placeName;
  doc.givenName = n.givenName;
  doc.surname = n.surname;
  doc.transitTitle = n.transitTitle;
  doc.transitPlaceName = n.transitPlaceName;
  doc.notes = n.notes;
  doc.natalMoment = n.natalMoment;
  doc.transitMoment = n.transitMoment;
  doc.transitInterval = n.transitInterval;
  doc.created = n.created;
  doc.ayanamsaKind = n.ayanamsaKind;
  doc.yearKind = n.yearKind;
  doc.zoom = n.zoom;
  ApplyBirthOptions(options_, doc);
}

std::vector<BatchItem> ItemsFromCsv(const std::string& path, const std::string& text) {
  const std::vector<CsvRecord> records = ParseCsv(text);
  if (records.empty()) throw UsageError(path + ": the header line naming the columns is missing");
  const BatchColumns columns = BatchColumns::FromHeader(path, records.front());
  std::vector<BatchItem> items;
  for (size_t r = 1; r < records.size(); ++r) items.push_back(columns.ItemOf(records[r]));
  return items;
}

std::vector<BatchItem> ItemsFromListLines(const std::string& path, std::string_view lines, int firstLine) {
  const std::filesystem::path base = std::filesystem::path(path).parent_path();
  std::vector<BatchItem> items;
  for (int line = firstLine; !lines.empty(); ++line) {
    const std::size_t end = std::min(lines.find('\n'), lines.size());
    std::string name(lines.substr(0, end));
    lines.remove_prefix(std::min(end + 1, lines.size()));
    if (!name.empty() && name.back() == '\r') name.pop_back();
    if (name.find_first_not_of(" \t") == std::string::npos) continue;
    BatchItem item;
    item.line = line;
    const std::filesystem::path file(name);
    item.chartFile = (file.is_absolute() ? file : base / file).string();
    // No file has a name that long; the message would echo all of it.
    if (item.chartFile.size() >= PATH_MAX) {
      item.error =
          Format("the file name is longer than %d bytes: %s", PATH_MAX - 1, QuotedForMessage(item.chartFile).c_str());
    }
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<BatchItem> ItemsFromList(const std::string& path, const std::string& text) {
  return ItemsFromListLines(path, text, 1);
}

CTKDoc ChartOfItem(const BatchItem& item, const CTKDoc& newChart) {
  BirthOptions options;
  CommandLine line{"batch"};
  AddBirthOptions(line.options, options);
  // The header admits only options, so every cell finds its option.
  ReadOptions(item.options, line);
  // The record is copied once, into the chart returned.
  CTKDoc doc = newChart;
  ApplyBirthOptions(options, doc);
  return doc;
}

bool BatchColumns::NamesAtlasPlaces() const {
  return std::find(options_.begin(), options_.end(), "--atlas") != options_.end() ||
         std::find(options_.begin(), options_.end(), "--transit-atlas") != options_.end();
}

}  // namespace tarkon
