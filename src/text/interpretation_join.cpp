#include "text/interpretation_join.h"

#include <array>
#include <cctype>
#include <cstddef>

namespace tarkon {
namespace {

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

std::string_view TrimEnd(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n' || text.back() == '\t'))
    text.remove_suffix(1);
  return text;
}

// True when the HTML text ends with a tag after which the next text starts a
// block of its own: a paragraph or a line break, or the end of a block.
bool EndsInHtmlBlock(std::string_view text) {
  text = TrimEnd(text);
  if (text.empty()) return true;
  if (text.back() != '>') return false;
  const std::size_t open = text.rfind('<');
  if (open == std::string_view::npos) return false;
  std::string name;
  for (std::size_t i = open + 1; i < text.size() && text[i] != '>' && text[i] != ' '; ++i)
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  constexpr std::array<std::string_view, 20> kBlockEnds = {"p",   "br",   "/p",     "/h1", "/h2",  "/h3",    "/h4",
                                                           "/h5", "/h6",  "/table", "/tr", "/td",  "/ul",    "/ol",
                                                           "/li", "/div", "div",    "hr",  "body", "/center"};
  for (std::string_view block : kBlockEnds)
    if (name == block) return true;
  return false;
}

// Ends the report's last line, so what follows starts a line of its own.
void EndLine(std::string& report) {
  if (!report.empty() && report.back() != '\n') report += "\r\n";
}

// Ends the report's last paragraph with a blank line; blanks left at its end
// are dropped.
void EndParagraph(std::string& report) {
  std::size_t end = report.size();
  while (end > 0 && report[end - 1] == ' ') --end;
  const std::string_view text(report.data(), end);
  if (text.empty() || EndsWith(text, "\n\r\n") || EndsWith(text, "\n\n")) return;
  report.resize(end);
  report += report.back() == '\n' ? "\r\n" : "\r\n\r\n";
}

void EndHtmlBlock(std::string& report) {
  if (EndsInHtmlBlock(report)) return;
  report += report.back() == '\n' ? "<p>" : "\r\n<p>";
}

}  // namespace

void AppendInterpretation(std::string& report, std::string_view entry, OutputStyle style) {
  if (entry.empty()) return;
  switch (style) {
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps: EndLine(report); break;
    case OutputStyle::LatexBold: EndParagraph(report); break;
    case OutputStyle::HtmlBold: EndHtmlBlock(report); break;
    case OutputStyle::LatexSubsection:
    case OutputStyle::LatexSubsubsection:
    case OutputStyle::HtmlH3:
    case OutputStyle::LatexDashaSummary: break;
  }
  report += entry;
}

}  // namespace tarkon
