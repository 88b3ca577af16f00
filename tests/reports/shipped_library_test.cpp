// The interpretation library shipped with the program: every file keeps the
// library format, every entry any report can ask for is there as a real text,
// no paragraph is used twice, the Russian passes the spelling checker, names
// keep their one spelling and every sentence starts with a capital.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "jyotish/yoga_rules.h"
#include "text/cp1251.h"
#include "text/interpretation_reader.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

// Returns the bytes unchanged, so that a carriage return or a bad UTF-8 sequence reaches the
// checks. A file that cannot be opened gives an empty string, which the format test reports as a
// fault.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Both ends are included: Range(1, 12) has twelve numbers and Range(0, 12) thirteen.
std::vector<int> Range(int first, int last) {
  std::vector<int> v;
  for (int i = first; i <= last; ++i) v.push_back(i);
  return v;
}

// Who asks for what: the file and every entry number a report can request.
struct Requests {
  // Names the report in a failure message; no check depends on it.
  const char* caller;
  std::vector<std::string> files;
  // Each file of the row is asked for each of these numbers, so files with different ranges need
  // separate rows: Rahu in signs starts at 1, the seven planets at 0.
  std::vector<int> entries;
};

// Taken from the rule table itself, so a new yoga rule without a text fails the test. The set
// drops repeated numbers and sorts the rest.
std::vector<int> YogaNumbers() {
  std::set<int> numbers;
  for (const YogaRule& rule : kYogaRules) numbers.insert(rule.number);
  return {numbers.begin(), numbers.end()};
}

// File-name prefixes. This list serves the kinds of file where Rahu and Ketu have a row of their
// own or none.
const std::vector<std::string> kSevenPlanets = {"su", "mo", "ma", "me", "ju", "ve", "sa"};
const std::vector<std::string> kNineBodies = {"su", "mo", "ma", "me", "ju", "ve", "sa", "ra", "ke"};

std::vector<std::string> Files(const std::vector<std::string>& prefixes, const std::string& suffix) {
  std::vector<std::string> out;
  for (const std::string& p : prefixes) out.push_back(p + suffix);
  return out;
}

// The table is kept by hand: a report that begins to ask for another file or number needs a row
// here, or the test will not notice a missing text.
std::vector<Requests> AllRequests() {
  // Some ranges are products or sums: 108 padas are 27 nakshatras × 4, 144 is 12 lords × 12
  // houses, and the 24 mahadasha entries are 12 signs followed by 12 houses.
  return {
      {"natal texts: lagna", {"la-s.txt"}, Range(0, 12)},
      {"natal texts: planets in signs", Files(kSevenPlanets, "-s.txt"), Range(0, 12)},
      {"natal texts: Rahu in signs", {"ra-s.txt"}, Range(1, 12)},
      {"natal texts: planets in houses", Files(kSevenPlanets, "-h.txt"), Range(1, 12)},
      {"natal texts: nodes in houses", {"ra-h.txt", "ke-h.txt"}, Range(0, 12)},
      {"natal texts: padas", Files(kNineBodies, "-n.txt"), Range(1, 108)},
      {"natal texts: aspects", Files(kSevenPlanets, "-za.txt"), Range(1, 162)},
      {"natal and transit texts: nakshatras", {"zz-a.txt"}, Range(1, 81)},
      {"natal texts: nakshatras by sex", {"zz-m.txt", "zz-f.txt"}, Range(1, 27)},
      {"natal texts: houses", {"ho-g.txt"}, Range(1, 12)},
      {"natal texts: lords of houses", {"ho-h.txt"}, Range(1, 144)},
      {"natal texts: upagrahas",
       {"gk-h.txt", "dh-h.txt", "vp-h.txt", "pv-h.txt", "ic-h.txt", "uk-h.txt"},
       Range(1, 12)},
      {"period texts: mahadashas", Files(kNineBodies, "-dsh.txt"), Range(1, 24)},
      {"period texts: antardashas", Files(kNineBodies, "-b.txt"), Range(1, 9)},
      {"current transit: transits", Files(kSevenPlanets, "-t.txt"), Range(1, 21)},
      {"current transit: Rahu", {"ra-t.txt"}, Range(1, 12)},
      {"current transit: nature of the nakshatra", {"zz-b.txt"}, Range(1, 7)},
      {"current transit: tara", {"zz-t.txt"}, Range(1, 9)},
      {"current transit: lunar day", {"mo-d.txt"}, Range(1, 15)},
      {"yoga report", {"yog-a.txt"}, YogaNumbers()},
      {"socionics", {"soctypes.txt", "so-m.txt", "so-f.txt"}, Range(0, 16)},
  };
}

// The paragraph, spelling and sentence tests leave these out through TextFiles; the format test
// still reads them.
const std::vector<std::string> kTemplates = {"ac-html.txt", "ac-tex.txt"};

// Goes through the program's own reader and the library in TARKON_INT_DIR, while the other tests
// open the sources in TARKON_INT_SOURCE_DIR. Faults are gathered and not asserted one by one, so
// one run goes through the whole table.
TEST(ShippedLibrary, AnswersEveryRequestOfEveryReportWithARealEntry) {
  const InterpretationLibrary library{TARKON_INT_DIR};
  std::vector<std::string> faults;
  for (const Requests& r : AllRequests()) {
    for (const std::string& file : r.files) {
      for (int entry : r.entries) {
        // In this style the heading comes first with an empty line after it, which is how the
        // check below tells heading and body apart.
        const std::string text = ReadInterpretation(library, "INT\\" + file, entry, OutputStyle::PlainCaps);
        const std::string::size_type end = text.find("\r\n\r\n");
        const bool failure = text.rfind("Can't open file", 0) == 0;
        // A real entry has a heading of at least one byte and at least 120 bytes after the empty
        // line: with a 30-byte heading the text needs 30 + 4 + 120 = 154. The failure message has
        // its own test because it arrives as ordinary text.
        if (failure || end == std::string::npos || end == 0 || text.size() < end + 4 + 120) {
          faults.push_back(std::string(r.caller) + ": " + file + " #" + std::to_string(entry) +
                           (failure ? " (no such file)" : " (no real entry)"));
        }
      }
    }
  }
  // The templates of the HTML and LaTeX reports: raw markup without headings.
  for (const auto& [file, entries] : std::vector<std::pair<std::string, std::vector<int>>>{
           {"ac-html.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12}},
           {"ac-tex.txt", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16, 17}}}) {
    // The lists have gaps, 10 for HTML and 10 and 14 for LaTeX, and those numbers are not asked
    // for. Markup needs no heading or minimum length, just some text that is not the failure
    // message.
    for (int entry : entries) {
      const std::string text = ReadInterpretation(library, "INT\\" + file, entry, OutputStyle::Plain);
      if (text.rfind("Can't open file", 0) == 0 || text.empty()) {
        faults.push_back("template " + file + " #" + std::to_string(entry));
      }
    }
  }
  // The macro evaluates the streamed part on failure alone, so front() is not called on an empty
  // list.
  EXPECT_TRUE(faults.empty()) << faults.size() << " requests unanswered, first: " << faults.front();
}

// One source file split into its parts as the reader sees them.
struct SourceEntry {
  int number;
  std::string keyLine;
  std::string body;
  int line;
};

// Walks each source file line by line as a preamble followed by entries that open with a key line,
// "#", number and heading. The text between key lines is gathered in `stretch` and judged when the
// next key line or the end of the file closes it.
TEST(ShippedLibrary, EveryFileKeepsTheLibraryFormat) {
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& item : fs::directory_iterator(TARKON_INT_SOURCE_DIR)) {
    if (item.path().extension() != ".txt") continue;
    ++files;
    const std::string name = item.path().filename().string();
    const std::string text = ReadAll(item.path());
    auto fault = [&](int line, const std::string& what) {
      faults.push_back(name + ":" + std::to_string(line) + ": " + what);
    };
    if (text.empty() || text[0] == '#') fault(1, "a file starts with its preamble, never with a key line");
    if (text.find('\r') != std::string::npos) fault(1, "sources use LF line ends");
    // The strict conversion fails on a character the code page lacks. The lossy one further down
    // lets the length checks go on after such a fault.
    if (!Utf8ToCp1251(text)) fault(1, "not UTF-8 text that Windows-1251 can hold");
    if (text.find("@@") != std::string::npos) fault(1, "\"@@\" is reserved");
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Starts empty for each file, as different files use the same numbers.
    std::set<int> seen;
    std::string stretch;  // the preamble or the body being read
    // False while the preamble is read, which need not end with an empty line.
    bool inEntry = false;
    auto closeStretch = [&](int atLine) {
      // Lengths are counted in Windows-1251, where a Cyrillic letter is one byte and not two as in
      // UTF-8.
      const std::string bytes = Utf8ToCp1251Lossy(stretch);
      if (bytes.size() > 19999) fault(atLine, "a text longer than 19,999 bytes");
      // The break of the last text line and the empty line after it make the two line feeds. An
      // entry without any body passes.
      if (inEntry && !bytes.empty() && (bytes.size() < 2 || bytes.substr(bytes.size() - 2) != "\n\n")) {
        fault(atLine, "a body must end with an empty line");
      }
    };
    while (std::getline(in, line)) {
      ++number;
      const std::string::size_type hash = line.find('#');
      if (hash != std::string::npos && hash != 0) fault(number, "\"#\" inside a text");
      if (hash == 0) {
        // This comes before the next two statements: the old text must be judged with the old
        // `inEntry`, or the preamble would be held to the rule for bodies. The fault carries the
        // number of the key line that ends the text.
        closeStretch(number);
        stretch.clear();
        inEntry = true;
        if (Utf8ToCp1251Lossy(line).size() > 1023) fault(number, "a key line longer than 1,023 bytes");
        // Index just past the number, counted from behind the "#": for "#12 Mars" it ends at 3.
        std::string::size_type digits = 1;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
        // Without digits there is nothing for stoi, which would throw.
        if (digits == 1) {
          fault(number, "a key line without a number");
          continue;
        }
        const int entry = std::stoi(line.substr(1, digits - 1));
        if (!seen.insert(entry).second) fault(number, "entry " + std::to_string(entry) + " twice");
        // The heading is the key line from its fifth character: the number and
        // its separator must fill characters two to four exactly.
        std::string rest = line.substr(digits);
        // For a rest of nothing but blanks find_first_not_of gives npos; the minimum turns that
        // into the size, and so into an empty heading.
        const std::string written = rest.substr(std::min(rest.find_first_not_of(' '), rest.size()));
        // "#12 Mars" has "Mars" from index 4, as written. "#7 Mars" has "ars" there and is a
        // fault, so a one-digit number needs two blanks. "#108 Mars" has a blank there, which the
        // next line removes.
        const std::string heading = line.size() > 4 ? line.substr(4) : "";
        const std::string trimmed = heading.substr(std::min(heading.find_first_not_of(' '), heading.size()));
        if (trimmed != written) fault(number, "the heading loses its first letters: \"" + written + "\"");
        if (digits > 4 && rest.rfind(' ', 0) != 0) fault(number, "a long number needs a blank after it");
        continue;
      }
      // getline drops the line feed; the check for the closing empty line needs it back.
      stretch += line + "\n";
    }
    // The last entry has no key line after it, so it is closed here.
    closeStretch(number);
  }
  // The count includes the two markup templates.
  EXPECT_EQ(files, 80) << "the library has eighty files";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, first: " << (faults.empty() ? "" : faults.front());
  for (size_t i = 0; i < std::min<size_t>(faults.size(), 20); ++i) ADD_FAILURE() << faults[i];
}

// The source files that hold texts (every file but the two markup templates).
std::vector<fs::path> TextFiles() {
  std::vector<fs::path> out;
  for (const auto& item : fs::directory_iterator(TARKON_INT_SOURCE_DIR)) {
    const std::string name = item.path().filename().string();
    if (item.path().extension() == ".txt" &&
        std::find(kTemplates.begin(), kTemplates.end(), name) == kTemplates.end()) {
      out.push_back(item.path());
    }
  }
  // A directory is read in no fixed order; sorting keeps the reports the same from run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// One paragraph of a source file (the preamble or a paragraph of a body),
// blanks normalised, with the file and line where it begins.
struct SourceParagraph {
  std::string text;
  std::string where;
};

// Splits at empty lines and key lines, so headings belong to no paragraph.
std::vector<SourceParagraph> SourceParagraphs() {
  std::vector<SourceParagraph> out;
  for (const fs::path& file : TextFiles()) {
    const std::string name = file.filename().string();
    std::istringstream in(ReadAll(file));
    std::string line, paragraph, where;
    int number = 0;
    // Does nothing when no words have been gathered, as between two empty lines.
    auto flush = [&] {
      if (!paragraph.empty()) out.push_back({paragraph, name + ":" + where});
      paragraph.clear();
    };
    while (std::getline(in, line)) {
      ++number;
      if (line.empty() || line[0] == '#') {
        flush();
        continue;
      }
      // The place is that of the first line and stays while further lines are added.
      if (paragraph.empty()) where = std::to_string(number);
      std::istringstream words(line);
      // Words are joined by one blank, also across line ends, so two copies wrapped at different
      // columns compare equal.
      for (std::string w; words >> w;) paragraph += (paragraph.empty() ? "" : " ") + w;
    }
    // Keeps a paragraph that runs up to the end of the file.
    flush();
  }
  return out;
}

// Paragraphs long enough to count as a text of their own, by their wording.
std::multimap<std::string, std::string> Paragraphs() {
  std::multimap<std::string, std::string> out;
  for (const SourceParagraph& p : SourceParagraphs()) {
    // 60 bytes of UTF-8 are about thirty Cyrillic letters; shorter phrases may recur.
    if (p.text.size() >= 60) out.emplace(p.text, p.where);
  }
  return out;
}

TEST(ShippedLibrary, NoParagraphIsUsedTwice) {
  const auto paragraphs = Paragraphs();
  std::vector<std::string> repeats;
  // Steps from one group of equal texts to the next, so a text used three times gives one message
  // with three places.
  for (auto it = paragraphs.begin(); it != paragraphs.end();) {
    auto range = paragraphs.equal_range(it->first);
    if (std::distance(range.first, range.second) > 1) {
      std::string places;
      for (auto p = range.first; p != range.second; ++p) places += " " + p->second;
      repeats.push_back(places + ": " + it->first.substr(0, 80));
    }
    it = range.second;
  }
  // A directory without texts would have no repeats either; this count keeps that from passing.
  EXPECT_GT(paragraphs.size(), 3000u);
  for (size_t i = 0; i < std::min<size_t>(repeats.size(), 20); ++i) ADD_FAILURE() << "repeated:" << repeats[i];
  EXPECT_TRUE(repeats.empty()) << repeats.size() << " paragraphs are used more than once";
}

TEST(ShippedLibrary, RussianPassesTheSpellingChecker) {
  // A missing checker fails the test and does not skip it, so a run without spelling results
  // cannot pass.
  if (std::system("command -v hunspell >/dev/null 2>&1") != 0) GTEST_FAIL() << "hunspell is not installed";
  // The process number keeps runs at the same time out of each other's files.
  const fs::path work = fs::temp_directory_path() / ("tarkon-spelling-" + std::to_string(::getpid()));
  fs::create_directories(work);
  // The domain's words (nakshatra names, Sanskrit terms) in the project's own list.
  {
    // The block closes the stream, and so writes the list out, before hunspell opens it. Without
    // the word list directory the file is empty but still there.
    std::ofstream list(work / "domain-words");
    if (fs::exists(TARKON_INT_WORDLIST_DIR)) {
      // The added line break keeps the last word of one list from running into the first word of
      // the next.
      for (const auto& item : fs::directory_iterator(TARKON_INT_WORDLIST_DIR)) list << ReadAll(item.path()) << "\n";
    }
  }
  std::vector<std::string> unknown;
  for (const fs::path& file : TextFiles()) {
    const std::string name = file.filename().string();
    // With -l hunspell prints just the words it does not know, and -p adds the domain list to its
    // dictionary. sort -u leaves one of each per file. The quotes let paths contain blanks.
    const std::string cmd = "hunspell -i UTF-8 -d ru_RU -p '" + (work / "domain-words").string() + "' -l '" +
                            file.string() + "' | sort -u > '" + (work / "unknown").string() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    // The output file is overwritten for each source file, so it is read before the next round.
    std::istringstream in(ReadAll(work / "unknown"));
    for (std::string w; std::getline(in, w);) unknown.push_back(name + ": " + w);
  }
  fs::remove_all(work);
  for (size_t i = 0; i < std::min<size_t>(unknown.size(), 30); ++i) ADD_FAILURE() << "unknown word " << unknown[i];
  EXPECT_TRUE(unknown.empty()) << unknown.size() << " words unknown to hunspell and to the domain word list";
}

// A spelling the library does not use, and the one it uses instead: names are
// written as the program's own tables print them (nakshatras, yogas) and terms
// in one form throughout. Matched without regard to case; a variant marked as
// a word start or a word end must not continue a longer word on that side.
// The literals are Windows-1251, like the library as the tests read it.
struct ForbiddenSpelling {
  // Often a stem without its ending, so that one row catches several case forms: "Пурва-Ашадх"
  // also finds "Пурва-Ашадхи".
  const char* variant;
  // Advice for the message; it is not searched for.
  const char* use;
  // With both flags set the variant must be a whole word. With this one alone, as for "питар", the
  // word may go on after it.
  bool wordStart;
  bool wordEnd;
};

const std::vector<ForbiddenSpelling> kForbiddenSpellings = {
    {"Пурва-Пхалгуни", "Пурвапхалгуни", false, false},
    {"Уттара-Пхалгуни", "Уттарапхалгуни", false, false},
    {"Пурва-Ашадх", "Пурвашадха (Пурвашадхи, Пурвашадхе ...)", false, false},
    {"Уттара-Ашадх", "Уттарашадха (Уттарашадхи, Уттарашадхе ...)", false, false},
    {"Пурва-Бхадрапад", "Пурвабхадрапада (Пурвабхадрапады ...)", false, false},
    {"Уттара-Бхадрапад", "Уттарабхадрапада (Уттарабхадрапады ...)", false, false},
    {"Гаджа-Кесари", "Гаджакешари", false, false},
    {"Гаджакесари", "Гаджакешари", false, false},
    {"шаша", "Саши (йога Саши, Саши-йога)", true, true},
    {"шаши", "Саши (йога Саши, Саши-йога)", true, true},
    {"душтхан", "дустхана", false, false},
    {"саде-сати", "саде сати", false, false},
    {"своего мулатрикон", "своей мулатриконы", false, false},
    {"своём мулатрикон", "в своей мулатриконе", false, false},
    {"своем мулатрикон", "в своей мулатриконе", false, false},
    {"обе карака", "оба караки", false, false},
    {"Вайю", "Ваю", true, true},
    {"Вишведев", "Вишвадевы", false, false},
    {"Вишвакарман", "Вишвакарма (Вишвакармы, Вишвакарме ...)", false, false},
    {"питар", "Питри", true, false},
};

// A letter of code page 1251: Latin, Cyrillic, Ё and ё.
bool IsLetter1251(unsigned char c) { return std::isalpha(c) || c >= 0xC0 || c == 0xA8 || c == 0xB8; }

TEST(ShippedLibrary, NamesAndTermsKeepTheirOneSpelling) {
  std::vector<std::string> faults;
  for (const fs::path& file : TextFiles()) {
    std::istringstream in(ReadAll(file));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
      ++number;
      // Upper-casing both sides makes the search blind to case, and one byte per letter lets the
      // neighbours be looked up by index. Key lines are searched too.
      const std::string text = ToUpperCp1251(Utf8ToCp1251Lossy(line));
      for (const ForbiddenSpelling& f : kForbiddenSpellings) {
        const std::string variant = ToUpperCp1251(f.variant);
        // The `continue` statements below lead back to this search step, so a match inside a
        // longer word does not hide a later one on the same line.
        for (auto at = text.find(variant); at != std::string::npos; at = text.find(variant, at + 1)) {
          const std::string::size_type end = at + variant.size();
          if (f.wordStart && at > 0 && IsLetter1251(static_cast<unsigned char>(text[at - 1]))) continue;
          if (f.wordEnd && end < text.size() && IsLetter1251(static_cast<unsigned char>(text[end]))) continue;
          faults.push_back(file.filename().string() + ":" + std::to_string(number) + ": \"" + Cp1251ToUtf8(f.variant) +
                           "\", write " + Cp1251ToUtf8(f.use));
        }
      }
    }
  }
  for (size_t i = 0; i < std::min<size_t>(faults.size(), 20); ++i) ADD_FAILURE() << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " spellings the library does not use";
}

// The word before a full stop that shortens a word rather than ending a
// sentence ("т. е.", "и т. д.", "см."): the next word may be lower case.
bool IsAbbreviation(const std::string& word) {
  static const std::set<std::string> kAbbreviations = {"т",  "е", "д",  "п", "др", "см", "ср",
                                                       "ок", "г", "гг", "в", "вв", "им", "напр"};
  // The match is exact and so minds the case: "т" is in the set, "Т" is not.
  return kAbbreviations.count(word) > 0;
}

TEST(ShippedLibrary, EverySentenceStartsWithACapital) {
  // Windows-1251 has the small Russian letters from 0xE0 up, with ё apart at 0xB8.
  auto lowerCase = [](unsigned char c) { return (c >= 'a' && c <= 'z') || c >= 0xE0 || c == 0xB8; };
  std::vector<std::string> faults;
  for (const SourceParagraph& p : SourceParagraphs()) {
    const std::string text = Utf8ToCp1251Lossy(p.text);
    // Sentence starts: the paragraph's beginning and whatever follows ". ",
    // "! ", "? " or an ellipsis and a blank, past opening quotes and brackets.
    std::vector<std::string::size_type> starts = {0};
    // Ends one short so that text[i + 1] exists; a stop that closes the paragraph starts no
    // sentence.
    for (std::string::size_type i = 0; i + 1 < text.size(); ++i) {
      const unsigned char c = static_cast<unsigned char>(text[i]);
      // 0x85 is the ellipsis as a single character. Of three separate dots the last one counts, as
      // it has the blank after it.
      if ((c != '.' && c != '!' && c != '?' && c != 0x85) || text[i + 1] != ' ') continue;
      if (c == '.') {
        // Walks back over the letters before the stop: in "см. дом" it finds "см", and the stop is
        // passed over. After a digit or a bracket the word is empty and the stop ends a sentence.
        std::string::size_type word = i;
        while (word > 0 && IsLetter1251(static_cast<unsigned char>(text[word - 1]))) --word;
        if (IsAbbreviation(text.substr(word, i - word))) continue;
      }
      starts.push_back(i + 2);
    }
    for (std::string::size_type at : starts) {
      while (at < text.size() && (text[at] == '\xAB' || text[at] == '"' || text[at] == '(')) ++at;
      // Digits, dashes and capitals pass. The bound is needed because skipping quotes and brackets
      // may run to the end of the text.
      if (at < text.size() && lowerCase(static_cast<unsigned char>(text[at]))) {
        faults.push_back(p.where + ": \"" + Cp1251ToUtf8(text.substr(at, 40)) + "\"");
      }
    }
  }
  for (size_t i = 0; i < std::min<size_t>(faults.size(), 20); ++i) ADD_FAILURE() << "lower-case start at " << faults[i];
  EXPECT_TRUE(faults.empty()) << faults.size() << " sentences start with a lower-case letter";
}

}  // namespace
}  // namespace tarkon
