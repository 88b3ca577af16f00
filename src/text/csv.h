// Comma-separated values as RFC 4180 has them: fields separated by commas,
// a field in double quotes may hold commas, line breaks and doubled quotes;
// records end in CR LF or LF. Bytes pass through unchanged (UTF-8 stays
// UTF-8), so the reader and the writer know nothing of encodings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarkon {

// One record of a CSV text as read.
struct CsvRecord {
  int line = 0;                     // 1-based physical line on which the record starts
  std::vector<std::string> fields;  // unquoted values
  std::string error;                // empty, or what is malformed (the fields are then incomplete)
};

// Every record of `text`. A UTF-8 byte order mark at the start is skipped;
// an empty line is no record; a final line without a line break is a record.
// A malformed record (a quote inside an unquoted field, text after a closing
// quote, a quote never closed) carries its error and reading goes on at the
// next line, so one bad record does not spoil the others.
std::vector<CsvRecord> ParseCsv(std::string_view text);

// A field as written: quoted (inner quotes doubled) when it holds a comma, a
// quote, CR or LF; otherwise as it is.
std::string CsvField(std::string_view value);

// The fields joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace tarkon
