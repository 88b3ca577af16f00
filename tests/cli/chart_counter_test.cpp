// The chart counter under concurrent use: programs started at once (here 16
// `tarkon-cli new` on one settings store) never take the same number.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;
using tarkon::CliRun;
using tarkon::RunTarkonCli;

TEST(ChartCounter, ParallelNewChartsTakeDistinctNumbers) {
  const fs::path dir = fs::temp_directory_path() / ("tarkon-counter-test-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  constexpr int kRuns = 16;
  // All sixteen started together in the background, then waited for.
  std::string script = "cd '" + dir.string() + "' && export XDG_CONFIG_HOME='" + (dir / "config").string() + "';";
  for (int k = 0; k < kRuns; ++k) {
    script += " '" + std::string(TARKON_CLI_PATH) +
              "' new --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --save c" + std::to_string(k) +
              ".ast 2>>errors &";
  }
  script += " wait";
  ASSERT_EQ(std::system(script.c_str()), 0);

  const std::string errors = tarkon::ReadFile(dir / "errors");
  std::set<int> numbers;
  for (int k = 0; k < kRuns; ++k) {
    const CliRun r = RunTarkonCli("chart --json --file c" + std::to_string(k) + ".ast", dir);
    ASSERT_EQ(r.status, 0) << r.err << errors;
    numbers.insert(nlohmann::json::parse(r.out)["chartNumber"].get<int>());
  }
  EXPECT_EQ(numbers.size(), std::size_t{kRuns}) << errors;
  // The counter started at 1: the numbers are 2..17, none skipped.
  EXPECT_EQ(*numbers.begin(), 2);
  EXPECT_EQ(*numbers.rbegin(), kRuns + 1);
  fs::remove_all(dir);
}

// A number is taken only by a chart that is saved with it: three failed
// saves leave the counter where it was.
TEST(ChartCounter, AFailedSaveTakesNoNumber) {
  const fs::path dir = fs::temp_directory_path() / ("tarkon-counter-failed-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string birth = "new --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --save ";
  for (int k = 0; k < 3; ++k) EXPECT_EQ(RunTarkonCli(birth + "no-such-dir/c.ast", dir).status, 1);
  ASSERT_EQ(RunTarkonCli(birth + "saved.ast", dir).status, 0);
  const CliRun r = RunTarkonCli("chart --json --file saved.ast", dir);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(nlohmann::json::parse(r.out)["chartNumber"], 2);  // the counter started at 1
  fs::remove_all(dir);
}

}  // namespace
