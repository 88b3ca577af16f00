// Chart data in the HTML and LaTeX documents: markup and TeX characters in
// their safe forms, bytes the LaTeX input encoding cannot read as spaces.
#include "text/markup_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace tarkon {
namespace {

TEST(MarkupEscape, LatexGivesTypesettableText) {
  const struct {
    std::string text;
    std::string latex;
  } cases[] = {
      {"Иванов", "Иванов"},
      {"\\{}$&#^_%~", "\\textbackslash{}\\{\\}\\$\\&\\#\\textasciicircum{}\\_\\%\\textasciitilde{}"},
      // Tab and line breaks are white space to TeX and stay.
      {"a\tb\r\nc", "a\tb\r\nc"},
      // Control characters, DEL and the unassigned 0x98 stop pdflatex.
      {std::string("a\x01") + "b\x1f" + "c\x7f" + "d\x98" + "e", "a b c d e"},
      {std::string("\0", 1), " "},
      // Letters of the upper half of the code page around 0x98 stay.
      {"\x97\x99\xff", "\x97\x99\xff"},
      // Quotes as the straight signs: Russian babel takes '"' for the start
      // of a shorthand, the fonts set ' and ` curly.
      {"23°40'19.9\" - Лахири", "23°40\\textquotesingle{}19.9\\textquotedbl{} - Лахири"},
      {"\"x\"</i> `q'", "\\textquotedbl{}x\\textquotedbl{}</i> \\textasciigrave{}q\\textquotesingle{}"},
      // Twins the fonts would join into a dash, guillemets or a low quote are
      // kept apart; single ones stay as they are.
      {"a--b<<c>>d,,e", "a-{}-b<{}<c>{}>d,{},e"},
      {"---", "-{}-{}-"},
      {"a - b <c>, d", "a - b <c>, d"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EscapeLatex(c.text), c.latex);
  }
}

TEST(MarkupEscape, HtmlNamesTheMarkupCharacters) {
  EXPECT_EQ(EscapeHtml("<b>\"A&B\"</b> ok"), "&lt;b&gt;&quot;A&amp;B&quot;&lt;/b&gt; ok");
  // Control characters are blanked; tab and line breaks pass.
  EXPECT_EQ(EscapeHtml(std::string("a\0b\x1b[2J\x07\x7f\x98\tc\r\n", 14)), "a b [2J   \tc\r\n");
  EXPECT_EQ(BlankControlCharacters(std::string("\x1b]0;x\x07", 6)), " ]0;x ");
}

}  // namespace
}  // namespace tarkon
