// Values echoed in one-line messages: quoted, control characters and bytes
// that are not UTF-8 escaped, cut to 64 characters.
#include "text/message_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp1251.h"

namespace {

using tarkon::EscapedForMessage;
using tarkon::QuotedForMessage;

// Literals here are Windows-1251 (the core's flags); messages are UTF-8.
std::string Utf8(const char* cp1251) { return tarkon::Cp1251ToUtf8(cp1251); }

constexpr const char* kEllipsis = "\xE2\x80\xA6";

// `text` in double quotes. (Built by appending: GCC 12 warns falsely,
// -Wrestrict, on a literal + string + literal.)
std::string InQuotes(const std::string& text) {
  std::string out(1, '"');
  out.append(text);
  out.push_back('"');
  return out;
}

TEST(QuotedForMessage, EscapesWhatWouldBreakTheLine) {
  struct Case {
    std::string value, shown;
  };
  const Case kCases[] = {
      {"5", "\"5\""},
      {"01.01.2000\n\x1b[31mFAKE", "\"01.01.2000\\n\\x1b[31mFAKE\""},
      {"a\tb\rc", "\"a\\tb\\rc\""},
      {std::string("a\0b", 3), "\"a\\x00b\""},
      {"\x7f\x01", "\"\\x7f\\x01\""},
      // A quote and a backslash inside, so the quoting is unambiguous.
      {"say \"hi\" \\ ok", "\"say \\\"hi\\\" \\\\ ok\""},
      // C1 controls (U+0085, U+009B: the 8-bit escape of terminals) and the
      // Unicode line separators.
      {"x\xC2\x85y\xC2\x9B", "\"x\\u0085y\\u009b\""},
      {"a\xE2\x80\xA8"
       "b\xE2\x80\xA9",
       "\"a\\u2028b\\u2029\""},
      // Bytes that are not UTF-8: a Windows-1251 word, a sequence cut short,
      // an overlong form, a surrogate.
      {"\xC8\xE2\xE0\xED", "\"\\xc8\\xe2\\xe0\\xed\""},
      {"ab\xD0", "\"ab\\xd0\""},
      {"\xC0\xAF", "\"\\xc0\\xaf\""},
      {"\xED\xA0\x80", "\"\\xed\\xa0\\x80\""},
      // Other characters are themselves.
      {Utf8("Москва, ёж"), InQuotes(Utf8("Москва, ёж"))},
      {"\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
      {"", "\"\""},
  };
  for (const Case& c : kCases) EXPECT_EQ(QuotedForMessage(c.value), c.shown) << c.shown;
}

TEST(QuotedForMessage, CutsLongValuesAtWholeCharacters) {
  struct Case {
    std::string value, shown;
  };
  const std::string zhe = Utf8("ж");
  std::string zhe63, zhe65;
  for (int k = 0; k < 63; ++k) zhe63 += zhe;
  zhe65 = zhe63 + zhe + zhe;
  const Case kCases[] = {
      // 64 characters fit; 65 are cut to 63 and the ellipsis.
      {std::string(64, 'x'), InQuotes(std::string(64, 'x'))},
      {std::string(65, 'x'), InQuotes(std::string(63, 'x') + kEllipsis)},
      // Characters are counted, not bytes.
      {zhe65, InQuotes(zhe63 + kEllipsis)},
      // An escape is never split: "\n" would end at the 64th character.
      {std::string(62, 'x') + "\nyy", InQuotes(std::string(62, 'x') + kEllipsis)},
      // A megabyte gives a short line.
      {std::string(1 << 20, '1'), InQuotes(std::string(63, '1') + kEllipsis)},
  };
  for (const Case& c : kCases) EXPECT_EQ(QuotedForMessage(c.value), c.shown);
}

TEST(EscapedForMessage, LeavesQuotesAndLengthAlone) {
  EXPECT_EQ(EscapedForMessage("/tmp/a \"b\" \\c\n.ast"), "/tmp/a \"b\" \\c\\n.ast");
  EXPECT_EQ(EscapedForMessage(std::string(1000, 'x')), std::string(1000, 'x'));
  EXPECT_EQ(EscapedForMessage("--x\x1b", 64), "--x\\x1b");
  EXPECT_EQ(EscapedForMessage(std::string(70, 'y'), 64), std::string(63, 'y') + kEllipsis);
  // Escaping an escaped text changes nothing: a message can pass twice.
  const std::string once = EscapedForMessage(QuotedForMessage("a\nb\xC8"));
  EXPECT_EQ(EscapedForMessage(once), once);
}

TEST(IsValidUtf8, AcceptsOnlyWellFormedSequences) {
  struct Case {
    std::string text;
    bool valid;
  };
  const Case kCases[] = {
      {"", true},
      {"abc", true},
      {Utf8("Москва"), true},
      {"\xF0\x9F\x98\x80", true},
      {"\xC8\xE2\xE0\xED", false},  // Windows-1251
      {"\xE2\x82", false},          // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
      {"\x80", false},              // a continuation byte alone
  };
  for (const Case& c : kCases) EXPECT_EQ(tarkon::IsValidUtf8(c.text), c.valid) << EscapedForMessage(c.text);
}

}  // namespace
