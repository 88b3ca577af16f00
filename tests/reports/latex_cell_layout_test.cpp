// The labels of a LaTeX chart picture's cells: where they were written
// while they fit, in more lines, columns or a smaller type where they would
// meet; and the pictures of crowded charts typeset with no two words over
// each other.
#include "reports/latex_cell_layout.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "document/chart_pipeline.h"
#include "reports/latex_picture_titles.h"
#include "reports/latex_sans_metrics.h"
#include "support/cli_run.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

// A label's extent from its baseline, y upwards.
struct Extent {
  double left, top, right, bottom;
};

Extent BodyExtent(const LatexLabel& at, const std::string& text) {
  const double size = at.size > 0 ? at.size : 10.95;
  return {static_cast<double>(at.x), at.y + kLatexLabelAscent * size, at.x + LatexSansWidth(text, size),
          at.y - kLatexLabelDescent * size};
}

// Capricorn (anchor 5, 140) of 05.02.1962 in Moscow: eight bodies, the bhava
// lagna and the arudha of the 11th house.
LatexCell CrowdedCapricorn() {
  LatexCell cell{5, 140, {"BL"}, {"A11"}, {}, {}};
  const char* names[] = {"Марс 9",    "Сатурн 10", "Солнце 22", "Меркурий 23",
                         "Венера 24", "Кету 24",   "Луна 25",   "Юпитер 25"};
  for (int i = 0; i < 8; ++i) {
    cell.bodies.emplace_back(names[i]);
    // As written: 60 / 8 = 7.5 pt apart, from 3 below the anchor.
    cell.writtenBodies.push_back({9, static_cast<double>(140 - 3 - static_cast<int>(i * 7.5))});
  }
  return cell;
}

TEST(LatexCellLayout, WrittenPlacesStandWhileTheyFit) {
  // Four bodies, two special points and two arudhas in Scorpio (anchor 80, 65).
  const LatexCell cell{80,
                       65,
                       {"BL", "Md"},
                       {"AL", "A7"},
                       {"Меркурий 0", "Юпитер 5", "Венера 19", "Сатурн 29"},
                       {{84, 58}, {84, 43}, {84, 28}, {84, 13}}};
  const LatexCellLayout layout = LayOutLatexCell(cell);
  ASSERT_EQ(layout.specialPoints.size(), 1u);
  EXPECT_EQ(layout.specialPoints[0].text, "BL Md");
  EXPECT_EQ(layout.specialPoints[0].x, 92);
  EXPECT_EQ(layout.specialPoints[0].y, 66);
  ASSERT_EQ(layout.arudhas.size(), 1u);
  EXPECT_EQ(layout.arudhas[0].x, 77);
  EXPECT_EQ(layout.arudhas[0].y, 2);
  ASSERT_EQ(layout.bodies.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.bodies[i].x, cell.writtenBodies[i].x);
    EXPECT_EQ(layout.bodies[i].y, cell.writtenBodies[i].y);
    EXPECT_EQ(layout.bodies[i].size, 0);
  }
}

TEST(LatexCellLayout, ACrowdedCellStepsItsTypeDownInOneColumn) {
  const LatexCell cell = CrowdedCapricorn();
  const LatexCellLayout layout = LayOutLatexCell(cell);
  ASSERT_EQ(layout.bodies.size(), 8u);
  const double top = layout.specialPoints.at(0).y;              // the bhava lagna's baseline
  const double bottom = layout.arudhas.at(0).y + 0.73 * 10.95;  // the arudha's top
  for (size_t i = 0; i < 8; ++i) {
    const Extent e = BodyExtent(layout.bodies[i], cell.bodies[i]);
    EXPECT_GT(layout.bodies[i].size, 0) << "stepped down";
    EXPECT_GE(layout.bodies[i].size, 7) << "no further than it must";
    EXPECT_EQ(layout.bodies[i].x, 9) << "one column";
    EXPECT_LE(e.top, top + 0.01) << cell.bodies[i];
    EXPECT_GE(e.bottom, bottom - 0.01) << cell.bodies[i];
    EXPECT_LE(e.right, 5 + 68) << cell.bodies[i];
    if (i > 0) {
      EXPECT_LE(e.top, BodyExtent(layout.bodies[i - 1], cell.bodies[i - 1]).bottom + 0.01) << i;
    }
  }
}

TEST(LatexCellLayout, LongLinesOfLabelsTakeMoreLines) {
  LatexCell cell{
      155,        290,         {"BL", "HL", "GL", "SL", "Md", "Gk"}, {"AL", "A2", "A3", "A4", "A5", "A6", "A7"},
      {"Луна 3"}, {{159, 260}}};
  const LatexCellLayout layout = LayOutLatexCell(cell);
  // Each line within the cell's width from where it starts: the special
  // points right of the lagna mark growing downwards, the arudhas upwards.
  ASSERT_EQ(layout.specialPoints.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(layout.specialPoints[i].y, 291 - 11 * static_cast<int>(i));
    EXPECT_LE(167 + LatexSansWidth(layout.specialPoints[i].text, 10.95), 155 + 68);
  }
  ASSERT_EQ(layout.arudhas.size(), 2u);
  EXPECT_EQ(layout.arudhas[0].y, 227 + 11);
  EXPECT_EQ(layout.arudhas[1].y, 227);
  EXPECT_EQ(layout.arudhas[0].text + " " + layout.arudhas[1].text, "AL A2 A3 A4 A5 A6 A7");
  // The body keeps its place between them.
  EXPECT_EQ(layout.bodies.at(0).y, 260);
}

bool ProgramInstalled(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

struct WordBox {
  int page;
  double xMin, yMin, xMax, yMax;
  std::string text;
};

// The words of a PDF with their boxes, as pdftotext finds them.
std::vector<WordBox> Words(const fs::path& pdf) {
  const fs::path html = pdf.parent_path() / "words.html";
  const std::string cmd = "pdftotext -bbox '" + pdf.string() + "' '" + html.string() + "'";
  if (std::system(cmd.c_str()) != 0) return {};
  const std::string text = ReadFile(html);
  std::vector<WordBox> words;
  int page = 0;
  const std::regex item(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), item); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    if (m[1].length() == 0) {
      ++page;
      continue;
    }
    words.push_back({page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
  }
  return words;
}

// A word's box reaches the whole depth of its type (a fifth of the box's
// height below the baseline); where the word has no descender, its ink ends
// at the baseline.
// (pdftotext writes UTF-8.)
double InkBottom(const WordBox& w) {
  for (const std::u8string_view letter :
       {u8"g", u8"j", u8"p", u8"q", u8"y", u8"Д", u8"Ц", u8"Щ", u8"д", u8"р", u8"у", u8"ф", u8"ц", u8"щ"}) {
    if (w.text.find(std::string(letter.begin(), letter.end())) != std::string::npos) return w.yMax;
  }
  return w.yMax - (w.yMax - w.yMin) / 5;
}
// Two boxes may meet by as much as rounding in the PDF's coordinates.
constexpr double kTouch = 0.3;

struct Birth {
  const char* what;
  int day, month, year, hour, minute;
  float zone;
  uint8_t latDeg, latMin, lonDeg, lonMin;
};

TEST(LatexCellLayout, PicturesOfCrowdedChartsTypesetWithNoWordOverAnother) {
  if (!ProgramInstalled("pdflatex") || !ProgramInstalled("pdftotext")) {
    GTEST_SKIP() << "pdflatex or pdftotext is not installed";
  }
  const Birth births[] = {
      {"Moscow 1962, eight bodies in Capricorn", 5, 2, 1962, 7, 30, 3, 55, 45, 37, 35},
      {"Moscow 1986", 27, 11, 1986, 6, 42, 3, 55, 45, 37, 35},
      {"Delhi 2019, Sun, Moon and Jupiter within 2.2 degrees", 26, 12, 2019, 9, 0, 5.5f, 28, 36, 77, 12},
  };
  const fs::path dir = fs::temp_directory_path() / ("tarkon-latex-cells-" + std::to_string(getpid()));
  fs::create_directories(dir);
  for (const Birth& b : births) {
    CTKDoc doc;
    doc.natalMoment = MomentRecord{b.year, b.month, b.day, b.hour, b.minute, 0};
    doc.natalPlace.latDeg = b.latDeg;
    doc.natalPlace.latMin = b.latMin;
    doc.natalPlace.lonDeg = b.lonDeg;
    doc.natalPlace.lonMin = b.lonMin;
    doc.natalPlace.zone = b.zone;
    doc.transitMoment = doc.natalMoment;
    doc.transitPlace = doc.natalPlace;
    ComputeChart(doc);
    // Every picture the reports show, in the reports' own preamble.
    std::string tex =
        "\\documentclass[11pt,a4paper]{article}\r\n\\usepackage[T2A]{fontenc}\r\n\\usepackage[cp1251]{inputenc}"
        "\r\n\\usepackage[russianb]{babel}\r\n\\newcommand{\\chtit}[1]{\\parbox[c][145pt][s]{150pt}{\\vfill"
        "\\begin{center}{#1}\\end{center}\\vfill}}\r\n\\unitlength=1.0pt\r\n\\begin{document}\r\n";
    tex += BuildLatexPictures(doc, LatexMainPictures(), false);
    tex += BuildLatexPictures(doc, LatexFurtherPictures(), false);
    tex += "\r\n\\end{document}\r\n";
    std::ofstream(dir / "pictures.tex", std::ios::binary) << tex;
    const std::string cmd = "cd '" + dir.string() + "' && TEXMFVAR='" + (dir / "texmf-var").string() +
                            "' pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape pictures.tex "
                            ">pictures.out 2>&1 </dev/null";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << b.what << ": " << ReadFile(dir / "pictures.log");
    const std::vector<WordBox> words = Words(dir / "pictures.pdf");
    ASSERT_GT(words.size(), 100u) << b.what;
    for (size_t i = 0; i < words.size(); ++i)
      for (size_t j = i + 1; j < words.size(); ++j) {
        const WordBox &p = words[i], &q = words[j];
        if (p.page != q.page) continue;
        const double dx = std::min(p.xMax, q.xMax) - std::max(p.xMin, q.xMin);
        const double dy = std::min(InkBottom(p), InkBottom(q)) - std::max(p.yMin, q.yMin);
        EXPECT_FALSE(dx > kTouch && dy > kTouch)
            << b.what << ", page " << p.page << ": \"" << p.text << "\" and \"" << q.text << "\"";
      }
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace tarkon
