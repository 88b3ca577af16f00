#include "reports/document_charset.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace tarkon {
namespace {

// The first place of `piece` in `text` before `end`, ignoring letter case; npos if none.
std::size_t FindBefore(std::string_view text, std::string_view piece, std::size_t end) {
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  const std::string_view head = text.substr(0, std::min(end, text.size()));
  const auto at = std::search(head.begin(), head.end(), piece.begin(), piece.end(),
                              [&](char a, char b) { return lower(a) == lower(b); });
  return at == head.end() ? std::string_view::npos : static_cast<std::size_t>(at - head.begin());
}

// Replaces the first `from` before the first `end` of the text (the whole
// text when there is no `end`) with `to`; true when there was one.
bool ReplaceInHead(std::string& text, std::string_view from, std::string_view to, std::string_view end) {
  const std::size_t headEnd = FindBefore(text, end, text.size());
  const std::size_t at = FindBefore(text, from, headEnd);
  if (at == std::string_view::npos) return false;
  text.replace(at, from.size(), to);
  return true;
}

}  // namespace

std::string DeclaredAsUtf8(std::string_view document) {
  std::string text(document);
  if (!ReplaceInHead(text, "charset=windows-1251", "charset=utf-8", "</head>"))
    ReplaceInHead(text, "\\usepackage[cp1251]{inputenc}", "\\usepackage[utf8]{inputenc}", "\\begin{document}");
  return text;
}

}  // namespace tarkon
