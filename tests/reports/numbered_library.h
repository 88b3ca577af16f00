// A fixture interpretation library whose every entry names itself: entry n of
// file F has the heading "F n" and the one-line body "Текст F n.", for every
// n from 0 to 199 (more than any builder asks for), so a builder's output
// spells the exact sequence of entries it requested. The library is written
// in Windows-1251 with CR LF into a private temporary directory that is
// removed when the fixture goes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

inline constexpr int kLastNumberedEntry = 199;

// One requested entry: the file name inside INT and the entry number.
using Request = std::pair<std::string, int>;

// Every file any natal, period or slow-transit builder may ask for.
inline const std::vector<std::string>& NumberedLibraryFiles() {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> names = {"la-s.txt", "ra-s.txt", "ra-h.txt", "ke-h.txt", "zz-a.txt", "zz-m.txt",
                                      "zz-f.txt", "ho-g.txt", "ho-h.txt", "gk-h.txt", "dh-h.txt", "vp-h.txt",
                                      "pv-h.txt", "ic-h.txt", "uk-h.txt", "ra-n.txt", "ke-n.txt"};
    for (const char* p : {"su", "mo", "ma", "me", "ju", "ve", "sa"})
      for (const char* suffix : {"-s.txt", "-h.txt", "-n.txt", "-za.txt", "-t.txt"}) names.push_back(p + std::string(suffix));
    for (const char* p : {"su", "mo", "ma", "me", "ju", "ve", "sa", "ra", "ke"})
      for (const char* suffix : {"-dsh.txt", "-b.txt"}) names.push_back(p + std::string(suffix));
    return names;
  }();
  return files;
}

class NumberedLibrary {
 public:
  NumberedLibrary() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarkon_numbered_int_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create " << pattern;
    directory_ = pattern;
    for (const std::string& file : NumberedLibraryFiles()) {
      std::ofstream out(directory_ / file, std::ios::binary);
      out << "Fixture " << file << "\r\n";
      for (int n = 0; n <= kLastNumberedEntry; ++n) {
        char number[8];
        std::snprintf(number, sizeof number, "#%03d ", n);  // three digits: the heading starts at the fifth character
        out << number << file << ' ' << n << "\r\nТекст " << file << ' ' << n << ".\r\n\r\n";
      }
    }
  }
  ~NumberedLibrary() {
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }
  NumberedLibrary(const NumberedLibrary&) = delete;
  NumberedLibrary& operator=(const NumberedLibrary&) = delete;

  InterpretationLibrary library() const { return {directory_.string()}; }

 private:
  std::filesystem::path directory_;
};

// The library shared by the tests of one program.
inline InterpretationLibrary NumberedFixture() {
  static const NumberedLibrary fixture;
  return fixture.library();
}

// Entry n of `file` as the reader gives it in `style`: the heading with the
// style's markup, a paragraph break, the body and its closing paragraph break
// (in the HTML styles the blank after the first break stays).
inline std::string NumberedEntry(const std::string& file, int n, OutputStyle style) {
  std::string heading = file + " " + std::to_string(n);
  const std::string body = "Текст " + heading + ".";
  switch (style) {
    case OutputStyle::PlainCaps:
      for (char& c : heading) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return heading + "\r\n\r\n" + body + "\r\n\r\n";
    case OutputStyle::LatexSubsection: return "\\subsection{" + heading + "}\r\n\r\n" + body + "\r\n\r\n";
    case OutputStyle::LatexSubsubsection: return "\\subsubsection{" + heading + "}\r\n\r\n" + body + "\r\n\r\n";
    case OutputStyle::LatexBold: return "{\\bf " + heading + "}\r\n\r\n" + body + "\r\n\r\n";
    case OutputStyle::HtmlH3: return "<h3>" + heading + "</h3>\r\n\r\n<p> " + body + "\r\n\r\n<p>";
    case OutputStyle::HtmlBold: return "<b>" + heading + "</b>\r\n\r\n<p> " + body + "\r\n\r\n<p>";
    default: return heading + "\r\n\r\n" + body + "\r\n\r\n";
  }
}

inline std::string NumberedEntries(const std::vector<Request>& requests, OutputStyle style) {
  std::string text;
  for (const Request& r : requests) text += NumberedEntry(r.first, r.second, style);
  return text;
}

// The entries a text holds, in order, read back from their bodies.
inline std::vector<Request> RequestedEntries(const std::string& text) {
  static const std::string kMark = "Текст ";
  std::vector<Request> found;
  for (std::size_t pos = text.find(kMark); pos != std::string::npos; pos = text.find(kMark, pos)) {
    pos += kMark.size();
    const std::size_t blank = text.find(' ', pos);
    if (blank == std::string::npos) break;
    std::size_t end = blank + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    found.emplace_back(text.substr(pos, blank - pos), std::stoi(text.substr(blank + 1, end - blank - 1)));
    pos = end;
  }
  return found;
}

}  // namespace tarkon
