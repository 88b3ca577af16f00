// The interpretation reader. Literals here are compiled to
// Windows-1251, the code page of the library's files. Every expected text is
// derived by hand from the fixture's lines (tests/text/data/make_int_fixture.py
// writes tests/text/data/INT/) and the written steps: CR LF -> LF; heading
// from the key line's fifth character, trimmed; prefix heading suffix "\n\n"
// body; then "\n\n" -> "@@", "\n" -> " ", "@@" -> break, "  " -> " ", trim
// blanks, "\r\n\r\n " -> "\r\n\r\n".
#include "text/interpretation_reader.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "text/cp1251.h"

namespace tarkon {
namespace {

namespace fs = std::filesystem;

const InterpretationLibrary kFixture{TARKON_TEST_DATA_DIR "/INT"};

// A readable, unambiguous form of a 1251 text for failure messages (UTF-8,
// with CR, LF and backslash escaped).
std::string Show(const std::string& text) {
  std::string out;
  for (const char c : Cp1251ToUtf8(text)) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\\')
      out += "\\\\";
    else
      out += c;
  }
  return out;
}

const char* StyleName(OutputStyle style) {
  switch (style) {
    case OutputStyle::Plain: return "Plain";
    case OutputStyle::PlainCaps: return "PlainCaps";
    case OutputStyle::LatexSubsection: return "LatexSubsection";
    case OutputStyle::LatexSubsubsection: return "LatexSubsubsection";
    case OutputStyle::LatexBold: return "LatexBold";
    case OutputStyle::HtmlH3: return "HtmlH3";
    case OutputStyle::HtmlBold: return "HtmlBold";
    case OutputStyle::LatexDashaSummary: return "LatexDashaSummary";
  }
  return "?";
}

struct Case {
  const char* file;
  int entry;
  OutputStyle style;
  std::string expected;
};

void ExpectCases(const InterpretationLibrary& library, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string got = ReadInterpretation(library, c.file, c.entry, c.style);
    EXPECT_TRUE(got == c.expected) << c.file << " entry " << c.entry << " " << StyleName(c.style) << "\n   got: \""
                                   << Show(got) << "\"\n  want: \"" << Show(c.expected) << "\"";
  }
}

// A fresh directory for files the test writes itself; removed at the end.
class ScratchLibrary {
 public:
  ScratchLibrary() {
    std::string pattern = (fs::temp_directory_path() / "tarkon-int-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp: " << errno;
    root_ = pattern;
    fs::create_directory(root_ / "INT");
  }
  ~ScratchLibrary() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }
  InterpretationLibrary Library() const { return {(root_ / "INT").string()}; }
  fs::path Path(const std::string& name) const { return root_ / "INT" / name; }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << name;
  }

 private:
  fs::path root_;
};

// Every form of key line, duplicates, bodies with and without a closing empty
// line, "@@", doubled blanks, lone LF and lone CR, a file beginning with '#'.
TEST(ReadInterpretation, KeyLinesAndBodies) {
  // clang-format off
  const std::vector<Case> cases = {
      // "#05 Лагна": number with a leading zero and one blank, full heading.
      {"INT\\five-zero.txt", 5, OutputStyle::Plain, "Лагна\r\n\r\nТекст.\r\n\r\n"},
      // "#5  Лагна": two blanks, full heading.
      {"INT\\five-two.txt", 5, OutputStyle::Plain, "Лагна\r\n\r\nТекст.\r\n\r\n"},
      // "#5 Лагна": one blank, the fifth character is "а".
      {"INT\\five-one.txt", 5, OutputStyle::Plain, "агна\r\n\r\nТекст.\r\n\r\n"},
      // "#123 Текст": three digits and one blank.
      {"INT\\forms.txt", 123, OutputStyle::Plain, "Текст\r\n\r\nСто двадцать три.\r\n\r\n"},
      // Only the heading is put into capitals.
      {"INT\\forms.txt", 123, OutputStyle::PlainCaps, "ТЕКСТ\r\n\r\nСто двадцать три.\r\n\r\n"},
      // "#7": shorter than five characters, empty heading; "\n\n" + "\nТолько номер.\n\n"
      // -> "@@ Только номер.@@" -> the blank after the first break goes (6.6).
      {"INT\\forms.txt", 7, OutputStyle::Plain, "\r\n\r\nТолько номер.\r\n\r\n"},
      {"INT\\forms.txt", 7, OutputStyle::HtmlH3, "<h3></h3>\r\n\r\n<p> Только номер.\r\n\r\n<p>"},
      // "#+8  Знак плюс": a sign before the number.
      {"INT\\forms.txt", 8, OutputStyle::Plain, "Знак плюс\r\n\r\nПлюс.\r\n\r\n"},
      // "# 9  Пробел": a blank before the number; the fifth character is a blank.
      {"INT\\forms.txt", 9, OutputStyle::Plain, "Пробел\r\n\r\nПробел.\r\n\r\n"},
      // "#-3 Минус": a negative number is entry -3, not entry 3.
      {"INT\\forms.txt", -3, OutputStyle::Plain, "Минус\r\n\r\nМинус три.\r\n\r\n"},
      {"INT\\forms.txt", 3, OutputStyle::Plain, ""},
      // "#x10 Не номер": no number after '#', neither entry 10 nor entry 0.
      {"INT\\forms.txt", 10, OutputStyle::Plain, ""},
      {"INT\\forms.txt", 0, OutputStyle::Plain, ""},
      // Two entries 11: the first wins.
      {"INT\\forms.txt", 11, OutputStyle::Plain, "Первая\r\n\r\nПервый дубль.\r\n\r\n"},
      // "@@" in a text becomes a paragraph break (and no blank follows it).
      {"INT\\forms.txt", 12, OutputStyle::Plain, "Собаки\r\n\r\nАбзац один.\r\n\r\nАбзац два.\r\n\r\n"},
      {"INT\\forms.txt", 12, OutputStyle::HtmlH3,
       "<h3>Собаки</h3>\r\n\r\n<p> Абзац один.\r\n\r\n<p>Абзац два.\r\n\r\n<p>"},
      // "#13   Двойные  пробелы  ": heading trimmed, inner doubled blank halved;
      // in the body two blanks become one and four become two.
      {"INT\\forms.txt", 13, OutputStyle::Plain, "Двойные пробелы\r\n\r\nСлово два  четыре.\r\n\r\n"},
      // A '#' inside a key line belongs to it and starts no key line.
      {"INT\\forms.txt", 20, OutputStyle::Plain, "Знак #21 в строке\r\n\r\nРешётка.\r\n\r\n"},
      {"INT\\forms.txt", 21, OutputStyle::Plain, ""},
      // No empty line before the next '#': "... строки.\n" -> "... строки. " -> trimmed.
      {"INT\\forms.txt", 14, OutputStyle::Plain, "Без пустой строки\r\n\r\nКонец без пустой строки."},
      {"INT\\forms.txt", 14, OutputStyle::HtmlBold,
       "<b>Без пустой строки</b>\r\n\r\n<p> Конец без пустой строки."},
      // The last entry's body runs to the end of the file (which has no line end).
      {"INT\\forms.txt", 15, OutputStyle::Plain, "Последняя запись\r\n\r\nТело до конца файла. Вторая строка."},
      // A number no key line carries: an empty text.
      {"INT\\forms.txt", 16, OutputStyle::PlainCaps, ""},
      // The key line is the file's last line: heading, "\n\n", empty body.
      {"INT\\lastkey.txt", 2, OutputStyle::Plain, "Без тела\r\n\r\n"},
      {"INT\\lastkey.txt", 1, OutputStyle::Plain, "Первая\r\n\r\nТекст.\r\n\r\n"},
      // ... and with a line end after it: body "\n" -> "@@ " -> the blank is trimmed.
      {"INT\\lastkey-crlf.txt", 2, OutputStyle::Plain, "Без тела\r\n\r\n"},
      // Lone LF line ends are line breaks as well.
      {"INT\\lf.txt", 1, OutputStyle::Plain,
       "Строки LF\r\n\r\nПервая строка вторая строка.\r\n\r\nВторой абзац.\r\n\r\n"},
      // A lone CR is a character and stays.
      {"INT\\lf.txt", 2, OutputStyle::Plain, "Лишний CR\r\n\r\nДо\rпосле.\r\n\r\n"},
      // A file beginning with '#' (outside the format): its first entry is found.
      {"INT\\hash-first.txt", 1, OutputStyle::Plain, "Сразу ключ\r\n\r\nТекст без преамбулы.\r\n\r\n"},
      {"INT\\hash-first.txt", 2, OutputStyle::Plain, "Вторая\r\n\r\nЕщё.\r\n\r\n"},
  };
  // clang-format on
  ExpectCases(kFixture, cases);
}

// The worked example of the library format: a one-line preamble, entry 1 "Лагна в Овне", a
// paragraph on two lines, an empty line, a paragraph of one line, an empty line.
TEST(ReadInterpretation, WorkedExample) {
  ExpectCases(kFixture,
              {
                  {"INT\\example.txt", 1, OutputStyle::PlainCaps,
                   "ЛАГНА В ОВНЕ\r\n\r\nПервый абзац, написанный на двух строках.\r\n\r\nВторой абзац.\r\n\r\n"},
                  {"INT\\example.txt", 1, OutputStyle::HtmlH3,
                   "<h3>Лагна в Овне</h3>\r\n\r\n<p> Первый абзац, написанный на двух строках.\r\n\r\n<p>"
                   "Второй абзац.\r\n\r\n<p>"},
                  {"INT\\example.txt", 1, OutputStyle::LatexSubsection,
                   "\\subsection{Лагна в Овне}\r\n\r\nПервый абзац, написанный на двух строках.\r\n\r\n"
                   "Второй абзац.\r\n\r\n"},
              });
}

TEST(ReadInterpretation, EveryStyleMarkup) {
  const std::string plainBody = "\r\n\r\nПервый абзац, написанный на двух строках.\r\n\r\nВторой абзац.\r\n\r\n";
  const std::string htmlBody =
      "\r\n\r\n<p> Первый абзац, написанный на двух строках.\r\n\r\n<p>Второй абзац.\r\n\r\n<p>";
  ExpectCases(kFixture,
              {
                  {"INT\\example.txt", 1, OutputStyle::Plain, "Лагна в Овне" + plainBody},
                  {"INT\\example.txt", 1, OutputStyle::PlainCaps, "ЛАГНА В ОВНЕ" + plainBody},
                  {"INT\\example.txt", 1, OutputStyle::LatexSubsection, "\\subsection{Лагна в Овне}" + plainBody},
                  {"INT\\example.txt", 1, OutputStyle::LatexSubsubsection, "\\subsubsection{Лагна в Овне}" + plainBody},
                  {"INT\\example.txt", 1, OutputStyle::LatexBold, "{\\bf Лагна в Овне}" + plainBody},
                  {"INT\\example.txt", 1, OutputStyle::HtmlH3, "<h3>Лагна в Овне</h3>" + htmlBody},
                  {"INT\\example.txt", 1, OutputStyle::HtmlBold, "<b>Лагна в Овне</b>" + htmlBody},
                  // Capitals by the 1251 rules, ё and Latin included; the body stays.
                  {"INT\\example.txt", 3, OutputStyle::PlainCaps, "ЁЛКА И ЁЖ, ABC\r\n\r\nтекст.\r\n\r\n"},
                  {"INT\\example.txt", 3, OutputStyle::Plain, "ёлка и ёж, abc\r\n\r\nтекст.\r\n\r\n"},
                  // A "/" works as well as the catalogue's backslash.
                  {"INT/example.txt", 3, OutputStyle::Plain, "ёлка и ёж, abc\r\n\r\nтекст.\r\n\r\n"},
              });
}

// Three line breaks give one paragraph break (the third is a blank, removed
// after a plain break, kept after "<p>"); four give two.
TEST(ReadInterpretation, LineBreaksInARow) {
  ExpectCases(kFixture,
              {
                  {"INT\\breaks.txt", 1, OutputStyle::Plain, "Три\r\n\r\nРаз\r\n\r\nДва\r\n\r\n"},
                  {"INT\\breaks.txt", 1, OutputStyle::HtmlH3, "<h3>Три</h3>\r\n\r\n<p> Раз\r\n\r\n<p> Два\r\n\r\n<p>"},
                  {"INT\\breaks.txt", 2, OutputStyle::Plain, "Четыре\r\n\r\nРаз\r\n\r\n\r\n\r\nДва\r\n\r\n"},
                  {"INT\\breaks.txt", 2, OutputStyle::HtmlH3,
                   "<h3>Четыре</h3>\r\n\r\n<p> Раз\r\n\r\n<p>\r\n\r\n<p>Два\r\n\r\n<p>"},
              });
}

TEST(ReadInterpretation, MissingFileNamesTheRelativeFile) {
  const std::string line = "Can't open file INT/la-s.txt, error = 2!!!\r\n";
  for (const OutputStyle style : {OutputStyle::Plain, OutputStyle::PlainCaps, OutputStyle::HtmlH3}) {
    EXPECT_EQ(ReadInterpretation(kFixture, "INT\\la-s.txt", 0, style), line) << StyleName(style);
    EXPECT_EQ(ReadInterpretation(kFixture, "INT/la-s.txt", 0, style), line) << StyleName(style);
  }
  // Wherever the library is, the line shows the relative name.
  const ScratchLibrary scratch;
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\la-s.txt", 1, OutputStyle::PlainCaps), line);
  EXPECT_EQ(ReadInterpretation({"/nonexistent-tarkon-dir/INT"}, "INT\\la-s.txt", 1, OutputStyle::Plain), line);
}

TEST(ReadInterpretation, FailureCauseCodes) {
  const ScratchLibrary scratch;
  // A directory in place of the file: access denied.
  fs::create_directory(scratch.Path("la-s.txt"));
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\la-s.txt", 0, OutputStyle::PlainCaps),
            "Can't open file INT/la-s.txt, error = 5!!!\r\n");
  // A file where the path needs a directory: the path is invalid.
  EXPECT_EQ(ReadInterpretation({TARKON_TEST_DATA_DIR "/INT/example.txt"}, "INT\\la-s.txt", 0, OutputStyle::Plain),
            "Can't open file INT/la-s.txt, error = 3!!!\r\n");
  // A name longer than the system allows: the path is invalid.
  const std::string longName = std::string(300, 'a') + ".txt";
  EXPECT_EQ(ReadInterpretation(kFixture, "INT\\" + longName, 0, OutputStyle::Plain),
            "Can't open file INT/" + longName + ", error = 3!!!\r\n");
  // A FIFO is not a file of the library: any other reason, and no waiting for a writer.
  ASSERT_EQ(::mkfifo(scratch.Path("fifo.txt").c_str(), 0600), 0);
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\fifo.txt", 0, OutputStyle::Plain),
            "Can't open file INT/fifo.txt, error = 1!!!\r\n");
  // A file above the 16 MiB cap: any other reason. Exactly at the cap it is read.
  scratch.Write("big.txt", "P\r\n#01 A\r\n");
  fs::resize_file(scratch.Path("big.txt"), (std::uintmax_t{16} << 20) + 1);
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\big.txt", 2, OutputStyle::Plain),
            "Can't open file INT/big.txt, error = 1!!!\r\n");
  fs::resize_file(scratch.Path("big.txt"), std::uintmax_t{16} << 20);
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\big.txt", 2, OutputStyle::Plain), "");
}

TEST(ReadInterpretation, UnreadableFileIsAccessDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  const ScratchLibrary scratch;
  scratch.Write("la-s.txt", "P\r\n#01 A\r\nB\r\n\r\n");
  fs::permissions(scratch.Path("la-s.txt"), fs::perms::none);
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\la-s.txt", 1, OutputStyle::Plain),
            "Can't open file INT/la-s.txt, error = 5!!!\r\n");
}

// Outside the format's limits the reader still terminates and gives a string;
// over-long stretches and key lines are taken whole.
TEST(ReadInterpretation, OverLongTextsAndKeyLines) {
  const ScratchLibrary scratch;
  const std::string longBody(50000, 'x');
  scratch.Write("long-body.txt", std::string(30000, 'p') + "\r\n#01 Длинный текст\r\n" + longBody +
                                     "\r\n\r\n#02 После\r\nДальше.\r\n\r\n");
  const std::string longKey = "#01 " + std::string(4996, 'k');  // 5,000 bytes
  scratch.Write("long-key.txt", "Преамбула\r\n" + longKey + "\r\nТело.\r\n\r\n#02 После\r\nДальше.\r\n\r\n");
  scratch.Write("no-key.txt", std::string(50000, 'z'));
  scratch.Write("lone-hash.txt", "Преамбула\r\n#");
  ExpectCases(scratch.Library(),
              {
                  {"INT\\long-body.txt", 1, OutputStyle::PlainCaps, "ДЛИННЫЙ ТЕКСТ\r\n\r\n" + longBody + "\r\n\r\n"},
                  {"INT\\long-body.txt", 2, OutputStyle::Plain, "После\r\n\r\nДальше.\r\n\r\n"},
                  {"INT\\long-key.txt", 1, OutputStyle::Plain, std::string(4996, 'k') + "\r\n\r\nТело.\r\n\r\n"},
                  {"INT\\long-key.txt", 2, OutputStyle::Plain, "После\r\n\r\nДальше.\r\n\r\n"},
                  {"INT\\long-key.txt", 3, OutputStyle::Plain, ""},
                  {"INT\\no-key.txt", 1, OutputStyle::Plain, ""},
                  {"INT\\lone-hash.txt", 0, OutputStyle::Plain, ""},
              });
}

// Every call reads the file afresh.
TEST(ReadInterpretation, NothingIsCached) {
  const ScratchLibrary scratch;
  scratch.Write("t.txt", "P\r\n#01 Раз\r\nА.\r\n\r\n");
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\t.txt", 1, OutputStyle::Plain), "Раз\r\n\r\nА.\r\n\r\n");
  scratch.Write("t.txt", "P\r\n#01 Два\r\nБ.\r\n\r\n");
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\t.txt", 1, OutputStyle::Plain), "Два\r\n\r\nБ.\r\n\r\n");
  fs::remove(scratch.Path("t.txt"));
  EXPECT_EQ(ReadInterpretation(scratch.Library(), "INT\\t.txt", 1, OutputStyle::Plain),
            "Can't open file INT/t.txt, error = 2!!!\r\n");
}

TEST(LibraryBesideExecutable, IsIntInTheExecutablesDirectory) {
  const InterpretationLibrary library = LibraryBesideExecutable();
  const std::string suffix = "/INT";
  ASSERT_GE(library.directory.size(), suffix.size());
  EXPECT_EQ(library.directory.substr(library.directory.size() - suffix.size()), suffix);
  // The test binary's directory, found from argv[0] rather than /proc/self/exe.
  const fs::path binary = fs::canonical(program_invocation_name);
  EXPECT_EQ(library.directory, (binary.parent_path() / "INT").string());
}

}  // namespace
}  // namespace tarkon
