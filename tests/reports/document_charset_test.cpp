// A document converted to UTF-8 declares UTF-8: the HTML head's charset, the
// LaTeX preamble's input encoding.
#include "reports/document_charset.h"

#include <gtest/gtest.h>

#include <string>

#include "reports/html_report.h"
#include "reports/latex_report.h"

namespace tarkon {
namespace {

// Each case compares the whole text, so a change outside the declaration fails as well. The match
// ignores case but the replacement is fixed: "CHARSET=Windows-1251" comes back as "charset=utf-8",
// while the META around it keeps its capitals.
TEST(DocumentCharset, DeclarationsOfWindows1251BecomeUtf8) {
  const struct {
    const char* document;
    // Equal to the input where nothing may change: past the head, past \begin{document}, or in a
    // fragment with neither.
    const char* declared;
  } cases[] = {
      {"<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"></head>body",
       "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\"></head>body"},
      {"<HEAD><META CHARSET=Windows-1251></HEAD>", "<HEAD><META charset=utf-8></HEAD>"},
      // Only the head declares; the same words in the body are text.
      {"<head></head><p>charset=windows-1251", "<head></head><p>charset=windows-1251"},
      {"\\usepackage[T2A]{fontenc}\r\n\\usepackage[cp1251]{inputenc}\r\n\\begin{document}\r\n",
       "\\usepackage[T2A]{fontenc}\r\n\\usepackage[utf8]{inputenc}\r\n\\begin{document}\r\n"},
      {"\\begin{document}\\usepackage[cp1251]{inputenc}", "\\begin{document}\\usepackage[cp1251]{inputenc}"},
      // A fragment declares nothing.
      {"\r\n<table align=center><tr><td>", "\r\n<table align=center><tr><td>"},
  };
  for (const auto& c : cases) EXPECT_EQ(DeclaredAsUtf8(c.document), c.declared) << c.document;
}

TEST(DocumentCharset, TheShippedDocumentsDeclareUtf8) {
  const InterpretationLibrary shipped{TARKON_INT_DIR};
  CTKDoc doc;
  // A default chart is enough here, since the declarations come from the library's templates and
  // not from chart data.
  for (const std::string& report :
       {BuildHtmlReport(doc, shipped), BuildLatexReport(doc, shipped), BuildLatexShortReport(doc, shipped)}) {
    const std::string declared = DeclaredAsUtf8(report);
    // Both searches cover the whole report, so the old name left anywhere in it, even in body
    // text, fails.
    EXPECT_EQ(declared.find("windows-1251"), std::string::npos);
    EXPECT_EQ(declared.find("[cp1251]"), std::string::npos);
    // Without this check a report that declares no encoding at all would pass the two above.
    // Either form will do, as one loop serves HTML and LaTeX.
    EXPECT_TRUE(declared.find("charset=utf-8") != std::string::npos ||
                declared.find("\\usepackage[utf8]{inputenc}") != std::string::npos);
  }
}

}  // namespace
}  // namespace tarkon
