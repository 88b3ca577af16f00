// The items of a batch run, read from its input: the lines of a CSV table of
// birth and transit options, or the lines of a list of chart files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_record.h"
#include "document/app_settings.h"
#include "document/clock.h"
#include "text/csv.h"

namespace tarkon {

// The text encoding of the input file. Tables exported from Windows programs
// are Windows-1251.
enum class InputEncoding { kUtf8, kCp1251 };

// The encoding of --input-encoding's value: "utf-8" (or "utf8"), "cp1251"
// (or "windows-1251"); nothing for another name.
std::optional<InputEncoding> InputEncodingNamed(std::string_view name);

// The input's bytes as UTF-8: converted from Windows-1251, or as they are.
std::string InputAsUtf8(std::string bytes, InputEncoding encoding);

// One chart of the input: the options of a CSV line, or a chart file of a list.
struct BatchItem {
  int line = 0;
  std::vector<std::string> options;  // the line's cells as the options they stand for
  std::string chartFile;
  std::string error;  // the line is bad before any computation
};

// The columns of a CSV table (UTF-8): the header names the birth and
// transit options (without "--"), each further record gives one chart; an
// empty cell is an option not given, a flag's cell 0 or 1.
class BatchColumns {
 public:
  // A header that spoils the whole run throws UsageError.
  static BatchColumns FromHeader(const std::string& path, const CsvRecord& header);

  // The item of one record: its options, or, for a bad line, its error.
  BatchItem ItemOf(const CsvRecord& record) const;

  // True when a column names places by name (an atlas column): the world
  // atlas is then built before the charts are computed on several threads.
  bool NamesAtlasPlaces() const;

 private:
  enum class Kind { kValue, kFlag };
  std::vector<std::string> names_;    // as the header has them
  std::vector<std::string> options_;  // "--" + name
  std::vector<Kind> kinds_;
};

// Every line of a CSV table as ItemsFromCsv's pieces give them: the header,
// then an item per record.
std::vector<BatchItem> ItemsFromCsv(const std::string& path, const std::string& text);

// The chart files of whole lines of a list, the first being line
// `firstLine` of the list at `path`; relative names are relative to the
// list's directory, blank lines are skipped.
std::vector<BatchItem> ItemsFromListLines(const std::string& path, std::string_view lines, int firstLine);

// The whole list.
std::vector<BatchItem> ItemsFromList(const std::string& path, const std::string& text);

// The entered chart of a CSV item, over a new chart (NewChartFields) whose
// fields stand for every cell not given. Throws UsageError for a value out
// of its range.
CTKDoc ChartOfItem(const BatchItem& item, const CTKDoc& newChart);

}  // namespace tarkon
