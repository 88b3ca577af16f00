// Comma-separated values as RFC 4180 has them: fields separated by commas,
// a field in double quotes may hold commas, line breaks and doubled quotes;
// records end in CR LF or LF. Bytes pass through unchanged (UTF-8 stays
// UTF-8), so the reader and the writer know nothing of encodings.
#pragma once

#include <cstddef>
#include <functional>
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

// The records of a piece of a CSV text that holds whole records (as
// CsvChunkReader cuts them), its first line being line `firstLine` of the
// text; no byte order mark is skipped.
std::vector<CsvRecord> ParseCsvRecords(std::string_view text, int firstLine);

// A source of bytes read a piece at a time: how many it put into the
// buffer, 0 at the end, −1 when reading failed.
using ByteSource = std::function<long(char* buffer, std::size_t capacity)>;

// Far above any record of a table of charts (a line is a hundred bytes or
// so); a longer one is refused rather than held.
inline constexpr std::size_t kMaxCsvRecordBytes = std::size_t{1} << 20;

// A piece of a CSV stream: whole records, cut where ParseCsv ends them, and
// the line the first one starts on; or, with `error` set, a record too long
// to hold, which was skipped to the next line end after it.
struct CsvChunk {
  std::string bytes;
  int firstLine = 1;
  std::string error;
};

// What a piece holds whole: CSV records, or plain lines (each up to and
// with its LF).
enum class ChunkRecords { kCsv, kLines };

// Reads a CSV stream in pieces of whole records, holding no more than a
// piece and one record at a time, so a text of any length is read in little
// memory and each piece can be parsed apart (ParseCsvRecords) to the same
// records ParseCsv gives for the whole text; the byte order mark is skipped.
// With kLines the pieces are of whole lines and no byte is skipped.
class CsvChunkReader {
 public:
  explicit CsvChunkReader(ByteSource source, std::size_t maxRecordBytes = kMaxCsvRecordBytes,
                          ChunkRecords records = ChunkRecords::kCsv);

  // The next piece, of whole records adding up to at least `targetBytes`
  // unless the stream ends first; false when nothing is left.
  bool Next(CsvChunk& chunk, std::size_t targetBytes);

  // True when the stream ended by a failed read rather than at its end.
  bool readFailed() const { return readFailed_; }
  // Bytes taken from the source so far.
  std::size_t bytesRead() const { return bytesRead_; }

 private:
  static constexpr std::size_t kReadBytes = 64 * 1024;

  bool Fill();
  void SkipByteOrderMark();
  // How many bytes the next record (or empty line) at start_ takes and how
  // many lines it spans; 0 when the buffer ends before that is known.
  std::size_t NextExtent(bool& lastRecord, int& lines) const;
  void SkipOverlongRecord(CsvChunk& chunk);

  ByteSource source_;
  std::size_t maxRecordBytes_;
  ChunkRecords records_;
  std::string buffer_;
  std::size_t start_ = 0;  // the first byte not yet handed out
  int line_ = 1;           // the line of that byte
  std::size_t bytesRead_ = 0;
  bool atEnd_ = false;
  bool readFailed_ = false;
  bool markChecked_ = false;
  bool finished_ = false;
};

// A field as written: quoted (inner quotes doubled) when it holds a comma, a
// quote, CR or LF; otherwise as it is.
std::string CsvField(std::string_view value);

// Appends a field as CsvField writes it.
void AppendCsvField(std::string& line, std::string_view value);

// The fields joined by commas, ended by CR LF.
std::string CsvLine(const std::vector<std::string>& fields);

}  // namespace tarkon
