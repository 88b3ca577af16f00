#include "text/cp1251.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace tarkon {
namespace {

// Every byte of the code page decodes to the character glibc's converter gives
// it, and encodes back to the same byte.
TEST(Cp1251, AgreesWithIconvOnEveryByte) {
  iconv_t cd = iconv_open("UTF-8", "CP1251");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
  for (int b = 1; b < 256; ++b) {
    char in[1] = {static_cast<char>(b)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    size_t inLeft = 1, outLeft = sizeof out;
    const size_t rc = iconv(cd, &pin, &inLeft, &pout, &outLeft);
    const std::string mine = Cp1251ToUtf8(std::string(1, static_cast<char>(b)));
    if (rc == static_cast<size_t>(-1)) {
      EXPECT_EQ(b, 0x98) << "only 0x98 is unassigned";
      EXPECT_EQ(mine, "\xEF\xBF\xBD");
      continue;
    }
    EXPECT_EQ(mine, std::string(out, sizeof out - outLeft)) << "byte " << b;
    EXPECT_EQ(Utf8ToCp1251(mine), std::string(1, static_cast<char>(b))) << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Cp1251, RejectsWhatTheCodePageCannotHold) {
  struct Case {
    const char* utf8;
    bool ok;
  };
  // clang-format off
  constexpr Case kCases[] = {
      {"\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0", true},  // Москва
      {"\xE2\x84\x96", true},                                      // № is in the code page
      {"\xE4\xB8\xAD", false},                                     // a CJK character
      {"\xD0", false},                                             // truncated sequence
      {"\xC0\x80", false},                                         // over-long encoding
  };
  // clang-format on
  for (const auto& c : kCases) EXPECT_EQ(Utf8ToCp1251(c.utf8).has_value(), c.ok) << c.utf8;
  EXPECT_EQ(Utf8ToCp1251Lossy("a\xE4\xB8\xAD"
                              "b"),
            "a?b");
}

TEST(Cp1251, UpperCaseFollowsTheCodePage) {
  // Literals here are compiled to Windows-1251.
  EXPECT_EQ(ToUpperCp1251("Лагна в знаке ёж, abc"), "ЛАГНА В ЗНАКЕ ЁЖ, ABC");
  EXPECT_EQ(ToUpperCp1251("яЯ№"), "ЯЯ№");
}

}  // namespace
}  // namespace tarkon
