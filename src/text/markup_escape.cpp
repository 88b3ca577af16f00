#include "text/markup_escape.h"

#include <cstddef>

namespace tarkon {

bool IsControlCharacter(char c) {
  return (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == '\x7f' || c == '\x98';
}

std::string BlankControlCharacters(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (IsControlCharacter(c)) c = ' ';
  }
  return out;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(IsControlCharacter(c) ? ' ' : c);
    }
  }
  return out;
}

namespace {

// The characters the fonts of the document join with a twin into another
// sign: "--" a dash, "<<" and ">>" guillemets, ",," a low quote.
bool JoinsWithTwin(char c) { return c == '-' || c == '<' || c == '>' || c == ','; }

}  // namespace

std::string EscapeLatex(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\textbackslash{}"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '$': out += "\\$"; break;
      case '&': out += "\\&"; break;
      case '#': out += "\\#"; break;
      case '^': out += "\\textasciicircum{}"; break;
      case '_': out += "\\_"; break;
      case '%': out += "\\%"; break;
      case '~': out += "\\textasciitilde{}"; break;
      // Russian babel makes '"' the start of its shorthands, which swallow
      // the next character; the fonts set '\'' and '`' as curly quotes.
      case '"': out += "\\textquotedbl{}"; break;
      case '\'': out += "\\textquotesingle{}"; break;
      case '`': out += "\\textasciigrave{}"; break;
      default:
        // pdflatex stops on control characters: they become spaces.
        out.push_back(IsControlCharacter(c) ? ' ' : c);
        if (JoinsWithTwin(c) && i + 1 < text.size() && text[i + 1] == c) out += "{}";
    }
  }
  return out;
}

}  // namespace tarkon
