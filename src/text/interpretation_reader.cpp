// The interpretation reader: one entry of one file of the library
// INT, converted to an output style.
//
// Choices the format leaves to the implementer:
// - The whole file is read into memory as bytes and scanned with bounds-checked
//   indices, so nothing is read or written past a buffer whatever the file
//   holds. A file above kMaxReadFileBytes gives the failure line with cause code 1.
// - Stretches of text longer than 19,999 bytes and key lines longer than 1,023
//   bytes are outside the format; they are not cut but taken whole.
// - A file that begins with '#' has an empty preamble: its first entry is
//   found like any other.
// - An entry number that no key line carries gives an empty text.
// - The number after '#': blanks (space or tab) may precede it, then an
//   optional sign and at least one decimal digit; whatever follows the digits
//   is ignored. A '#' not followed by such a number, or a number outside the
//   range of int, matches no entry.
// - Cause codes of the failure line: 2 ENOENT; 3 ENOTDIR, ENAMETOOLONG;
//   4 EMFILE, ENFILE; 5 EACCES, EPERM, EISDIR (a directory given as a file);
//   1 anything else, a file that is neither a regular file nor a directory
//   and a file above the size cap included.
#include "text/interpretation_reader.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "text/cp1251.h"
#include "text/program_data.h"
#include "text/regular_file_reader.h"

namespace tarkon {
namespace {

struct Markup {
  std::string_view prefix;
  std::string_view suffix;
  std::string_view paragraphBreak;
};

Markup MarkupOf(OutputStyle style) {
  switch (style) {
    case OutputStyle::LatexSubsection: return {"\\subsection{", "}", "\r\n\r\n"};
    case OutputStyle::LatexSubsubsection: return {"\\subsubsection{", "}", "\r\n\r\n"};
    case OutputStyle::LatexBold: return {"{\\bf ", "}", "\r\n\r\n"};
    case OutputStyle::HtmlH3: return {"<h3>", "</h3>", "\r\n\r\n<p>"};
    case OutputStyle::HtmlBold: return {"<b>", "</b>", "\r\n\r\n<p>"};
    case OutputStyle::Plain:
    case OutputStyle::PlainCaps:
    case OutputStyle::LatexDashaSummary:  // never passed to the reader; read as plain
      break;
  }
  return {"", "", "\r\n\r\n"};
}

unsigned CauseCode(int error) {
  switch (error) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR: return 5;
    default: return 1;
  }
}

std::string FailureLine(std::string_view shownName, unsigned cause) {
  std::string line = "Can't open file ";
  line += shownName;
  line += ", error = ";
  line += std::to_string(cause);
  line += "!!!\r\n";
  return line;
}

// The file name inside the library: the relative name without its leading
// "INT\" or "INT/", with every backslash turned into "/".
std::string NameInsideLibrary(std::string_view relativeName) {
  if (relativeName.size() >= 4 && relativeName.substr(0, 3) == "INT" &&
      (relativeName[3] == '\\' || relativeName[3] == '/'))
    relativeName.remove_prefix(4);
  std::string name(relativeName);
  for (char& c : name)
    if (c == '\\') c = '/';
  return name;
}

// Reads the whole file at `path` into `bytes`; returns 0 or the cause code.
unsigned ReadWholeFile(const std::string& path, std::string& bytes) {
  FileRead read = ReadRegularFile(path);
  switch (read.failure) {
    case FileReadFailure::kNone: bytes = std::move(read.bytes); return 0;
    case FileReadFailure::kSystem: return CauseCode(read.systemError);
    case FileReadFailure::kNotRegular:
    case FileReadFailure::kTooLarge: break;
  }
  return 1;
}

// A CR LF pair becomes one LF; a lone CR stays a character.
std::string JoinCrLf(const std::string& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text += bytes[i];
  }
  return text;
}

// True when the key line (starting with '#') carries exactly `entry`.
bool KeyLineCarries(std::string_view keyLine, int entry) {
  std::size_t i = 1;  // after '#'
  while (i < keyLine.size() && (keyLine[i] == ' ' || keyLine[i] == '\t')) ++i;
  bool negative = false;
  if (i < keyLine.size() && (keyLine[i] == '+' || keyLine[i] == '-')) {
    negative = keyLine[i] == '-';
    ++i;
  }
  if (i >= keyLine.size() || keyLine[i] < '0' || keyLine[i] > '9') return false;
  long long value = 0;
  for (; i < keyLine.size() && keyLine[i] >= '0' && keyLine[i] <= '9'; ++i) {
    value = value * 10 + (keyLine[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) return false;  // beyond every int
  }
  if (negative) value = -value;
  return value == entry;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// One pass from left to right: every non-overlapping `from` becomes `to`.
std::string ReplaceAll(const std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hit = text.find(from, pos);
    if (hit == std::string::npos) break;
    out.append(text, pos, hit - pos);
    out += to;
    pos = hit + from.size();
  }
  out.append(text, pos, std::string::npos);
  return out;
}

std::string ReadEntry(const InterpretationLibrary& library, std::string_view relativeName, int entry,
                      OutputStyle style) {
  std::string shownName(relativeName);
  for (char& c : shownName)
    if (c == '\\') c = '/';

  const std::string name = NameInsideLibrary(relativeName);
  const std::string path = library.directory.empty() ? name : library.directory + "/" + name;
  std::string bytes;
  if (const unsigned cause = ReadWholeFile(path, bytes); cause != 0) return FailureLine(shownName, cause);
  const std::string text = JoinCrLf(bytes);

  // Scan: text up to the next '#', then the rest of that line as the key line.
  std::size_t pos = 0;
  for (;;) {
    const std::size_t hash = text.find('#', pos);
    if (hash == std::string::npos) return {};  // no key line carries the number
    std::size_t lineEnd = text.find('\n', hash);
    if (lineEnd == std::string::npos) lineEnd = text.size();
    const std::string_view keyLine = std::string_view(text).substr(hash, lineEnd - hash);
    if (!KeyLineCarries(keyLine, entry)) {
      pos = lineEnd;
      continue;
    }

    // The body starts with the line break that ends the key line.
    std::size_t bodyEnd = text.find('#', lineEnd);
    if (bodyEnd == std::string::npos) bodyEnd = text.size();
    const std::string_view body = std::string_view(text).substr(lineEnd, bodyEnd - lineEnd);

    const std::string_view heading = keyLine.size() >= 5 ? TrimBlanks(keyLine.substr(4)) : std::string_view{};
    const Markup markup = MarkupOf(style);
    std::string out;
    out.reserve(markup.prefix.size() + heading.size() + markup.suffix.size() + 2 + body.size());
    out += markup.prefix;
    if (style == OutputStyle::PlainCaps)
      out += ToUpperCp1251(heading);
    else
      out += heading;
    out += markup.suffix;
    out += "\n\n";
    out += body;

    out = ReplaceAll(out, "\n\n", "@@");
    out = ReplaceAll(out, "\n", " ");
    out = ReplaceAll(out, "@@", markup.paragraphBreak);
    out = ReplaceAll(out, "  ", " ");
    out = std::string(TrimBlanks(out));
    out = ReplaceAll(out, "\r\n\r\n ", "\r\n\r\n");
    return out;
  }
}

}  // namespace

InterpretationLibrary LibraryBesideExecutable() { return {ProgramDataDirectory("INT")}; }

std::string ReadInterpretation(const InterpretationLibrary& library, std::string_view relativeName, int entry,
                               OutputStyle style) {
  try {
    return ReadEntry(library, relativeName, entry, style);
  } catch (...) {  // out of memory: nothing is thrown to the report builder
    try {
      std::string shownName(relativeName);
      for (char& c : shownName)
        if (c == '\\') c = '/';
      return FailureLine(shownName, 1);
    } catch (...) {
      return {};
    }
  }
}

}  // namespace tarkon
