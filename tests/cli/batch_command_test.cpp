// tarkon-cli batch, run as a user runs it: a CSV table of options or a list
// of chart files in, one CSV row per chart out in input order, bad lines
// reported and skipped, the same bytes for any number of threads.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "chart/chart_tables.h"
#include "jyotish/vimshottari.h"
#include "support/cli_run.h"
#include "text/cp1251.h"
#include "text/csv.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

void WriteFile(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

std::string Fixture(const char* name) { return std::string(TARKON_TEST_DATA_DIR) + "/" + name; }

// Each test works in a directory of its own, with a settings store of its
// own so the user's settings play no part.
class BatchCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-batch-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CliRun Run(const std::string& args) const { return RunTarkonCli(args, dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
};

// The results table: the header's names and each row's fields by name.
struct Table {
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
};

Table ParseTable(const std::string& csv) {
  Table t;
  const auto records = tarkon::ParseCsv(csv);
  if (records.empty()) return t;
  t.header = records[0].fields;
  for (size_t r = 1; r < records.size(); ++r) {
    std::map<std::string, std::string> row;
    for (size_t c = 0; c < records[r].fields.size() && c < t.header.size(); ++c)
      row[t.header[c]] = records[r].fields[c];
    t.rows.push_back(row);
  }
  return t;
}

std::vector<std::string> LinesOf(const Table& t) {
  std::vector<std::string> lines;
  for (const auto& row : t.rows) lines.push_back(row.at("line"));
  return lines;
}

// Quoted commas, doubled quotes, a quoted line break, CR LF and Cyrillic
// names: every line gives its chart, numbered by the line it starts on, and
// the names reach the chart as Windows-1251 (seen in its report).
TEST_F(BatchCommand, CsvQuotingReachesEveryField) {
  const CliRun r =
      Run("batch '" + Fixture("batch_quoting.csv") + "' --report basic --out-dir '" + Path("reports") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const Table t = ParseTable(r.out);
  EXPECT_EQ(LinesOf(t), (std::vector<std::string>{"2", "3", "5"}));
  EXPECT_EQ(r.out.find("\r\n"), r.out.find('\n') - 1) << "rows end in CR LF";
  const std::string first = ReadFile(Path("reports/line-0002.txt"));
  EXPECT_NE(first.find("Иванов, Пётр Сергеевич"), std::string::npos) << tarkon::Cp1251ToUtf8(first);
  const std::string third = ReadFile(Path("reports/line-0005.txt"));
  EXPECT_NE(third.find("Ли \"Старший\""), std::string::npos) << tarkon::Cp1251ToUtf8(third);
  EXPECT_TRUE(fs::exists(Path("reports/line-0003.txt")));
}

// Every kind of bad line in the middle of a table: reported on stderr with
// its line number and what is wrong, skipped, and the good lines around it
// are in the results; the exit status says lines failed.
TEST_F(BatchCommand, BadLinesAreReportedAndSkipped) {
  const CliRun r = Run("batch '" + Fixture("batch_bad_lines.csv") + "' --out '" + Path("out.csv") + "'");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(r.out, "");
  const Table t = ParseTable(ReadFile(Path("out.csv")));
  EXPECT_EQ(LinesOf(t), (std::vector<std::string>{"2", "8"}));
  struct Case {
    int line;
    const char* mentions;
  };
  const Case kCases[] = {
      {3, "--date (month)"}, {4, "expected 6 fields"}, {5, "dst: expected 0 or 1"}, {6, "quote"}, {7, "--zone"},
  };
  std::istringstream err(r.err);
  std::vector<std::string> errLines;
  for (std::string l; std::getline(err, l);) errLines.push_back(l);
  ASSERT_EQ(errLines.size(), std::size(kCases)) << r.err;
  for (size_t k = 0; k < std::size(kCases); ++k) {
    EXPECT_NE(errLines[k].find("line " + std::to_string(kCases[k].line) + ":"), std::string::npos) << errLines[k];
    EXPECT_NE(errLines[k].find(kCases[k].mentions), std::string::npos) << errLines[k];
  }
}

// The cells are options and follow their rules: only plain numbers are
// numbers, and a cell echoed in a message is quoted, escaped and cut, so a
// line break, a colour code or a megabyte in a cell gives one short line.
TEST_F(BatchCommand, CellsFollowTheRulesOfTheOptions) {
  const std::string place = ",06:42:10,55n45,74w00\r\n";
  WriteFile(Path("cells.csv"),
            "zone,date,time,lat,lon\r\n"
            " 5,27.11.1986" +
                place +                                     // line 2
                "1e1,27.11.1986" + place +                  // 3
                "0x1p3,27.11.1986" + place +                // 4
                "5.5,27.11.1986" + place +                  // 5
                "-3.5,27.11.1986" + place +                 // 6
                "5,\"27.11.1986\n\x1b[31mX\"" + place +     // 7 and 8
                "5," + std::string(1 << 20, '1') + place);  // 9
  const CliRun r = Run("batch '" + Path("cells.csv") + "' --jobs 2");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_EQ(LinesOf(ParseTable(r.out)), (std::vector<std::string>{"5", "6"}));
  const std::string prefix = "tarkon-cli: " + Path("cells.csv") + ", line ";
  const std::string zone = ": --zone: expected a number from 0 to 13 (or signed, -12 to +14), got ";
  EXPECT_EQ(r.err, prefix + "2" + zone + "\" 5\"\n" + prefix + "3" + zone + "\"1e1\"\n" + prefix + "4" + zone +
                       "\"0x1p3\"\n" + prefix +
                       "7: --date: expected a date DD.MM.YYYY, got \"27.11.1986\\n\\x1b[31mX\"\n" + prefix +
                       "9: --date: expected a date DD.MM.YYYY, got \"" + std::string(63, '1') + "\xE2\x80\xA6\"\n");
}

// A table saved by a Windows program is Windows-1251: read as UTF-8 its
// names are told to be something else, with the option that reads it.
TEST_F(BatchCommand, Windows1251TablesAreReadWithTheirEncoding) {
  // The literal is Windows-1251 bytes (the sources' execution character set).
  WriteFile(Path("cp1251.csv"), "date,time,zone,lat,lon,surname\r\n27.11.1986,06:42:10,3,55n45,37e35,Иванов\r\n");
  const CliRun asUtf8 = Run("batch '" + Path("cp1251.csv") + "'");
  EXPECT_EQ(asUtf8.status, 3);
  EXPECT_EQ(asUtf8.err, "tarkon-cli: " + Path("cp1251.csv") +
                            ", line 2: surname: the cell is not valid UTF-8 (for a table in Windows-1251 give "
                            "--input-encoding cp1251): \"\\xc8\\xe2\\xe0\\xed\\xee\\xe2\"\n");

  const CliRun read = Run("batch '" + Path("cp1251.csv") + "' --input-encoding cp1251 --report basic --out-dir '" +
                          Path("reports") + "'");
  ASSERT_EQ(read.status, 0) << read.err;
  EXPECT_NE(ReadFile(Path("reports/line-0002.txt")).find("Иванов"), std::string::npos);

  const CliRun unknown = Run("batch '" + Path("cp1251.csv") + "' --input-encoding koi8-r");
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "tarkon-cli: --input-encoding: expected utf-8 or cp1251, got \"koi8-r\"\n");
}

// Input that spoils the whole run is bad input: exit 2 and nothing written.
TEST_F(BatchCommand, WholeRunErrorsWriteNothing) {
  WriteFile(Path("unknown.csv"), "date,time,zone,lat,lon,colour\n27.11.1986,06:42:10,3,55n45,37e35,red\n");
  WriteFile(Path("twice.csv"), "date,time,date\n27.11.1986,06:42:10,28.11.1986\n");
  WriteFile(Path("empty.csv"), "");
  WriteFile(Path("good.csv"), "date,time\n27.11.1986,06:42:10\n");
  struct Case {
    std::string args;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"batch '" + Path("unknown.csv") + "' --out '" + Path("o.csv") + "'", "unknown column \"colour\""},
      {"batch '" + Path("twice.csv") + "'", "\"date\" is named twice"},
      {"batch '" + Path("empty.csv") + "'", "header"},
      {"batch '" + Path("missing.csv") + "'", "cannot open"},
      {"batch", "input file is missing"},
      {"batch '" + Path("good.csv") + "' --jobs 0", "--jobs"},
      {"batch '" + Path("good.csv") + "' --jobs ' 5'", "--jobs: expected a whole number from 1 to 1024, got \" 5\""},
      {"batch '" + Path("good.csv") + "' --report basic", "--out-dir"},
      {"batch '" + Path("good.csv") + "' --report nothing --out-dir '" + Path("r") + "'", "unknown report"},
      {"batch '" + Path("good.csv") + "' --json", "--json"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const CliRun r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << c.args << ": one line expected: " << r.err;
  }
  EXPECT_FALSE(fs::exists(Path("o.csv")));
  EXPECT_FALSE(fs::exists(Path("r")));
}

// An output that cannot be written is exit 1, and no partial file is left.
TEST_F(BatchCommand, UnwritableOutputIsExitOne) {
  WriteFile(Path("good.csv"), "date,time\n27.11.1986,06:42:10\n");
  const CliRun r = Run("batch '" + Path("good.csv") + "' --out '" + Path("no/such/dir/out.csv") + "'");
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("out.csv"), std::string::npos) << r.err;
}

// The threads share out the work, but the rows come out in input order and
// byte for byte the same for any number of them; --out holds what stdout gets.
// The table is some pieces of work long, so the workers do take turns.
TEST_F(BatchCommand, OutputIsIdenticalForAnyNumberOfThreads) {
  std::string csv = "date,time,zone,lat,lon,ayanamsa,year-kind,bc\r\n";
  for (int k = 0; k < 2000; ++k) {
    csv += std::to_string(1 + k % 28) + "." + std::to_string(1 + k % 12) + "." + std::to_string(1 + k * 47 % 2500) +
           "," + std::to_string(k % 24) + ":" + std::to_string(k * 7 % 60) + ":" + std::to_string(k * 13 % 60) + "," +
           std::to_string(k % 13) + "," + std::to_string(k % 90) + (k % 3 ? "n" : "s") + "15," +
           std::to_string(k * 11 % 180) + (k % 2 ? "e" : "w") + "30," + std::to_string(k % 11) + "," +
           std::to_string(k % 3) + "," + (k % 17 == 0 ? "1" : "0") + "\r\n";
  }
  WriteFile(Path("many.csv"), csv);
  const CliRun one = Run("batch '" + Path("many.csv") + "' --jobs 1");
  ASSERT_EQ(one.status, 0) << one.err;
  const Table t = ParseTable(one.out);
  ASSERT_EQ(t.rows.size(), 2000u);
  EXPECT_EQ(t.rows.front().at("line"), "2");
  EXPECT_EQ(t.rows.back().at("line"), "2001");
  for (const char* jobs : {"2", "8"}) {
    const CliRun r = Run("batch '" + Path("many.csv") + "' --jobs " + jobs);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, one.out) << "--jobs " << jobs;
  }
  const CliRun toFile = Run("batch '" + Path("many.csv") + "' --jobs 8 --out '" + Path("many-out.csv") + "'");
  ASSERT_EQ(toFile.status, 0) << toFile.err;
  EXPECT_EQ(ReadFile(Path("many-out.csv")), one.out);
}

// Each row's chart is its own cells over a new chart: the names, summer
// time, era and transit a row before it gave are not carried into a row
// that leaves those cells empty.
TEST_F(BatchCommand, RowsTakeNothingFromTheRowsBefore) {
  const std::string header = "surname,date,time,zone,dst,bc,lat,lon,transit-date,transit-time\r\n";
  const std::string given = "Ivanov,12.04.0961,09:07:00,5,1,1,40n43,74w00,01.01.2000,12:00:00\r\n";
  const std::string plain = ",27.11.1986,06:42:10,3,,0,55n45,37e35,,\r\n";
  WriteFile(Path("mixed.csv"), header + given + plain + given);
  WriteFile(Path("alone.csv"), header + plain);
  const CliRun mixed = Run("batch '" + Path("mixed.csv") + "' --report basic --out-dir '" + Path("mixed") + "'");
  const CliRun alone = Run("batch '" + Path("alone.csv") + "' --report basic --out-dir '" + Path("alone") + "'");
  ASSERT_EQ(mixed.status, 0) << mixed.err;
  ASSERT_EQ(alone.status, 0) << alone.err;
  Table m = ParseTable(mixed.out), a = ParseTable(alone.out);
  ASSERT_EQ(m.rows.size(), 3u);
  ASSERT_EQ(a.rows.size(), 1u);
  EXPECT_NE(m.rows[0], m.rows[1]);
  m.rows[1].erase("line");
  a.rows[0].erase("line");
  EXPECT_EQ(m.rows[1], a.rows[0]);
  EXPECT_EQ(ReadFile(Path("mixed/line-0003.txt")), ReadFile(Path("alone/line-0002.txt")));
  EXPECT_EQ(ReadFile(Path("mixed/line-0002.txt")), ReadFile(Path("mixed/line-0004.txt")));
}

// Each reference chart's options as one CSV line (a column it does not use
// left empty) give a row with the reference positions: sidereal longitudes
// to 1e-6, sign, house, nakshatra and pada counted from 1, the ayanamsa and
// the birth period of the Vimshottari dasha.
TEST_F(BatchCommand, RowsMatchTheReferenceCharts) {
  std::ifstream in(std::string(TARKON_REFERENCE_DIR) + "/charts.json");
  const json charts = json::parse(in);
  // The options of each chart, as column -> cell.
  std::vector<std::string> columns;
  std::vector<std::map<std::string, std::string>> lines;
  for (const json& ref : charts) {
    std::istringstream options(ref["_options"].get<std::string>());
    std::vector<std::string> words;
    for (std::string w; options >> w;) words.push_back(w);
    std::map<std::string, std::string> cells;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string name = words[i].substr(2);
      const bool flag = i + 1 >= words.size() || words[i + 1].rfind("--", 0) == 0;
      cells[name] = flag ? "1" : words[++i];
      if (std::find(columns.begin(), columns.end(), name) == columns.end()) columns.push_back(name);
    }
    lines.push_back(cells);
  }
  std::string csv = tarkon::CsvLine(columns);
  for (const auto& cells : lines) {
    std::vector<std::string> fields;
    for (const auto& c : columns) fields.push_back(cells.count(c) ? cells.at(c) : "");
    csv += tarkon::CsvLine(fields);
  }
  WriteFile(Path("reference.csv"), csv);
  const CliRun r = Run("batch '" + Path("reference.csv") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  const Table t = ParseTable(r.out);
  ASSERT_EQ(t.rows.size(), charts.size());
  EXPECT_EQ(t.header.size(), 1u + 13u * 5u + 3u);
  for (size_t k = 0; k < charts.size(); ++k) {
    const json& ref = charts[k];
    const auto& row = t.rows[k];
    const std::string what = ref["_options"];
    EXPECT_EQ(row.at("line"), std::to_string(k + 2));
    for (int b = 0; b <= 12; ++b) {
      const std::string ab = tarkon::BodyAbbreviation(b);
      const json& body = ref["bodies"][b];
      EXPECT_NEAR(std::stod(row.at(ab + "_longitude")), body["sidereal"].get<double>(), 1e-6) << what << " " << ab;
      for (const char* field : {"sign", "house", "nakshatra", "pada"}) {
        EXPECT_EQ(std::stoi(row.at(ab + "_" + field)), body[field].get<int>() + 1) << what << " " << ab << " " << field;
      }
    }
    EXPECT_NEAR(std::stod(row.at("ayanamsa")), ref["ayanamsaValue"].get<double>(), 1e-6) << what;
    const json& moon = ref["bodies"][tarkon::kMo];
    const int lord = tarkon::kVimshottariLords[moon["nakshatra"].get<int>() % 9];
    EXPECT_EQ(row.at("dashaLord"), tarkon::BodyAbbreviation(lord)) << what;
    const tarkon::BirthPeriod period = tarkon::VimshottariBirthPeriod(
        moon["sidereal"].get<double>(), ref["natalMoment"]["mjd"].get<double>(), ref["yearLength"].get<double>());
    EXPECT_NEAR(std::stod(row.at("dashaBalanceDays")), period.balanceDays, 1e-5) << what;
  }
}

// A list of chart files: paths relative to the list's directory, blank
// lines and CR LF endings allowed, a missing file a failed line; with
// --report each chart's report is the report command's own bytes.
TEST_F(BatchCommand, ListOfChartFilesWithReports) {
  fs::create_directories(Path("charts"));
  const CliRun a =
      Run("new --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --ayanamsa 1 "
          "--year-kind 1 --save '" +
          Path("charts/a.ast") + "'");
  const CliRun b =
      Run("new --date 12.04.1961 --time 09:07:00 --zone 5 --lat 40n43 --lon 74w00 --ayanamsa 1 "
          "--year-kind 0 --dst --save '" +
          Path("charts/b.ast") + "'");
  ASSERT_EQ(a.status, 0) << a.err;
  ASSERT_EQ(b.status, 0) << b.err;
  WriteFile(Path("list.txt"), "charts/a.ast\r\n\r\ncharts/missing.ast\r\n   \n" + Path("charts/b.ast") + "\n");
  const CliRun r = Run("batch '" + Path("list.txt") + "' --jobs 2 --report basic --out-dir '" + Path("reports") + "'");
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("line 3: "), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("missing.ast"), std::string::npos) << r.err;
  const Table t = ParseTable(r.out);
  ASSERT_EQ(LinesOf(t), (std::vector<std::string>{"1", "5"}));
  EXPECT_EQ(t.rows[0].at("La_longitude"), "201.894541");
  EXPECT_EQ(t.rows[1].at("La_longitude"), "52.228822");
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(Path("reports")), fs::directory_iterator()).size(), 2u);
  const CliRun ra = Run("report basic --file '" + Path("charts/a.ast") + "'");
  const CliRun rb = Run("report basic --file '" + Path("charts/b.ast") + "'");
  ASSERT_EQ(ra.status, 0);
  EXPECT_EQ(ReadFile(Path("reports/line-0001.txt")), ra.out);
  EXPECT_EQ(ReadFile(Path("reports/line-0005.txt")), rb.out);
}

}  // namespace
