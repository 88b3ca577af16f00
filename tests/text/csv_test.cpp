// RFC 4180 reading and writing: quoting, line ends, and malformed records
// that spoil only themselves.
#include "text/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tarkon::CsvLine;
using tarkon::CsvRecord;
using tarkon::ParseCsv;
using Fields = std::vector<std::string>;

TEST(Csv, ReadsRecordsWithTheirLines) {
  struct Case {
    const char* name;
    std::string text;
    // The line each record starts on, counted from 1.
    std::vector<int> lines;
    std::vector<Fields> fields;
  };
  // clang-format off
  const Case kCases[] = {
      {"LF and a last line without a break", "a,b\nc,d", {1, 2}, {{"a", "b"}, {"c", "d"}}},
      {"CR LF, a blank line skipped", "a,b\r\n\r\nc,\r\n", {1, 3}, {{"a", "b"}, {"c", ""}}},
      {"byte order mark", "\xEF\xBB\xBFx,y\n", {1}, {{"x", "y"}}},
      {"quoted comma and doubled quote", "\"a,b\",\"say \"\"hi\"\"\",\"\"\n", {1}, {{"a,b", "say \"hi\"", ""}}},
      {"quoted line break counts lines", "\"one\r\ntwo\",x\r\nnext\r\n", {1, 3}, {{"one\r\ntwo", "x"}, {"next"}}},
      {"a lone CR stays in the field", "a\rb,c\n", {1}, {{"a\rb", "c"}}},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const std::vector<CsvRecord> records = ParseCsv(c.text);
    // Must hold before the loop, which uses one index for all three lists.
    ASSERT_EQ(records.size(), c.lines.size()) << c.name;
    for (size_t k = 0; k < records.size(); ++k) {
      EXPECT_EQ(records[k].error, "") << c.name;
      EXPECT_EQ(records[k].line, c.lines[k]) << c.name;
      EXPECT_EQ(records[k].fields, c.fields[k]) << c.name;
    }
  }
}

// A malformed record carries its error; reading goes on at the next line.
TEST(Csv, MalformedRecordsSpoilOnlyThemselves) {
  struct Case {
    const char* name;
    std::string text;
    size_t badRecord;
    const char* mentions;
    size_t records;
  };
  // clang-format off
  const Case kCases[] = {
      {"quote in an unquoted field", "a,b\nx,y\"z\nc,d\n", 1, "quote inside", 3},
      {"text after the closing quote", "a,b\n\"x\"y,z\nc,d\n", 1, "after the closing quote", 3},
      {"quote never closed", "a,b\n\"x,y\nc,d\n", 1, "never closed", 2},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const std::vector<CsvRecord> records = ParseCsv(c.text);
    ASSERT_EQ(records.size(), c.records) << c.name;
    EXPECT_NE(records[c.badRecord].error.find(c.mentions), std::string::npos)
        << c.name << ": " << records[c.badRecord].error;
    EXPECT_EQ(records[c.badRecord].line, 2) << c.name;
    if (c.records == 3) {
      EXPECT_EQ(records[2].fields, (Fields{"c", "d"})) << c.name;
      EXPECT_EQ(records[2].line, 3) << c.name;
    }
  }
}

TEST(Csv, WritesWhatItReadsBack) {
  // One field for each reason to quote (comma, quote, line break), and three that stay bare, among
  // them the empty one.
  const Fields fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "Пётр"};
  const std::string line = CsvLine(fields);
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",,Пётр\r\n");
  const std::vector<CsvRecord> back = ParseCsv(line);
  // One record, although the line holds a break: it lies inside quotes.
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].fields, fields);
}

}  // namespace

namespace {

using tarkon::CsvChunk;
using tarkon::CsvChunkReader;

// A source handing out `text` `step` bytes at a time.
tarkon::ByteSource Trickle(const std::string& text, std::size_t step) {
  return [text, step, at = std::size_t{0}](char* buffer, std::size_t capacity) mutable -> long {
    const std::size_t n = std::min({step, capacity, text.size() - at});
    text.copy(buffer, n, at);
    at += n;
    return static_cast<long>(n);
  };
}

// Every record of the stream, parsed piece by piece as the batch command's
// workers parse them.
std::vector<CsvRecord> ReadInPieces(CsvChunkReader& reader, std::size_t targetBytes) {
  std::vector<CsvRecord> records;
  CsvChunk chunk;
  while (reader.Next(chunk, targetBytes)) {
    if (!chunk.error.empty()) {
      CsvRecord bad;
      bad.line = chunk.firstLine;
      bad.error = chunk.error;
      records.push_back(bad);
      continue;
    }
    for (CsvRecord& r : tarkon::ParseCsvRecords(chunk.bytes, chunk.firstLine)) records.push_back(std::move(r));
  }
  return records;
}

// However the bytes arrive and however small the pieces, the records, their
// lines and their errors are those of the whole text: a CR LF, a byte order
// mark or a quoted line break split between two reads changes nothing.
TEST(CsvChunkReader, PiecesGiveTheRecordsOfTheWholeText) {
  const std::string texts[] = {
      "a,b\nc,d",
      "\xEF\xBB\xBFx,y\r\n\r\n\"one\r\ntwo\",x\r\nnext\r\n",
      "a\rb,c\n\n\n\"a,b\",\"say \"\"hi\"\"\",\"\"\n",
      "a,b\nx,y\"z\nc,d\n\"x\"y,z\ne,f\r\n",
      "a,b\n\"x,y\nc,d\n",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF\xEF\xBB\xBFz\n",
      "",
      "\n\n",
  };
  for (const std::string& text : texts) {
    const std::vector<CsvRecord> whole = ParseCsv(text);
    for (std::size_t step : {1, 2, 3, 5, 64}) {
      for (std::size_t target : {1, 4, 1000}) {
        CsvChunkReader reader(Trickle(text, step));
        const std::vector<CsvRecord> pieces = ReadInPieces(reader, target);
        ASSERT_EQ(pieces.size(), whole.size()) << text << " step " << step << " target " << target;
        for (std::size_t k = 0; k < whole.size(); ++k) {
          EXPECT_EQ(pieces[k].line, whole[k].line) << text << " step " << step;
          EXPECT_EQ(pieces[k].fields, whole[k].fields) << text << " step " << step;
          EXPECT_EQ(pieces[k].error, whole[k].error) << text << " step " << step;
        }
        EXPECT_FALSE(reader.readFailed());
        EXPECT_EQ(reader.bytesRead(), text.size());
      }
    }
  }
}

// A record longer than the cap is not held: it is reported with its line,
// and reading goes on after the line end beyond it with the right numbers.
TEST(CsvChunkReader, AnOverlongRecordIsSkippedToTheNextLine) {
  const std::string text = "a,b\n" + std::string(5000, 'x') + "\n\"quoted\n" + std::string(3000, 'y') + "\nc,d\n";
  CsvChunkReader reader(Trickle(text, 700), 1024);
  const std::vector<CsvRecord> records = ReadInPieces(reader, 100);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].fields, (Fields{"a", "b"}));
  EXPECT_EQ(records[1].line, 2);
  EXPECT_NE(records[1].error.find("longer than 1 KiB"), std::string::npos) << records[1].error;
  EXPECT_EQ(records[2].line, 3);
  EXPECT_NE(records[2].error.find("longer than"), std::string::npos) << records[2].error;
  EXPECT_EQ(records[3].line, 5);
  EXPECT_EQ(records[3].fields, (Fields{"c", "d"}));
}

TEST(CsvChunkReader, AFailedReadEndsTheStreamAndSaysSo) {
  int calls = 0;
  CsvChunkReader reader([&calls](char* buffer, std::size_t) -> long {
    if (calls++ > 0) return -1;
    buffer[0] = 'a';
    buffer[1] = '\n';
    return 2;
  });
  const std::vector<CsvRecord> records = ReadInPieces(reader, 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, (Fields{"a"}));
  EXPECT_TRUE(reader.readFailed());
}

}  // namespace

namespace {

// Plain lines: quotes mean nothing, every byte of a line stays in it, and a
// last line without a break is a line.
TEST(CsvChunkReader, LinesArePiecesOfWholeLines) {
  const std::string text = "charts/a \"1\".ast\r\n\r\nb,c.ast\n\xEF\xBB\xBFlast";
  for (std::size_t step : {1, 3, 100}) {
    CsvChunkReader reader(Trickle(text, step), tarkon::kMaxCsvRecordBytes, tarkon::ChunkRecords::kLines);
    std::string all;
    int lines = 0;
    CsvChunk chunk;
    while (reader.Next(chunk, 1)) {
      EXPECT_EQ(chunk.firstLine, lines + 1);
      lines += static_cast<int>(std::count(chunk.bytes.begin(), chunk.bytes.end(), '\n'));
      all += chunk.bytes;
    }
    EXPECT_EQ(all, text) << "step " << step;
  }
}

}  // namespace
