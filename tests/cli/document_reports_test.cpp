// tarkon-cli report for the interpretations and the HTML and LaTeX
// documents: every name runs and writes its report's own beginning.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/cli_run.h"

namespace {

namespace fs = std::filesystem;

// Each report name runs as its own command on the same birth data. The checks are non-fatal, so
// one bad report does not hide the results of the names after it.
TEST(DocumentReports, EveryNameWritesItsReport) {
  const fs::path dir = fs::temp_directory_path() / ("tarkon-document-reports-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  // The leading space separates these options from the report name they are appended to.
  const std::string chart = " --date 27.11.1986 --time 06:42:10 --zone 3 --lat 55n45 --lon 37e35 --sex 1";
  struct Case {
    const char* name;
    // Compared byte for byte with standard output, with no conversion, so the encoding of these
    // literals matters.
    const char* start;  // the first bytes of the report
  };
  // clang-format off
  const Case cases[] = {
      {"lagna-moon-sun", ""},  // the library's own texts
      {"planets", ""},
      {"houses", ""},
      {"upagrahas", "ИНТЕРПРЕТАЦИИ ПОЛОЖЕНИЯ УПАГРАХ В ДОМАХ\r\n\r\n"},
      {"period-texts", "ПЛАНЕТНЫЕ ПЕРИОДЫ (ВИМСОТТАРИ ДАША)\r\n"},
      {"slow-transits", "ТРАНЗИТЫ САТУРНА\r\n\r\n"},
      {"html", "\r\n\r\n<!DOCTYPE html>"},
      {"html-chart", "\r\n<table align=center><tr><td>\r\n<table style='border:none;background:#ff9900;"},
      {"latex", "\r\n\r\n\\documentclass[11pt,a4paper]{article}"},
      {"latex-short", "\\documentclass[11pt,a4paper]{article}\r\n\r\n\\usepackage[T2A]{fontenc}"},
  };
  // clang-format on
  for (const Case& c : cases) {
    const tarkon::CliRun r = tarkon::RunTarkonCli(std::string("report ") + c.name + chart, dir);
    EXPECT_EQ(r.status, 0) << c.name << ": " << r.err;
    // A heading alone would satisfy the prefix check below; the length shows that a body follows
    // it.
    EXPECT_GT(r.out.size(), 200u) << c.name;
    // With position 0, rfind tests only the start of the output: 0 on a match, npos otherwise,
    // even if the text occurs later.
    EXPECT_EQ(r.out.rfind(c.start, 0), 0u) << c.name << ": " << r.out.substr(0, 80);
  }
  fs::remove_all(dir);
}

}  // namespace

// The help lists every report the command knows, the documents included.
TEST(DocumentReports, HelpNamesEveryReport) {
  const fs::path dir = fs::temp_directory_path() / ("tarkon-report-help-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const tarkon::CliRun help = tarkon::RunTarkonCli("--help", dir);
  // Removed before the assertion, which would leave the test on failure; the output is already
  // held in help.
  fs::remove_all(dir);
  ASSERT_EQ(help.status, 0) << help.err;
  for (const char* name : {"periods",        "ashtakavarga", "strength",      "special-points", "yogas",
                           "basic",          "transit",      "compatibility", "socionics",      "astro-socionics",
                           "lagna-moon-sun", "planets",      "houses",        "upagrahas",      "period-texts",
                           "slow-transits",  "html",         "html-chart",    "latex",          "latex-short"}) {
    // The space before and the comma or full stop after make it a whole-name match:
    // "astro-socionics," does not count as "socionics", nor "html-chart," as "html".
    const std::string listed = std::string(" ") + name;
    EXPECT_TRUE(help.out.find(listed + ",") != std::string::npos || help.out.find(listed + ".") != std::string::npos)
        << name;
  }
}
