/*
 * Reads CSV text into records and writes fields back as CSV. The reader makes one forward pass
 * with a shared index and a physical line counter, building each record field by field; the writer
 * quotes a value only when the reader would otherwise take part of it for structure.
 */
#include "text/csv.h"

namespace tarkon {
namespace {

// Skips to just after the next LF (or the end), counting the line.
void SkipRestOfLine(std::string_view text, size_t& i, int& line) {
  while (i < text.size() && text[i] != '\n') ++i;
  if (i < text.size()) {
    ++i;
    ++line;
  }
}

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  size_t i = 0;
  // On a text shorter than three bytes substr just returns what there is, so the comparison fails
  // harmlessly.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
  int line = 1;
  while (i < text.size()) {
    // An empty line (LF or CR LF alone) is no record.
    if (text[i] == '\n') {
      ++i;
      ++line;
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      i += 2;
      ++line;
      continue;
    }
    CsvRecord record;
    record.line = line;
    std::string field;
    bool done = false;
    while (!done) {
      if (i < text.size() && text[i] == '"') {
        // A quoted field: up to the quote that is not doubled.
        const int openedOn = line;
        ++i;
        bool closed = false;
        while (i < text.size()) {
          const char c = text[i++];
          if (c == '"') {
            // A doubled quote stands for one quote in the value, so "a""b" reads as a"b; a single
            // one closes the field.
            if (i < text.size() && text[i] == '"') {
              field += '"';
              ++i;
            } else {
              closed = true;
              break;
            }
          } else {
            // Line breaks inside quotes belong to the value but still count, so later records
            // report their true physical line.
            if (c == '\n') ++line;
            field += c;
          }
        }
        if (!closed) {
          record.error = "a quoted field opened on line " + std::to_string(openedOn) + " is never closed";
          records.push_back(std::move(record));
          // The search for the closing quote has consumed the whole text, so no further record can
          // follow.
          return records;
        }
      } else {
        // A CR not followed by LF is ordinary field text.
        while (i < text.size() && text[i] != ',' && text[i] != '\n' && text[i] != '"' &&
               !(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
          field += text[i++];
        }
        if (i < text.size() && text[i] == '"') {
          record.error = "field " + std::to_string(record.fields.size() + 1) +
                         ": a quote inside an unquoted field (quote the whole field and double the quote)";
          SkipRestOfLine(text, i, line);
          // Leaves before the push below, so the broken field is not among the record's fields.
          break;
        }
      }
      // After a field: a comma, the end of the record, or the end of the text.
      record.fields.push_back(std::move(field));
      // A moved-from string has unspecified contents, so it is emptied before the next field uses
      // it.
      field.clear();
      if (i >= text.size()) {
        done = true;
      } else if (text[i] == ',') {
        // The loop goes round again even at the end of the text, so "a," gives two fields, the
        // second empty.
        ++i;
      } else if (text[i] == '\n') {
        ++i;
        ++line;
        done = true;
      } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        i += 2;
        ++line;
        done = true;
      } else {
        // The field is already pushed here, so the size is its 1-based number; the error above has
        // to add 1.
        record.error = "field " + std::to_string(record.fields.size()) + ": text after the closing quote";
        SkipRestOfLine(text, i, line);
        done = true;
      }
    }
    records.push_back(std::move(record));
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
