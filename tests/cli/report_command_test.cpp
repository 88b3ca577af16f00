// tarkon-cli report NAME: the report's own bytes (Windows-1251, CR LF) to
// stdout or a file, the interpretation library from --int, clean failures.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/cli_run.h"
#include "text/cp1251.h"

namespace {

namespace fs = std::filesystem;
using tarkon::CliRun;
using tarkon::ReadFile;
using tarkon::RunTarkonCli;

class ReportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tarkon-report-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  CliRun Run(const std::string& args) { return RunTarkonCli(args, dir_); }

  fs::path dir_;
};

constexpr const char* kMoscow = "--date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35";

TEST_F(ReportCommand, WritesTheReportBytesToStdoutAndToAFile) {
  const CliRun shown = Run(std::string("report periods ") + kMoscow);
  ASSERT_EQ(shown.status, 0) << shown.err;
  // Windows-1251 with CR LF, as the text window saves it.
  EXPECT_EQ(shown.out.rfind("ПЛАНЕТНЫЕ ПЕРИОДЫ (ВИМСОТТАРИ ДАША)\r\n", 0), 0u);
  EXPECT_EQ(shown.out.find('\n'), shown.out.find("\r\n") + 1);

  const fs::path file = dir_ / "periods.txt";
  const CliRun saved = Run(std::string("report periods ") + kMoscow + " --out '" + file.string() + "'");
  ASSERT_EQ(saved.status, 0) << saved.err;
  EXPECT_TRUE(saved.out.empty());
  EXPECT_EQ(ReadFile(file), shown.out);

  // For a terminal: UTF-8 with LF line ends.
  const CliRun utf8 = Run(std::string("report periods ") + kMoscow + " --utf8");
  ASSERT_EQ(utf8.status, 0);
  std::string lines = shown.out;
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) lines.erase(at, 1);
  EXPECT_EQ(utf8.out, tarkon::Cp1251ToUtf8(lines));
  EXPECT_EQ(utf8.out.find('\r'), std::string::npos);
}

// A chart file from someone else may hold control characters in its texts: a
// surname that would retitle and clear the terminal reaches it blanked.
TEST_F(ReportCommand, ControlCharactersOfAChartNeverReachTheTerminal) {
  const std::string hostile = "$(printf 'Ivanov\\033]0;owned\\007\\033[2J')";
  ASSERT_EQ(Run(std::string("new ") + kMoscow + " --surname \"" + hostile + "\" --save hostile.ast").status, 0);
  const CliRun r = Run("report basic --file hostile.ast --utf8");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(r.out.find('\x07'), std::string::npos);
  EXPECT_NE(r.out.find("Ivanov ]0;owned  [2J"), std::string::npos) << r.out.substr(0, 400);
}

// A document converted for a terminal declares the code page it is written
// in: the HTML head UTF-8 instead of windows-1251, the LaTeX preamble utf8.
TEST_F(ReportCommand, AUtf8DocumentDeclaresUtf8) {
  const CliRun html = Run(std::string("report html ") + kMoscow + " --utf8");
  ASSERT_EQ(html.status, 0) << html.err;
  EXPECT_NE(html.out.find("charset=utf-8"), std::string::npos);
  EXPECT_EQ(html.out.find("windows-1251"), std::string::npos);
  EXPECT_NE(html.out.find(tarkon::Cp1251ToUtf8("Ведический гороскоп")), std::string::npos);

  const CliRun native = Run(std::string("report html ") + kMoscow);
  EXPECT_NE(native.out.find("charset=windows-1251"), std::string::npos);

  const CliRun latex = Run(std::string("report latex-short ") + kMoscow + " --utf8");
  ASSERT_EQ(latex.status, 0);
  EXPECT_NE(latex.out.find("\\usepackage[utf8]{inputenc}\n"), std::string::npos);
}

// A LaTeX report on standard output is written as it is, and a one-line
// warning says that its title picture could not be placed and how --out
// places it; the exit status is 0. Other reports write no warning.
TEST_F(ReportCommand, ALatexReportOnStandardOutputWarnsOfItsPicture) {
  for (const char* name : {"latex", "latex-short"}) {
    const CliRun r = Run(std::string("report ") + name + " " + kMoscow);
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_NE(r.out.find("Siva_parvati.jpg"), std::string::npos) << name;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << name;
    EXPECT_NE(r.err.find("--out"), std::string::npos) << name;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << name << ": " << r.err;
  }
  EXPECT_EQ(Run(std::string("report html ") + kMoscow).err, "");
  const fs::path file = dir_ / "chart.tex";
  const CliRun saved = Run(std::string("report latex-short ") + kMoscow + " --out '" + file.string() + "'");
  EXPECT_EQ(saved.status, 0);
  EXPECT_EQ(saved.err, "");
  EXPECT_TRUE(fs::exists(dir_ / "Siva_parvati.jpg"));
}

TEST_F(ReportCommand, EveryReportRuns) {
  for (const char* name : {"periods", "ashtakavarga", "strength", "special-points", "yogas"}) {
    const CliRun r = Run(std::string("report ") + name + " " + kMoscow);
    EXPECT_EQ(r.status, 0) << name << ": " << r.err;
    EXPECT_GT(r.out.size(), 100u) << name;
  }
}

// The yoga descriptions come from the library: --int points at a user's
// own; a library without the file shows the failure line at its place and
// the report goes on to its total.
TEST_F(ReportCommand, ReadsTheInterpretationLibraryGivenWithInt) {
  const fs::path library = fs::path(TARKON_TEST_DATA_DIR).parent_path().parent_path() / "jyotish" / "data" / "INT";
  ASSERT_TRUE(fs::exists(library / "yog-a.txt"));
  const CliRun withLibrary = Run(std::string("report yogas ") + kMoscow + " --int '" + library.string() + "'");
  ASSERT_EQ(withLibrary.status, 0) << withLibrary.err;
  EXPECT_EQ(withLibrary.out.find("Can't open file"), std::string::npos);

  const CliRun without = Run(std::string("report yogas ") + kMoscow + " --int '" + dir_.string() + "'");
  ASSERT_EQ(without.status, 0);
  EXPECT_NE(without.out.find("Can't open file INT/yog-a.txt, error = 2!!!\r\n"), std::string::npos);
  EXPECT_NE(without.out.find("Всего найдено йог: "), std::string::npos);
}

TEST_F(ReportCommand, RefusesBadInputAndReportsAnOutputThatCannotBeWritten) {
  struct Case {
    std::string args;
    int status;
    const char* mentions;
  };
  // clang-format off
  const Case kCases[] = {
      {"report", 2, "report"},
      {"report bogus", 2, "periods, ashtakavarga"},
      {"report periods --frobnicate", 2, "--frobnicate"},
      {"report periods --out", 2, "--out"},
      {"report periods --date 32.01.2000", 2, "--date (day)"},
      {"report periods --out '" + (dir_ / "no" / "such" / "dir" / "x.txt").string() + "'", 1, "cannot"},
  };
  // clang-format on
  for (const auto& c : kCases) {
    const CliRun r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << c.args;
    EXPECT_TRUE(r.out.empty()) << c.args;
    EXPECT_NE(r.err.find(c.mentions), std::string::npos) << c.args << ": " << r.err;
  }
  // Nothing is left behind beside a target that could not be written.
  EXPECT_FALSE(fs::exists(dir_ / "no"));
}

}  // namespace
