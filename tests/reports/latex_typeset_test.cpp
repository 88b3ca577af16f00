// Both LaTeX reports of a computed chart typeset with pdflatex without an
// error, with the shipped library and title picture, and with a native's
// name that carries HTML markup and TeX commands.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "reports/latex_report.h"
#include "reports/title_picture.h"
#include "support/chart_fixture.h"
#include "support/cli_run.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

bool PdflatexInstalled() { return std::system("command -v pdflatex >/dev/null 2>&1") == 0; }

// 10.05.1985 08:00 in Moscow: among its yogas is Mooka (37), whose formula
// writes "not" as "^".
CTKDoc SampleChart() {
  CTKDoc doc;
  doc.natalPlace = PlaceAt("55n45", "37e37", 3);
  doc.natalMoment = MomentAt("10.05.1985", "08:00");
  doc.transitPlace = doc.natalPlace;
  doc.transitMoment = MomentAt("10.05.2024", "08:00");
  doc.transitInterval = 30;
  doc.ayanamsaKind = 1;
  doc.sex = 2;
  doc.socionicType = 4;
  doc.chartNumber = 12;
  doc.surname = "<script>alert('x')</script> \\input{/etc/passwd}";
  doc.givenName = "\\write18{touch pwned} $x^2$ 100% a_b #1 ~ & {";
  doc.placeName = "Москва & <b>область</b>";
  return ComputedChart(doc);
}

struct Typeset {
  int status = -1;
  std::string log;
  int pages = 0;
};

Typeset RunPdflatex(const fs::path& dir, const std::string& name) {
  const std::string cmd = "cd '" + dir.string() + "' && TEXMFVAR='" + (dir / "texmf-var").string() +
                          "' pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape " + name + ".tex >" +
                          name + ".out 2>&1 </dev/null";
  Typeset t;
  const int rc = std::system(cmd.c_str());
  t.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  t.log = ReadFile(dir / (name + ".log"));
  std::smatch m;
  const std::regex written("Output written on " + name + R"(\.pdf \((\d+) pages?)");
  if (std::regex_search(t.log, m, written)) t.pages = std::stoi(m[1]);
  return t;
}

// The first error line of a log ("! ..."), or "".
std::string FirstError(const std::string& log) {
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("! ", 0) == 0) return line;
  return {};
}

TEST(LatexTypeset, BothReportsTypesetWithoutErrors) {
  if (!PdflatexInstalled()) GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-latex-recommended)";
  const CTKDoc doc = SampleChart();
  bool mooka = false;
  for (const YogaRecord& r : doc.yogaResults.records) mooka = mooka || r.number == 37;
  ASSERT_TRUE(mooka) << "the sample chart no longer shows yoga 37";

  const fs::path dir = fs::temp_directory_path() / ("tarkon-typeset-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "texmf-var");
  const InterpretationLibrary library{TARKON_INT_DIR};
  // A chart whose names were cleared: its title line holds nothing before
  // the line break, which must not stop the document either.
  CTKDoc unnamed = doc;
  unnamed.surname.clear();
  unnamed.givenName.clear();
  // clang-format off
  const std::pair<std::string, std::string> reports[] = {
      {"short", BuildLatexShortReport(doc, library)},
      {"full", BuildLatexReport(doc, library)},
      {"unnamed", BuildLatexReport(unnamed, library)},
  };
  // clang-format on
  for (const auto& [name, text] : reports) {
    const fs::path tex = dir / (name + ".tex");
    std::ofstream(tex, std::ios::binary) << text;
    const TitlePictureOutcome placed = PlaceTitlePictureBeside(tex.string(), library).outcome;
    EXPECT_TRUE(placed == TitlePictureOutcome::Copied || placed == TitlePictureOutcome::AlreadyThere);
  }
  ASSERT_TRUE(fs::exists(dir / kLatexTitlePicture));

  for (const auto& [name, text] : reports) {
    const Typeset t = RunPdflatex(dir, name);
    EXPECT_EQ(t.status, 0) << name << ": " << FirstError(t.log) << "\n" << ReadFile(dir / (name + ".out"));
    EXPECT_EQ(FirstError(t.log), "") << name;
    EXPECT_GT(t.pages, 2) << name;
    // The name's commands were typeset as text, never run.
    EXPECT_EQ(t.log.find("(/etc/passwd"), std::string::npos) << name;
    EXPECT_FALSE(fs::exists(dir / "pwned"));
    std::cout << name << ".tex: " << t.pages << " pages\n";
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tarkon
