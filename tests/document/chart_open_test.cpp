// Opening a chart file that is not one: a device or a pipe is never read (a
// read could block or run on without end), a file beyond the cap is refused,
// and each failure says what it is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/chart_file_io.h"
#include "document/settings_store.h"
#include "support/cli_run.h"
#include "text/regular_file_reader.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

class ChartOpen : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-chart-open-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(::mkfifo((dir_ / "pipe.ast").c_str(), 0600), 0);
    // A sparse file just past the cap: no disk space taken.
    const int fd = ::open((dir_ / "huge.ast").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(kMaxReadFileBytes) + 1), 0);
    ::close(fd);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path dir_;
};

TEST_F(ChartOpen, OnlyARegularFileWithinTheCapIsRead) {
  const struct {
    std::string path;
    ChartOpenStep step;
    int systemError;
    const char* message;  // what the command line says after "<path>: "
  } cases[] = {
      {(dir_ / "pipe.ast").string(), ChartOpenStep::kNotAFile, 0,
       "not a chart file: a device or pipe, not a regular file"},
      {"/dev/zero", ChartOpenStep::kNotAFile, 0, "not a chart file: a device or pipe, not a regular file"},
      {(dir_ / "huge.ast").string(), ChartOpenStep::kTooLarge, 0,
       "not a chart file: larger than 16 MiB (a chart is a few kilobytes)"},
      {dir_.string(), ChartOpenStep::kOpen, EISDIR, "cannot open: Is a directory"},
      {(dir_ / "missing.ast").string(), ChartOpenStep::kOpen, ENOENT, "cannot open: No such file or directory"},
  };
  MemorySettingsStore settings;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CTKDoc doc;
    doc.surname = "untouched";
    const std::optional<ChartOpenFailure> failure = OpenChartFile(c.path, doc, settings);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->step, c.step);
    EXPECT_EQ(failure->systemError, c.systemError);
    EXPECT_EQ(DescribeChartOpenFailure(c.path, *failure), c.path + ": " + c.message);
    EXPECT_EQ(doc.surname, "untouched");
  }
}

// The command line refuses them at once with exit status 2; `timeout` turns a
// hang into a failure of the test rather than of the run.
TEST_F(ChartOpen, TheCommandLineRefusesDevicesAndPipesAtOnce) {
  for (const char* command : {"chart --file pipe.ast", "chart --file /dev/zero", "report basic --file /dev/urandom",
                              "chart --file huge.ast"}) {
    SCOPED_TRACE(command);
    const CliRun r = RunTarkonCli(command, dir_, "timeout 20 env");
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("not a chart file"), std::string::npos) << r.err;
  }
}

// Batch: a device as the input is refused at once; a pipe or a device named
// in a list of charts is a bad line, reported and skipped, and the good
// charts of the list are computed.
TEST_F(ChartOpen, BatchRefusesDevicesAndPipesWithoutHanging) {
  const CliRun input = RunTarkonCli("batch /dev/zero", dir_, "timeout 20 env");
  EXPECT_EQ(input.status, 2) << input.err;
  EXPECT_NE(input.err.find("/dev/zero: not a table or list"), std::string::npos) << input.err;

  ASSERT_EQ(RunTarkonCli("new --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --save good.ast", dir_)
                .status,
            0);
  std::ofstream(dir_ / "list.txt") << "good.ast\npipe.ast\n/dev/zero\nhuge.ast\ngood.ast\n";
  const CliRun list = RunTarkonCli("batch list.txt --jobs 2", dir_, "timeout 20 env");
  EXPECT_EQ(list.status, 3) << list.err;  // finished, with failed lines
  for (const char* line : {"line 2: ", "line 3: ", "line 4: "}) {
    EXPECT_NE(list.err.find(line), std::string::npos) << line << list.err;
  }
  EXPECT_EQ(std::count(list.out.begin(), list.out.end(), '\n'), 3) << list.out;  // the header and two charts
}

}  // namespace
}  // namespace tarkon
