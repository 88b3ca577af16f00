// The items of a batch run, read from its input: the lines of a CSV table of
// birth and transit options, or the lines of a list of chart files.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_record.h"
#include "cli/birth_options.h"
#include "cli/option_parser.h"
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
  friend class BatchChartReader;
  enum class Kind { kValue, kFlag };
  // Checks the cells of `record` and hands on each one given: `value(c,
  // cell)` for a value in column c, `flag(c)` for a flag set. Returns what
  // makes the line bad, empty for a good one.
  template <typename Value, typename Flag>
  std::string ReadCells(const CsvRecord& record, Value&& value, Flag&& flag) const;
  std::vector<std::string> names_;    // as the header has them
  std::vector<std::string> options_;  // "--" + name
  std::vector<Kind> kinds_;
};

// The entered charts of a table's records, one after another: the cells of
// a record are read straight into the birth options of one table of
// options, bound once, and applied over the new chart in a working record
// the caller keeps from row to row. Each chart is the one ChartOfItem gives
// for the record's item, and a bad line has the same message.
class BatchChartReader {
 public:
  // `columns` and `newChart` (NewChartFields) outlive the reader.
  BatchChartReader(const BatchColumns& columns, const CTKDoc& newChart);
  BatchChartReader(const BatchChartReader&) = delete;
  BatchChartReader& operator=(const BatchChartReader&) = delete;

  // Reads the cells of `record`; returns what makes the line bad before any
  // computation (as ItemOf words it), empty for a good line.
  std::string Read(const CsvRecord& record);
  // The chart of the record last read well, entered into `doc` over the new
  // chart's fields. Throws UsageError for a value out of its range.
  void Enter(CTKDoc& doc) const;

 private:
  const BatchColumns& columns_;
  const CTKDoc& newChart_;
  BirthOptions options_;
  std::vector<Option> table_;            // stores into options_
  std::vector<const Option*> byColumn_;  // the row of each column's option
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
