// Small interpretation libraries written into temporary directories for the
// report tests: every entry names its file and number, so a test sees which
// entries a report asked for and in which order.
#pragma once

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "text/interpretation_reader.h"
#include "text/output_style.h"

namespace tarkon {

class FixtureLibrary {
 public:
  explicit FixtureLibrary(const std::string& tag)
      : dir_(std::filesystem::temp_directory_path() / ("tarkon-" + tag + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~FixtureLibrary() { std::filesystem::remove_all(dir_); }
  FixtureLibrary(const FixtureLibrary&) = delete;
  FixtureLibrary& operator=(const FixtureLibrary&) = delete;

  InterpretationLibrary library() const { return {dir_.string()}; }
  const std::filesystem::path& dir() const { return dir_; }

  // A template file: entries with an empty heading whose body is "[name n]".
  void AddTemplate(const std::string& name, std::initializer_list<int> entries) const {
    std::string text = "Templates\n\n";
    for (int n : entries) {
      text += '#';
      text += Two(n);
      text += "\n[" + name + " " + std::to_string(n) + "]\n\n";
    }
    Write(name, text);
  }

  // An interpretation file with entries 0..last, each headed "name n" with
  // the body "name text n".
  void AddEntries(const std::string& name, int last) const {
    std::string text = "Entries\n\n";
    for (int n = 0; n <= last; ++n) {
      const std::string number = std::to_string(n);
      text += '#';
      text += n < 100 ? Two(n) : number;
      text += " " + name + " " + number + "\n" + name + " text " + number + "\n\n";
    }
    Write(name, text);
  }

  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

 private:
  static std::string Two(int n) {
    std::string s = std::to_string(n);
    if (n < 10) s.insert(s.begin(), '0');
    return s;
  }

  std::filesystem::path dir_;
};

// --- The numbered library -----------------------------------------------------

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
      for (const char* suffix : {"-s.txt", "-h.txt", "-n.txt", "-za.txt", "-t.txt"})
        names.push_back(p + std::string(suffix));
    for (const char* p : {"su", "mo", "ma", "me", "ju", "ve", "sa", "ra", "ke"})
      for (const char* suffix : {"-dsh.txt", "-b.txt"}) names.push_back(p + std::string(suffix));
    return names;
  }();
  return files;
}

// A library whose every entry names itself: entry n of file F has the heading
// "F n" and the one-line body "Текст F n.", for every n from 0 to
// kLastNumberedEntry (more than any builder asks for), so a builder's output
// spells the exact sequence of entries it requested. The files are in
// Windows-1251 with CR LF, as installed.
class NumberedLibrary {
 public:
  NumberedLibrary() {
    for (const std::string& file : NumberedLibraryFiles()) {
      std::string text = "Fixture " + file + "\r\n";
      for (int n = 0; n <= kLastNumberedEntry; ++n) {
        char number[16];
        std::snprintf(number, sizeof number, "#%03d ", n);  // three digits: the heading starts at the fifth character
        text += number + file + ' ' + std::to_string(n) + "\r\nТекст " + file + ' ' + std::to_string(n) + ".\r\n\r\n";
      }
      files_.Write(file, text);
    }
  }

  InterpretationLibrary library() const { return files_.library(); }

 private:
  FixtureLibrary files_{"numbered"};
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
