// The input table of the batch command: a CSV header naming birth and
// transit options without their "--", and each further line the options of
// one chart.
#pragma once

#include <string>
#include <vector>

#include "text/csv.h"

namespace tarkon {

class BatchTable {
 public:
  // The columns of the header record of `path`; throws UsageError for a
  // malformed header, a nameless, repeated or unknown column.
  static BatchTable FromHeader(const std::string& path, const CsvRecord& header);

  // The command-line options of one line (an empty cell is an option not
  // given, a flag is 0 or 1); empty with `error` set when the line is bad.
  std::vector<std::string> OptionsOf(const CsvRecord& record, std::string& error) const;

 private:
  enum class Kind { kValue, kFlag };
  std::vector<std::string> names_;    // as in the header
  std::vector<std::string> options_;  // "--" + name
  std::vector<Kind> kinds_;
};

}  // namespace tarkon
