// RFC 4180 reading and writing: quoting, line ends, and malformed records
// that spoil only themselves.
#include "text/csv.h"

#include <gtest/gtest.h>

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
  const Fields fields = {"plain", "a,b", "say \"hi\"", "two\r\nlines", "", "Пётр"};
  const std::string line = CsvLine(fields);
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",,Пётр\r\n");
  const std::vector<CsvRecord> back = ParseCsv(line);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].fields, fields);
}

}  // namespace
