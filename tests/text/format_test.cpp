// Format and AppendFormat give printf's own text, whatever its length: the
// result is first tried in a 256-byte buffer and built again in the string
// when it does not fit, and neither way may lose or add a byte.
#include "text/format.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

// A result of `length` bytes made by printf itself (a padded number), so the
// byte that goes missing at a boundary is the digit at its end.
std::string Padded(int length) { return std::string(static_cast<size_t>(length - 1), ' ') + "7"; }

TEST(Format, ResultsAroundTheBufferKeepEveryByte) {
  for (int length : {1, 254, 255, 256, 257, 1000}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(Format("%*d", length, 7), Padded(length));
    // A text argument of the same length, its last character distinct.
    const std::string text = std::string(static_cast<size_t>(length - 1), 'a') + "Z";
    EXPECT_EQ(Format("%s", text.c_str()), text);
    EXPECT_EQ(Format("%s.", text.c_str()), text + ".");
  }
  EXPECT_EQ(Format("%s", ""), "");
}

TEST(AppendFormat, AppendsPastTheBufferToWhatIsThere) {
  for (int length : {10, 255, 256, 257, 600}) {
    SCOPED_TRACE(length);
    std::string out = "Раши Пинда     ";
    const std::string before = out;
    AppendFormat(out, "%*d", length, 7);
    EXPECT_EQ(out, before + Padded(length));
    AppendFormat(out, "|%s|", "end");
    EXPECT_EQ(out, before + Padded(length) + "|end|");
  }
  // Growing one string many times past the buffer keeps all it held.
  std::string out;
  for (int i = 0; i < 5; ++i) AppendFormat(out, "%-299d;", i);
  ASSERT_EQ(out.size(), 5u * 300u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(out.substr(300u * i, 300), std::to_string(i) + std::string(298, ' ') + ";");
}

// The report columns rely on printf's widths, rounding and %g, with a
// Cyrillic letter one byte wide in Windows-1251.
TEST(Format, FollowsPrintfRules) {
  EXPECT_EQ(Format("%-10s|", "Луна"), "Луна      |");
  EXPECT_EQ(Format("%2d°%02d'%02.1f\"", 5, 7, 59.96), " 5°07'60.0\"");
  EXPECT_EQ(Format("%.3f%%", 35.3), "35.300%");
  EXPECT_EQ(Format("%-5.1f ", 1234.25), "1234.2 ");
  EXPECT_EQ(Format("%g", 1.122462), "1.12246");
  EXPECT_EQ(Format("%2d/%-2d|", 5, 7), " 5/7 |");
  EXPECT_EQ(Format("%02d.%02d.%04d", 1, 7, 0), "01.07.0000");
}

}  // namespace
}  // namespace tarkon
