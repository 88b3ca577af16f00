// Where the files of `new --save`, `report --out` and `draw --out` land when
// the path the user gives is a symbolic link or names a device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

class OutputTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-output-target-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "charts");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // A saved chart as the program reads it back, without its creation stamp
  // (two saves a second apart differ only there).
  std::string ChartRead(const fs::path& file) const {
    const CliRun r = RunTarkonCli("chart --json --file '" + file.string() + "'", dir_);
    if (r.status != 0) return "unreadable: " + r.err;
    nlohmann::json chart = nlohmann::json::parse(r.out);
    chart.erase("created");
    return chart.dump();
  }

  fs::path dir_;
};

constexpr const char* kMoscow = "--date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35";

TEST_F(OutputTarget, LinksAreFollowedAndDevicesWrittenInPlace) {
  // The bytes each command writes to a plain file, to compare with what
  // arrives through a link.
  ASSERT_EQ(RunTarkonCli(std::string("new ") + kMoscow + " --number 5 --save plain.ast", dir_).status, 0);
  ASSERT_EQ(RunTarkonCli(std::string("report basic ") + kMoscow + " --out plain.txt", dir_).status, 0);
  const std::string savedChart = ReadFile(dir_ / "plain.ast");
  const std::string savedReport = ReadFile(dir_ / "plain.txt");
  ASSERT_FALSE(savedChart.empty());

  const struct {
    const char* command;   // writes to "out.<ext>"
    const char* linkedTo;  // what out.<ext> is a link to
    int status;
    const std::string* expected;  // bytes of the linked file afterwards, when it is a file
  } cases[] = {
      // An existing chart behind a link is updated, the link stays.
      {"new --number 5 --save out.ast", "charts/old.ast", 0, &savedChart},
      // A link to a file not yet there creates it.
      {"report basic --out out.txt", "charts/new.txt", 0, &savedReport},
      {"new --number 5 --save out.ast", "charts/new.ast", 0, &savedChart},
      // A device is written, not replaced by a file; a full one is a failure.
      {"draw --page 1 --format svg --out out.svg", "/dev/null", 0, nullptr},
      {"report basic --out out.txt", "/dev/full", 1, nullptr},
      {"new --number 5 --save out.ast", "/dev/full", 1, nullptr},
      {"draw --page 0 --format png --out out.png", "/dev/full", 1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.command) + " -> " + c.linkedTo);
    const std::string command = c.command;
    const fs::path link = dir_ / command.substr(command.rfind(' ') + 1);
    const fs::path linked = c.linkedTo[0] == '/' ? fs::path(c.linkedTo) : dir_ / c.linkedTo;
    fs::remove(link);
    if (linked.filename() == "old.ast") {
      std::ofstream(linked, std::ios::binary) << "previous chart";
    } else if (c.linkedTo[0] != '/') {
      fs::remove(linked);
    }
    fs::create_symlink(c.linkedTo, link);

    const CliRun r = RunTarkonCli(command + " " + kMoscow, dir_);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_TRUE(fs::is_symlink(link)) << "the link was replaced by a file";
    if (c.status != 0) {
      EXPECT_NE(r.err.find(link.filename().string()), std::string::npos) << r.err;
    }
    if (c.expected == &savedChart) {
      EXPECT_EQ(ChartRead(linked), ChartRead(dir_ / "plain.ast"));
    } else if (c.expected != nullptr) {
      EXPECT_EQ(ReadFile(linked), *c.expected);
    }
    if (c.linkedTo[0] == '/') {
      EXPECT_TRUE(fs::is_character_file(linked));
    }
  }
  // No temporary file is left beside any target.
  for (const auto& entry : fs::directory_iterator(dir_)) {
    EXPECT_EQ(entry.path().filename().string().find("tmp"), std::string::npos) << entry.path();
  }
}

// Saving over a file of the user's keeps its permission bits, so a private
// chart's report or drawing stays private.
TEST_F(OutputTarget, ASaveOverAPrivateFileKeepsItPrivate) {
  for (const char* command : {"report basic --out private.txt", "draw --page 1 --format svg --out private.svg",
                              "new --number 5 --save private.ast"}) {
    SCOPED_TRACE(command);
    const std::string args = command;
    const fs::path file = dir_ / args.substr(args.rfind(' ') + 1);
    std::ofstream(file, std::ios::binary) << "earlier";
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    const CliRun r = RunTarkonCli(args + " " + kMoscow, dir_);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(ReadFile(file), "earlier");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }
}

}  // namespace
