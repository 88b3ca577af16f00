#include "text/csv.h"

namespace tarkon {
namespace {

// A place in the text being read, with the physical line it is on.
struct Cursor {
  std::string_view text;
  size_t i = 0;
  int line = 1;

  bool AtEnd() const { return i >= text.size(); }
  bool AtCrLf() const { return text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'; }
  // Steps over a line end (LF or CR LF) if one is here.
  bool TakeLineEnd() {
    if (AtEnd()) return false;
    if (text[i] == '\n') {
      ++i;
    } else if (AtCrLf()) {
      i += 2;
    } else {
      return false;
    }
    ++line;
    return true;
  }
  // Skips to just after the next LF (or the end), counting the line.
  void SkipRestOfLine() {
    while (!AtEnd() && text[i] != '\n') ++i;
    if (!AtEnd()) {
      ++i;
      ++line;
    }
  }
};

// A quoted field, the cursor on its opening quote: up to the quote that is
// not doubled. False when the text ends first.
bool ReadQuotedField(Cursor& at, std::string& field) {
  ++at.i;
  while (!at.AtEnd()) {
    const char c = at.text[at.i++];
    if (c != '"') {
      if (c == '\n') ++at.line;
      field += c;
    } else if (!at.AtEnd() && at.text[at.i] == '"') {
      field += '"';
      ++at.i;
    } else {
      return true;
    }
  }
  return false;
}

// An unquoted field: up to a comma, a line end or the end. False when a
// quote stands inside it.
bool ReadPlainField(Cursor& at, std::string& field) {
  while (!at.AtEnd() && at.text[at.i] != ',' && at.text[at.i] != '\n' && at.text[at.i] != '"' && !at.AtCrLf()) {
    field += at.text[at.i++];
  }
  return at.AtEnd() || at.text[at.i] != '"';
}

// One record from the cursor, which stands on a non-empty line; false when
// the text ends inside a quoted field (the record then carries the error
// and nothing more can be read).
bool ReadRecord(Cursor& at, CsvRecord& record) {
  record.line = at.line;
  for (;;) {
    std::string field;
    if (!at.AtEnd() && at.text[at.i] == '"') {
      const int openedOn = at.line;
      if (!ReadQuotedField(at, field)) {
        record.error = "a quoted field opened on line " + std::to_string(openedOn) + " is never closed";
        return false;
      }
    } else if (!ReadPlainField(at, field)) {
      record.error = "field " + std::to_string(record.fields.size() + 1) +
                     ": a quote inside an unquoted field (quote the whole field and double the quote)";
      at.SkipRestOfLine();
      return true;
    }
    // After a field: a comma, the end of the record, or the end of the text.
    record.fields.push_back(std::move(field));
    if (at.AtEnd() || at.TakeLineEnd()) return true;
    if (at.text[at.i] == ',') {
      ++at.i;
      continue;
    }
    record.error = "field " + std::to_string(record.fields.size()) + ": text after the closing quote";
    at.SkipRestOfLine();
    return true;
  }
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  Cursor at{text};
  if (text.substr(0, 3) == "\xEF\xBB\xBF") at.i = 3;
  while (!at.AtEnd()) {
    if (at.TakeLineEnd()) continue;  // an empty line is no record
    CsvRecord record;
    const bool more = ReadRecord(at, record);
    records.push_back(std::move(record));
    if (!more) break;
  }
  return records;
}

std::string CsvField(std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(value);
  std::string quoted = "\"";
  for (char c : value) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ',';
    line += CsvField(fields[k]);
  }
  line += "\r\n";
  return line;
}

}  // namespace tarkon
