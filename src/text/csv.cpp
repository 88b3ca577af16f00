#include "text/csv.h"

#include <algorithm>
#include <utility>

namespace tarkon {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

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

// Where a record's fields go: into the record, or nowhere when only the
// record's extent is wanted.
struct FieldsInto {
  CsvRecord& record;
  std::string field;
  void Add(char c) { field += c; }
  void Add(std::string_view run) { field += run; }
  void Close() { record.fields.push_back(std::move(field)), field.clear(); }
  size_t Count() const { return record.fields.size(); }
  void Fail(std::string why) { record.error = std::move(why); }
};

struct FieldsNowhere {
  size_t count = 0;
  void Add(char) {}
  void Add(std::string_view) {}
  void Close() { ++count; }
  size_t Count() const { return count; }
  void Fail(const std::string&) {}
};

// A quoted field, the cursor on its opening quote: up to the quote that is
// not doubled. False when the text ends first.
template <typename Fields>
bool ReadQuotedField(Cursor& at, Fields& fields) {
  ++at.i;
  while (!at.AtEnd()) {
    const char c = at.text[at.i++];
    if (c != '"') {
      if (c == '\n') ++at.line;
      fields.Add(c);
    } else if (!at.AtEnd() && at.text[at.i] == '"') {
      fields.Add('"');
      ++at.i;
    } else {
      return true;
    }
  }
  return false;
}

// An unquoted field: up to a comma, a line end or the end. False when a
// quote stands inside it.
template <typename Fields>
bool ReadPlainField(Cursor& at, Fields& fields) {
  const size_t start = at.i;
  while (!at.AtEnd() && at.text[at.i] != ',' && at.text[at.i] != '\n' && at.text[at.i] != '"' && !at.AtCrLf()) ++at.i;
  fields.Add(at.text.substr(start, at.i - start));
  return at.AtEnd() || at.text[at.i] != '"';
}

// One record from the cursor, which stands on a non-empty line; false when
// the text ends inside a quoted field (the record then carries the error
// and nothing more can be read).
template <typename Fields>
bool ReadRecord(Cursor& at, Fields& fields) {
  for (;;) {
    if (!at.AtEnd() && at.text[at.i] == '"') {
      const int openedOn = at.line;
      if (!ReadQuotedField(at, fields)) {
        fields.Fail("a quoted field opened on line " + std::to_string(openedOn) + " is never closed");
        return false;
      }
    } else if (!ReadPlainField(at, fields)) {
      fields.Fail("field " + std::to_string(fields.Count() + 1) +
                  ": a quote inside an unquoted field (quote the whole field and double the quote)");
      at.SkipRestOfLine();
      return true;
    }
    // After a field: a comma, the end of the record, or the end of the text.
    fields.Close();
    if (at.AtEnd() || at.TakeLineEnd()) return true;
    if (at.text[at.i] == ',') {
      ++at.i;
      continue;
    }
    fields.Fail("field " + std::to_string(fields.Count()) + ": text after the closing quote");
    at.SkipRestOfLine();
    return true;
  }
}

}  // namespace

std::vector<CsvRecord> ParseCsvRecords(std::string_view text, int firstLine) {
  std::vector<CsvRecord> records;
  Cursor at{text, 0, firstLine};
  while (!at.AtEnd()) {
    if (at.TakeLineEnd()) continue;  // an empty line is no record
    CsvRecord record;
    record.line = at.line;
    // The records of a table have as many fields as the one before, mostly.
    if (!records.empty()) record.fields.reserve(records.back().fields.size());
    FieldsInto fields{record, {}};
    const bool more = ReadRecord(at, fields);
    records.push_back(std::move(record));
    if (!more) break;
  }
  return records;
}

std::vector<CsvRecord> ParseCsv(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return ParseCsvRecords(text, 1);
}

CsvChunkReader::CsvChunkReader(ByteSource source, std::size_t maxRecordBytes, ChunkRecords records)
    : source_(std::move(source)), maxRecordBytes_(maxRecordBytes), records_(records) {}

bool CsvChunkReader::Fill() {
  if (atEnd_) return false;
  // Keep what is not yet handed out, and read on after it.
  buffer_.erase(0, start_);
  start_ = 0;
  const std::size_t have = buffer_.size();
  buffer_.resize(have + kReadBytes);
  const long got = source_(buffer_.data() + have, kReadBytes);
  buffer_.resize(have + static_cast<std::size_t>(std::max(got, 0L)));
  if (got < 0) readFailed_ = true;
  if (got <= 0) atEnd_ = true;
  bytesRead_ += static_cast<std::size_t>(std::max(got, 0L));
  return got > 0;
}

void CsvChunkReader::SkipByteOrderMark() {
  if (records_ == ChunkRecords::kLines) markChecked_ = true;
  while (!markChecked_) {
    if (buffer_.size() - start_ >= kByteOrderMark.size() || !Fill()) {
      markChecked_ = true;
      if (buffer_.compare(start_, kByteOrderMark.size(), kByteOrderMark) == 0) start_ += kByteOrderMark.size();
    }
  }
}

std::size_t CsvChunkReader::NextExtent(bool& lastRecord, int& lines) const {
  lastRecord = false;
  if (records_ == ChunkRecords::kLines) {
    const std::size_t lf = buffer_.find('\n', start_);
    if (lf == std::string::npos && !atEnd_) return 0;
    lines = lf == std::string::npos ? 0 : 1;
    return (lf == std::string::npos ? buffer_.size() : lf + 1) - start_;
  }
  Cursor at{std::string_view(buffer_).substr(start_), 0, 0};
  if (!at.TakeLineEnd()) {
    FieldsNowhere fields;
    lastRecord = !ReadRecord(at, fields);
  }
  // A record reaching the end of the buffer may go on in bytes not read yet
  // (a CR whose LF follows, a field, a quoted line break).
  if (at.AtEnd() && !atEnd_) return 0;
  lines = at.line;
  return at.i;
}

bool CsvChunkReader::Next(CsvChunk& chunk, std::size_t targetBytes) {
  chunk.bytes.clear();
  chunk.error.clear();
  chunk.firstLine = line_;
  if (finished_) return false;
  SkipByteOrderMark();
  while (chunk.bytes.size() < targetBytes) {
    if (start_ == buffer_.size() && !Fill()) {
      finished_ = true;
      break;
    }
    bool lastRecord = false;
    int lines = 0;
    const std::size_t extent = NextExtent(lastRecord, lines);
    if (extent == 0) {
      if (buffer_.size() - start_ <= maxRecordBytes_) {
        Fill();  // more bytes, or the end of the stream, which lets the record end
        continue;
      }
      if (chunk.bytes.empty()) SkipOverlongRecord(chunk);  // else the overlong record is the next chunk
      return true;
    }
    chunk.bytes.append(buffer_, start_, extent);
    start_ += extent;
    line_ += lines;
    if (lastRecord) {
      finished_ = true;
      break;
    }
  }
  return !chunk.bytes.empty();
}

void CsvChunkReader::SkipOverlongRecord(CsvChunk& chunk) {
  chunk.firstLine = line_;
  chunk.error = "the record is longer than " + std::to_string(maxRecordBytes_ >> 10) + " KiB";
  // Nothing buffered ends the record, line breaks inside quotes included:
  // all of it is dropped (its lines counted) and reading goes on after the
  // next line end in the bytes still to come.
  line_ += static_cast<int>(std::count(buffer_.begin() + static_cast<std::ptrdiff_t>(start_), buffer_.end(), '\n'));
  start_ = buffer_.size();
  while (Fill()) {
    const std::size_t lf = buffer_.find('\n', start_);
    if (lf != std::string::npos) {
      start_ = lf + 1;
      ++line_;
      return;
    }
    start_ = buffer_.size();
  }
  finished_ = true;
}

void AppendCsvField(std::string& line, std::string_view value) {
  if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
    line += value;
    return;
  }
  line += '"';
  for (char c : value) {
    if (c == '"') line += '"';
    line += c;
  }
  line += '"';
}

std::string CsvField(std::string_view value) {
  std::string field;
  AppendCsvField(field, value);
  return field;
}

std::string CsvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t k = 0; k < fields.size(); ++k) {
    if (k > 0) line += ',';
    AppendCsvField(line, fields[k]);
  }
  line += "\r\n";
  return line;
}

}  // namespace tarkon
