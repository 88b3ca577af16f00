// Both LaTeX reports of a computed chart typeset with pdflatex without an
// error, with the shipped library and title picture, and with a native's
// name that carries HTML markup and TeX commands; read back with pdftotext,
// the typeset text says what the text report says, and the pages of the
// divisional charts stand under their heading.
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
#include <vector>

#include "jyotish/position_text.h"
#include "reports/latex_report.h"
#include "reports/moscow_1985_chart.h"
#include "reports/title_picture.h"
#include "support/cli_run.h"
#include "text/cp1251.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

bool PdflatexInstalled() { return std::system("command -v pdflatex >/dev/null 2>&1") == 0; }

// The Moscow chart of 1985, whose names carry HTML markup and TeX commands.
CTKDoc SampleChart() {
  CTKDoc doc = Moscow1985Chart();
  doc.chartNumber = 12;
  doc.surname = "<script>alert('x')</script> \\input{/etc/passwd}";
  doc.givenName = "\\write18{touch pwned} $x^2$ 100% a_b #1 ~ & {";
  doc.placeName = "Москва & <b>область</b>";
  return doc;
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

// The typeset text of a PDF (pdftotext, UTF-8), one string per page.
std::vector<std::string> PdfPages(const fs::path& pdf, bool layout) {
  const fs::path txt = pdf.string() + ".txt";
  const std::string cmd = std::string("pdftotext -enc UTF-8 ") + (layout ? "-layout '" : "'") + pdf.string() + "' '" +
                          txt.string() + "' 2>/dev/null";
  std::vector<std::string> pages;
  if (std::system(cmd.c_str()) != 0) return pages;
  std::string all = ReadFile(txt);
  for (std::size_t start = 0; start < all.size();) {
    const std::size_t end = all.find('\f', start);
    pages.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return pages;
}

// Runs of white space as one blank, so a line of the document and a line of
// the text report compare whatever TeX did with their spacing.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
    if (space && !out.empty() && out.back() == ' ') continue;
    out += space ? ' ' : c;
  }
  return out;
}

// A native whose name and place hold both kinds of quotes beside markup:
// Russian babel would take each '"' for the start of a shorthand.
CTKDoc QuotedChart() {
  CTKDoc doc = SampleChart();
  doc.surname = "<b>&\"'Тест";
  doc.givenName = "Иван";
  doc.placeName = "\"x\"</i>";
  return doc;
}

struct TypesetReport {
  Typeset run;
  std::vector<std::string> pages;        // pdftotext in reading order
  std::vector<std::string> layoutPages;  // pdftotext -layout
};

// The quoted chart's two reports, typeset once for the tests below.
const std::pair<TypesetReport, TypesetReport>& QuotedReports() {
  static const std::pair<TypesetReport, TypesetReport> reports = [] {
    const fs::path dir = fs::temp_directory_path() / ("tarkon-quoted-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "texmf-var");
    const InterpretationLibrary library{TARKON_INT_DIR};
    const CTKDoc doc = QuotedChart();
    auto typeset = [&](const std::string& name, const std::string& text) {
      std::ofstream(dir / (name + ".tex"), std::ios::binary) << text;
      PlaceTitlePictureBeside((dir / (name + ".tex")).string(), library);
      TypesetReport r;
      r.run = RunPdflatex(dir, name);
      r.pages = PdfPages(dir / (name + ".pdf"), false);
      r.layoutPages = PdfPages(dir / (name + ".pdf"), true);
      return r;
    };
    std::pair<TypesetReport, TypesetReport> both{typeset("full", BuildLatexReport(doc, library)),
                                                 typeset("short", BuildLatexShortReport(doc, library))};
    fs::remove_all(dir);
    return both;
  }();
  return reports;
}

bool PdftotextInstalled() { return std::system("command -v pdftotext >/dev/null 2>&1") == 0; }

TEST(LatexTypeset, QuotesReadAsTheTextReportHasThem) {
  if (!PdflatexInstalled() || !PdftotextInstalled())
    GTEST_SKIP() << "pdflatex or pdftotext is not installed (Debian: texlive-latex-recommended, poppler-utils)";
  const CTKDoc doc = QuotedChart();
  const CPlanet& rahu = doc.bodies[kRa];
  ASSERT_NE(rahu.retrograde, 0);
  // The values as the text report prints them: the passport's rows, and
  // Rahu's position with its retrograde mark.
  const std::string expected[] = {
      Cp1251ToUtf8(doc.surname + " " + doc.givenName),
      Cp1251ToUtf8(doc.placeName),
      Cp1251ToUtf8(FormatAyanamsa(doc)),
      Cp1251ToUtf8(FormatPadaLine(1, doc, false)),
      Squeezed(Cp1251ToUtf8(FormatNatalPosition(rahu.sign, rahu.degree, rahu.minute, rahu.seconds) + "R")),
  };
  for (const TypesetReport* report : {&QuotedReports().first, &QuotedReports().second}) {
    ASSERT_EQ(report->run.status, 0) << FirstError(report->run.log);
    std::string text;
    for (const std::string& page : report->pages) text += page;
    text = Squeezed(text);
    for (const std::string& value : expected) EXPECT_NE(text.find(value), std::string::npos) << value;
  }
}

// The number of divisional-chart pictures on a page, by their titles "D - N".
int PicturesOn(const std::string& page) {
  static const std::regex kTitle(R"(\bD ?- ?\d+\b)");
  return static_cast<int>(
      std::distance(std::sregex_iterator(page.begin(), page.end(), kTitle), std::sregex_iterator()));
}

// The thirteen pictures closing the full report follow their heading: the
// first stands below it on its page, and every page holds two pictures
// until the last, none left two thirds empty.
TEST(LatexTypeset, VargaChartsStandUnderTheirHeading) {
  if (!PdflatexInstalled() || !PdftotextInstalled())
    GTEST_SKIP() << "pdflatex or pdftotext is not installed (Debian: texlive-latex-recommended, poppler-utils)";
  const TypesetReport& full = QuotedReports().first;
  ASSERT_EQ(full.run.status, 0) << FirstError(full.run.log);
  const std::string heading = Cp1251ToUtf8("Карты варг");  // pdftotext writes UTF-8
  std::size_t first = full.layoutPages.size();
  for (std::size_t i = 0; i < full.layoutPages.size(); ++i)
    if (full.layoutPages[i].find(heading) != std::string::npos) first = i;
  ASSERT_LT(first, full.layoutPages.size());
  const std::string& headingPage = full.layoutPages[first];
  std::smatch title;
  ASSERT_TRUE(std::regex_search(headingPage, title, std::regex(R"(\bD ?- ?3\b)"))) << headingPage;
  EXPECT_LT(headingPage.find(heading), static_cast<std::size_t>(title.position(0)));

  int pictures = 0;
  std::vector<int> perPage;
  for (std::size_t i = first; i < full.layoutPages.size() && pictures < 13; ++i) {
    perPage.push_back(PicturesOn(full.layoutPages[i]));
    pictures += perPage.back();
  }
  EXPECT_EQ(pictures, 13);
  EXPECT_EQ(perPage, (std::vector<int>{2, 2, 2, 2, 2, 2, 1}));
}

}  // namespace
}  // namespace tarkon
