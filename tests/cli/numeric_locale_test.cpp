// Every command of tarkon-cli writes its numbers with a decimal point under a
// Russian locale, whose decimal mark is a comma: each command runs once under
// LC_ALL=C and once under LC_ALL=ru_RU.UTF-8, each run in a directory and a
// settings store of its own, and the two must write the same bytes, but for
// the moment a chart or a PDF records that it was made.
#include <gtest/gtest.h>
#include <langinfo.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

const std::string kBirth = "--date 25.01.1990 --time 12:00 --zone 3 --lat 55n45 --lon 37e37";
const std::string kTransit =
    " --transit-date 01.01.2027 --transit-time 09:30 --transit-zone 10 --transit-lat 43n08 --transit-lon 131e54";

// One run: the arguments and the file it writes besides its standard output.
struct Command {
  std::string args;
  std::string file;  // empty: standard output only
};

std::vector<Command> EveryCommand() {
  const std::string chart = kBirth + kTransit;
  std::vector<Command> commands = {
      {"chart " + chart, ""},
      {"chart " + chart + " --json", ""},
      {"new " + chart + " --save chart.ast", "chart.ast"},
      {"draw --page 0 --format svg " + chart + " --out page.svg", "page.svg"},
      {"draw --page 1 --format png " + chart + " --out page.png", "page.png"},
      {"draw --page 2 --format pdf " + chart + " --out page.pdf", "page.pdf"},
      {"batch births.csv", ""},
      {"zone --tz Europe/Moscow --date 25.01.1990 --time 12:00:00", ""},
      {"zone --atlas Москва --date 27.03.2011 --time 02:30:00", ""},
      {"places Новосибирск", ""},
      {"places Новосибирск --json", ""},
  };
  for (const char* report : {"periods",        "ashtakavarga", "strength",      "special-points", "yogas",
                             "basic",          "transit",      "compatibility", "socionics",      "astro-socionics",
                             "lagna-moon-sun", "planets",      "houses",        "upagrahas",      "period-texts",
                             "slow-transits",  "html",         "html-chart",    "latex",          "latex-short"})
    commands.push_back({std::string("report ") + report + " " + chart, ""});
  for (Command& c : commands) c.args = tarkon::Cp1251ToUtf8(c.args);
  return commands;
}

// The moments of making: the chart's creation stamp in JSON and in a chart
// file (the eight bytes after the marker 0x8000000A), a PDF's dates.
std::string WithoutMoments(std::string bytes) {
  const size_t created = bytes.find("\"created\":");
  if (created != std::string::npos) bytes.erase(created, bytes.find(',', created) - created);
  const size_t marker = bytes.rfind(std::string("\x0A\x00\x00\x80", 4));
  if (marker != std::string::npos && marker + 12 <= bytes.size()) bytes.replace(marker + 4, 8, 8, '\0');
  static const std::regex pdfDate(R"(\(D:[0-9Z+'\-]*\))");
  return std::regex_replace(bytes, pdfDate, "(D:)");
}

// Where two outputs first part, with a little of each.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const size_t at = static_cast<size_t>(
      std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin());
  const size_t from = at < 20 ? 0 : at - 20;
  return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at byte " +
         std::to_string(at) + ": \"" + a.substr(from, 60) + "\" and \"" + b.substr(from, 60) + "\"";
}

// One directory, with a settings store of its own, for the runs under each locale.
class NumericLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-numeric-locale-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    for (const char* locale : kLocales) {
      fs::create_directories(dir_ / locale);
      std::ofstream(dir_ / locale / "births.csv", std::ios::binary)
          << "date,time,zone,lat,lon,dst\n25.01.1990,12:00,3,55n45,37e37,0\n14.07.2001,23:59:30,5.5,28n40,77e13,0\n"
             "03.03.1975,02:00:00,5,40n43,74w00,1\n";
    }
  }
  void TearDown() override { fs::remove_all(dir_); }

  static constexpr const char* kLocales[] = {"C", "ru_RU.UTF-8"};
  fs::path dir_;
};

TEST_F(NumericLocale, EveryCommandWritesTheSameBytesUnderARussianLocale) {
  // The Russian locale must be there and mark decimals with a comma, or the
  // comparison proves nothing.
  const locale_t russian = newlocale(LC_NUMERIC_MASK, "ru_RU.UTF-8", static_cast<locale_t>(nullptr));
  ASSERT_NE(russian, static_cast<locale_t>(nullptr))
      << "the ru_RU.UTF-8 locale is missing (scripts/install-deps.sh installs locales-all)";
  EXPECT_STREQ(nl_langinfo_l(RADIXCHAR, russian), ",");
  freelocale(russian);

  for (const Command& c : EveryCommand()) {
    SCOPED_TRACE(c.args);
    std::string written[2], said[2];
    for (int i = 0; i < 2; ++i) {
      const fs::path work = dir_ / kLocales[i];
      const CliRun r =
          RunTarkonCli(c.args, work, std::string("env -u DISPLAY -u QT_QPA_PLATFORM LC_ALL=") + kLocales[i]);
      ASSERT_EQ(r.status, 0) << kLocales[i] << ": " << r.err;
      said[i] = r.err;  // a LaTeX report on standard output warns of its picture
      written[i] = r.out;
      if (!c.file.empty()) written[i] += ReadFile(work / c.file);
      ASSERT_FALSE(written[i].empty()) << kLocales[i];
    }
    const std::string inC = WithoutMoments(written[0]), inRussian = WithoutMoments(written[1]);
    EXPECT_TRUE(inC == inRussian) << FirstDifference(inC, inRussian);
    EXPECT_EQ(said[0], said[1]);
  }
}

}  // namespace
