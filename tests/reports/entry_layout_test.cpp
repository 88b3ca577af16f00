// Every report that carries interpretation entries keeps each entry's heading
// and each of its paragraphs apart from what stands around them: a line of
// their own in the text window, a paragraph of their own in LaTeX, a block of
// their own in HTML (read back with a small tag scanner, as a browser lays
// the blocks out).
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/report_table.h"
#include "reports/fixture_library.h"
#include "reports/moscow_1985_chart.h"
#include "support/cli_run.h"
#include "text/interpretation_join.h"

// Literals in this file are compiled to Windows-1251, as the program's are.

namespace tarkon {
namespace {

// Entry n of file F: the heading "F n" and two paragraphs, "Первый абзац F n."
// and "Второй абзац F n.", the first written on two lines. The templates of
// the documents are the shipped ones.
class TwoParagraphLibrary {
 public:
  TwoParagraphLibrary() {
    std::vector<std::string> files = NumberedLibraryFiles();
    for (const char* f :
         {"yog-a.txt", "soctypes.txt", "so-m.txt", "so-f.txt", "zz-b.txt", "zz-t.txt", "mo-d.txt", "ra-t.txt"})
      files.push_back(f);
    for (const std::string& file : files) {
      std::string text = "Fixture " + file + "\r\n";
      for (int n = 0; n <= kLastNumberedEntry; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "#%03d ", n);
        const std::string id = file + ' ' + std::to_string(n);
        text += number + id + "\r\nПервый абзац\r\n" + id + ".\r\n\r\nВторой абзац " + id + ".\r\n\r\n";
      }
      files_.Write(file, text);
    }
    for (const char* templates : {"ac-html.txt", "ac-tex.txt"})
      files_.Write(templates, ReadFile(std::string(TARKON_INT_DIR) + "/" + templates));
  }
  InterpretationLibrary library() const { return files_.library(); }

 private:
  FixtureLibrary files_{"two-paragraphs"};
};

std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool space = c == ' ' || c == '\r' || c == '\n' || c == '\t';
    if (space && (out.empty() || out.back() == ' ')) continue;
    out += space ? ' ' : c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The text of an HTML document as the blocks a browser lays out one below
// another: a paragraph, a line break, a heading, a table cell and the ends
// of these start a new block; bold, italics and the like do not.
std::vector<std::string> HtmlBlocks(const std::string& html) {
  static const std::regex kBlockTag(
      R"(^/?(p|br|h[1-6]|table|tr|td|center|div|ul|ol|li|hr|body|html|head|title|style)$)");
  std::vector<std::string> blocks;
  std::string current;
  auto flush = [&] {
    std::string block = Squeezed(current);
    if (!block.empty()) blocks.push_back(block);
    current.clear();
  };
  for (std::size_t i = 0; i < html.size(); ++i) {
    if (html[i] != '<') {
      current += html[i];
      continue;
    }
    const std::size_t close = html.find('>', i);
    if (close == std::string::npos) break;
    std::string name;
    for (std::size_t k = i + 1; k < close && html[k] != ' '; ++k)
      name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[k])));
    if (std::regex_match(name, kBlockTag)) flush();
    i = close;
  }
  flush();
  return blocks;
}

// The paragraphs of a LaTeX source: the text between blank lines.
std::vector<std::string> LatexParagraphs(const std::string& tex) {
  std::vector<std::string> paragraphs;
  const std::string text = std::regex_replace(tex, std::regex("\r\n"), "\n");
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\n\n", start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = Squeezed(text.substr(start, end - start));
    if (!paragraph.empty()) paragraphs.push_back(paragraph);
    start = end + 2;
  }
  return paragraphs;
}

// The lines of a plain-text report.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(Squeezed(text.substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

// A piece of the layout (block, paragraph or line) that holds part of an
// entry must hold that part alone: the heading with its markup, or one whole
// paragraph.
void ExpectEntryPartsAlone(const std::vector<std::string>& pieces, const std::string& report, int& entries) {
  static const std::regex kEntryId(R"([a-z]{2,3}-[a-z]{1,3}\.txt \d+)", std::regex::icase);
  static const std::regex kWhole(
      R"((\\(sub)*section\{)?(\{\\bf )?[a-z]{2,3}-[a-z]{1,3}\.txt \d+\}?|(Первый|Второй) абзац [a-z]{2,3}-[a-z]{1,3}\.txt \d+\.)",
      std::regex::icase);
  for (const std::string& piece : pieces) {
    if (!std::regex_search(piece, kEntryId)) continue;
    ++entries;
    EXPECT_TRUE(std::regex_match(piece, kWhole)) << report << ": " << piece;
  }
}

TEST(EntryLayout, HeadingsAndParagraphsStandApartInEveryReport) {
  const TwoParagraphLibrary fixture;
  const CTKDoc doc = Moscow1985Chart();
  ASSERT_FALSE(doc.yogaResults.records.empty());
  for (const Report& report : Reports()) {
    SCOPED_TRACE(report.name);
    const std::string text = report.build(doc, fixture.library());
    const std::string name = report.name;
    int entries = 0;
    if (name == "html" || name == "html-chart")
      ExpectEntryPartsAlone(HtmlBlocks(text), name, entries);
    else if (name == "latex" || name == "latex-short")
      ExpectEntryPartsAlone(LatexParagraphs(text), name, entries);
    else
      ExpectEntryPartsAlone(Lines(text), name, entries);
    if (name == "html" || name == "latex" || name == "latex-short" || name == "period-texts" || name == "yogas") {
      EXPECT_GT(entries, 20) << "the report shows the entries it reads";
    }
  }
}

// The joining rule itself, one case per style and text before the entry.
TEST(EntryLayout, AnEntryStartsWhereItsHeadingBelongs) {
  struct Case {
    const char* before;
    const char* entry;
    OutputStyle style;
    const char* joined;
  };
  // clang-format off
  const Case cases[] = {
      // The text window: a line of its own.
      {"Планеты: Ve.", "H\r\n\r\nT\r\n\r\n", OutputStyle::Plain, "Планеты: Ve.\r\nH\r\n\r\nT\r\n\r\n"},
      {"Планеты: Ve.\r\n", "H\r\n\r\n", OutputStyle::PlainCaps, "Планеты: Ve.\r\nH\r\n\r\n"},
      {"", "H\r\n\r\n", OutputStyle::Plain, "H\r\n\r\n"},
      // LaTeX: a paragraph of its own; blanks before the break go.
      {"событий. ", "{\\bf H}\r\n\r\n", OutputStyle::LatexBold, "событий.\r\n\r\n{\\bf H}\r\n\r\n"},
      {"периода}\r\n", "{\\bf H}\r\n\r\n", OutputStyle::LatexBold, "периода}\r\n\r\n{\\bf H}\r\n\r\n"},
      {"T\r\n\r\n", "{\\bf H}\r\n\r\n", OutputStyle::LatexBold, "T\r\n\r\n{\\bf H}\r\n\r\n"},
      {"T\r\n\r\n ", "{\\bf H}", OutputStyle::LatexBold, "T\r\n\r\n {\\bf H}"},
      // Sectioning commands start their own paragraph.
      {"T", "\\subsection{H}\r\n\r\n", OutputStyle::LatexSubsection, "T\\subsection{H}\r\n\r\n"},
      // HTML: a block of its own, unless a block ends just before it.
      {"Планеты: Ve.\r\n", "<b>H</b>", OutputStyle::HtmlBold, "Планеты: Ve.\r\n<p><b>H</b>"},
      {"<b>Интерпретация:</b>", "<b>H</b>", OutputStyle::HtmlBold, "<b>Интерпретация:</b>\r\n<p><b>H</b>"},
      {"<h4>Строка</h4>\r\n", "<b>H</b>", OutputStyle::HtmlBold, "<h4>Строка</h4>\r\n<b>H</b>"},
      {"T\r\n\r\n<p>", "<b>H</b>", OutputStyle::HtmlBold, "T\r\n\r\n<p><b>H</b>"},
      {"<TABLE>x</Table>", "<b>H</b>", OutputStyle::HtmlBold, "<TABLE>x</Table><b>H</b>"},
      {"T", "<h3>H</h3>", OutputStyle::HtmlH3, "T<h3>H</h3>"},
      // An empty entry adds nothing.
      {"событий. ", "", OutputStyle::LatexBold, "событий. "},
      {"Планеты: Ve.", "", OutputStyle::HtmlBold, "Планеты: Ve."},
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string report = c.before;
    AppendInterpretation(report, c.entry, c.style);
    EXPECT_EQ(report, c.joined) << c.before << " + " << c.entry;
  }
}

}  // namespace
}  // namespace tarkon
