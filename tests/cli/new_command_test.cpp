// tarkon-cli new and --file: charts saved and loaded as the desktop program
// does, numbered from the settings; the transit commands of the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

class NewCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-new-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CliRun Run(const std::string& args) { return RunTarkonCli(args, dir_); }

  fs::path dir_;
};

constexpr const char* kMoscow = "--date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35";

TEST_F(NewCommand, SavesNumberedChartsThatLoadAndSaveAgainUnchanged) {
  ASSERT_EQ(Run(std::string("new ") + kMoscow + " --save a.ast").status, 0);
  ASSERT_EQ(Run(std::string("new ") + kMoscow + " --save b.ast").status, 0);
  // The first new chart after the settings were cleared is number 2, the next 3.
  const CliRun a = Run("chart --file a.ast --json");
  const CliRun b = Run("chart --file b.ast --json");
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(json::parse(a.out)["chartNumber"], 2);
  EXPECT_EQ(json::parse(b.out)["chartNumber"], 3);

  // Loaded, computed and saved again: the same bytes; the same chart as the options give.
  ASSERT_EQ(Run("new --file a.ast --save c.ast").status, 0);
  EXPECT_EQ(ReadFile(dir_ / "c.ast"), ReadFile(dir_ / "a.ast"));
  const json fromOptions = json::parse(Run(std::string("chart ") + kMoscow + " --number 2 --json").out);
  const json fromFile = json::parse(a.out);
  EXPECT_EQ(fromFile["bodies"], fromOptions["bodies"]);
  EXPECT_EQ(fromFile["yogaResults"], fromOptions["yogaResults"]);
}

TEST_F(NewCommand, BadChartFilesAreRefused) {
  ASSERT_EQ(Run(std::string("new ") + kMoscow + " --save a.ast").status, 0);
  const std::string whole = ReadFile(dir_ / "a.ast");
  std::ofstream(dir_ / "cut.ast", std::ios::binary) << whole.substr(0, whole.size() / 2);
  struct Case {
    std::string args;
    int status;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"chart --file cut.ast", 2, "cut.ast"},
      {"chart --file missing.ast", 2, "missing.ast"},
      {"chart --file a.ast --date 01.01.2000", 2, "--file"},
      {"new " + std::string(kMoscow), 2, "--save"},
      {"new --save " + (dir_ / "no" / "dir" / "x.ast").string(), 1, "x.ast"},
      {"chart --solar-return 0", 2, "--solar-return"},
      {"chart --solar-return 2027 --transit-now", 2, "exclude"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const CliRun r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
  }
}

// The solar return puts the transit where the Sun is back at its natal
// longitude in the year asked for.
TEST_F(NewCommand, SolarReturnAndCurrentTransit) {
  const CliRun r = Run(std::string("chart ") + kMoscow + " --solar-return 2027 --json");
  ASSERT_EQ(r.status, 0) << r.err;
  const json chart = json::parse(r.out);
  EXPECT_EQ(chart["transitMoment"]["year"], 2027);
  EXPECT_EQ(chart["transitMoment"]["month"], 11);
  const double natalSun = chart["bodies"][1]["sidereal"];
  const double returnSun = chart["bodies"][1]["placements"][0]["longitude"];
  EXPECT_NEAR(returnSun, natalSun, 0.01);

  const CliRun now = Run(std::string("chart ") + kMoscow + " --transit-now --json");
  ASSERT_EQ(now.status, 0) << now.err;
  EXPECT_EQ(json::parse(now.out)["transitTitle"], tarkon::Cp1251ToUtf8("Текущий Транзит"));
}

TEST_F(NewCommand, SolarReturnBeyondTheCalendarIsRefused) {
  const struct {
    const char* birth;
    const char* solarReturn;
    int status;
    int year;  // the transit year saved when the return is held
    int bc;
  } cases[] = {
      // Sidereal and calendar year part by about a day in 70 years, so far
      // from the birth the return of the last years lies beyond them.
      {"--date 31.12.2000", "--solar-return 9999", 2, 0, 0},
      {"--date 10.01.0001 --bc", "--solar-return 9999 --transit-bc", 2, 0, 0},
      {"--date 29.02.2000", "--solar-return 9999 --transit-bc", 2, 0, 0},
      // Returns inside the calendar near its ends are kept.
      {"--date 15.06.2000 --ayanamsa 0", "--solar-return 9999", 0, 9999, 0},
      {"--date 29.02.2000", "--solar-return 1 --transit-bc", 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.birth) + " " + c.solarReturn);
    fs::remove(dir_ / "sr.ast");
    const CliRun r = Run(std::string("new ") + c.birth + " --time 12:00:00 --zone 0 --lat 1n00 --lon 1e00 " +
                         c.solarReturn + " --save sr.ast");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.status != 0) {
      EXPECT_EQ(r.err.rfind("tarkon-cli: --solar-return: ", 0), 0u) << r.err;
      EXPECT_NE(r.err.find("1 to 9999"), std::string::npos) << r.err;
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_FALSE(fs::exists(dir_ / "sr.ast"));
      continue;
    }
    // The saved chart opens again with the return's year.
    const CliRun loaded = Run("chart --file sr.ast --json");
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(json::parse(loaded.out)["transitMoment"]["year"], c.year);
    EXPECT_EQ(json::parse(loaded.out)["transitMoment"]["bc"], c.bc);
  }
}

}  // namespace
